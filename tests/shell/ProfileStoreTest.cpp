/*
 * Checks the static profile store of ProfileManager on its own, without an app or a server: its
 * fallbacks, the names it builds, the replacing of a profile and the reading of the module list.
 * The store outlives a single test, so the fixture clears it both before and after each one.
 */
#include "core/profile/ProfileManager.h"
#include "support/Printers.h"

namespace {

ProfileData Named(QStringList nombres, QStringList apellidos)
{
    ProfileData data;
    data.id = 7;
    data.nombres = std::move(nombres);
    data.apellidos = std::move(apellidos);
    data.sociedad = QStringLiteral("Gerencia Mina");
    return data;
}

class ProfileStore : public testing::Test {
protected:
    void SetUp() override { ProfileManager::Clear(); }
    void TearDown() override { ProfileManager::Clear(); }
};

} // namespace

TEST_F(ProfileStore, WithoutAProfileGivesItsFallbacks)
{
    EXPECT_FALSE(ProfileManager::CheckIfProfileExist());
    // The fallback id is an ordinary 1, so the id alone does not tell whether anyone is signed in;
    // CheckIfProfileExist does.
    EXPECT_EQ(ProfileManager::GetID(), 1);
    EXPECT_EQ(ProfileManager::GetUserLevel(), 1);
    EXPECT_TRUE(ProfileManager::GetUserPic().isNull());
    EXPECT_FALSE(ProfileManager::GetModulos().has_value());
    EXPECT_EQ(ProfileManager::GetFullName(), QString());
}

TEST_F(ProfileStore, BuildsNamesAsTheScreensShowThem)
{
    ProfileManager::SetProfileData(Named({"Ana", "", "Beatriz"}, {"Rojas", "Pérez"}));
    // An empty middle name still brings its separator, hence the two blanks. The short name takes
    // the first entry of each list.
    EXPECT_EQ(ProfileManager::GetFullName(), "Ana  Beatriz Rojas Pérez");
    EXPECT_EQ(ProfileManager::GetShortName(), "Ana Rojas");
    EXPECT_EQ(ProfileManager::GetGerencia(), ProfileManager::GetSociedad());

    ProfileManager::SetProfileData(Named({"Luis"}, {"Soto"}));
    EXPECT_EQ(ProfileManager::GetFullName(), "Luis Soto");
}

TEST_F(ProfileStore, ASecondProfileReplacesTheFirstWhole)
{
    ProfileData first = Named({"Ana"}, {"Rojas"});
    // 0 is a level of its own and must not be mistaken for an unset one, which would read as 1.
    first.nivel = 0;
    ProfileManager::SetProfileData(first);
    EXPECT_EQ(ProfileManager::GetUserLevel(), 0);
    ProfileManager::SetUserPic(QImage(4, 4, QImage::Format_RGB32));
    ProfileManager::SetProfileData(Named({"Luis"}, {"Soto"}));
    EXPECT_TRUE(ProfileManager::GetUserPic().isNull());
    EXPECT_EQ(ProfileManager::GetNombres(0), "Luis");
}

TEST_F(ProfileStore, KeepsTheModuleListOrAnEmptyOneForABadReply)
{
    ProfileManager::SetModulos(R"({"modulos":[2,5,9]})");
    ASSERT_TRUE(ProfileManager::GetModulos().has_value());
    EXPECT_EQ(ProfileManager::GetModulos()->modulos, (QList<int>{2, 5, 9}));
    // Nothing, plain text, an array instead of an object, and a modulos that is no list. Each
    // replaces the good list with an empty one, which differs from the missing value before any
    // SetModulos.
    for (const char* bad : {"", "error", "[1,2]", R"({"modulos":"x"})"}) {
        ProfileManager::SetModulos(QString::fromUtf8(bad));
        ASSERT_TRUE(ProfileManager::GetModulos().has_value()) << bad;
        EXPECT_TRUE(ProfileManager::GetModulos()->modulos.isEmpty()) << bad;
    }
}

/*
 * Drives the app from the home screen into two web sections and checks what reaches the token
 * endpoint and the web view. The fixture stores a known profile, each test builds a Driver and
 * brings it home, and a tap on a section then triggers the token request. With a token, the web
 * view must load the configured address, the section's path and the token; with a faulty reply it
 * must load nothing, yet Back must still close the section.
 */
#include "core/profile/ProfileData.h"
#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "logistics/pages/PaginaConToken.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QUrl>

using StandIn::Fault;

namespace {

// Gives null when the scene has no root or its root is another type; the tests read null as
// "section closed".
PaginaConToken* Page(const QString& scene)
{
    return qobject_cast<PaginaConToken*>(Scenes::Instance()->Root(scene));
}

class Paginas : public testing::Test {
protected:
    // Profile data is static, so it is cleared before as well as after each test. The id 12 set
    // here is what the token request must carry as id_user=12.
    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
        ProfileData profile;
        profile.id = 12;
        profile.nombres = {"Rodrigo", "Andrés"};
        profile.apellidos = {"Fuentes", "Lagos"};
        profile.privilegio = 3;
        ProfileManager::SetProfileData(profile);
        ProfileManager::SetModulos(R"({"modulos":[34,35]})");
    }
    void TearDown() override { ProfileManager::Clear(); }

    static Driver::Options options() { return RealHomeOptions(); }
};

} // namespace

TEST_F(Paginas, EachOpensItsPageWithAFreshTokenAndTheBackKeyLeaves)
{
    struct Case {
        const char* button;
        const char* scene;
        const char* title;
        const QString& path;
    };
    Driver app(options());
    ArriveHome(app);
    const QString pages = SettingBase::Find(u"web.pagesUrl")->value().toString();
    for (const Case& c :
         {Case{"Desayunos", "Desayunos", "DESAYUNOS QN", PaginaConToken::BreakfastPath},
          Case{"Libro de reclamos", "LibroDeQuejas", "LIBRO DE RECLAMOS QN", PaginaConToken::ComplaintsPath}}) {
        SCOPED_TRACE(c.scene);
        // Loads and requests accumulate over the loop, so each case compares against counts taken
        // just before its own tap.
        const qsizetype loads = TestDevice::webView()->loaded.size();
        const qsizetype tokens = app.server().all("Desayunos/post_generateToken.php").size();
        app.Tap(c.button);
        ASSERT_TRUE(app.AdvanceUntil([&] { return TestDevice::webView()->loaded.size() > loads; }, 5s));
        // The extra second gives a repeated token request time to show up in the exact count
        // below.
        app.Advance(1s);
        EXPECT_EQ(app.TopScene(), c.scene);
        EXPECT_TRUE(app.Shows(c.title));
        ASSERT_EQ(app.server().all("Desayunos/post_generateToken.php").size(), tokens + 1);
        EXPECT_EQ(app.server().last("Desayunos/post_generateToken.php").body, "id_user=12");
        // The page is the second server's address, the path and the token as it came.
        const QString loaded = TestDevice::webView()->loaded.last().toString();
        // Drops one trailing slash, so "host/" and "host" give the same expected prefix.
        const QString base = pages.endsWith(u'/') ? pages.chopped(1) : pages;
        ASSERT_TRUE(loaded.startsWith(base + c.path)) << loaded.toStdString();
        EXPECT_GT(loaded.size(), base.size() + c.path.size()) << "a token follows the path";
        EXPECT_EQ(Page(c.scene)->urlTemp, loaded);
        app.Snap("pagina", QString::fromLatin1(c.scene));

        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([&] { return Page(c.scene) == nullptr; }, 3s));
        app.Advance(0.5s);
        EXPECT_EQ(app.TopScene(), "Login") << "the home screen, which this test opens in place of the sign-in";
    }
}

TEST_F(Paginas, WithoutATokenTheFrameStaysEmptyAndTheSectionCanBeLeft)
{
    const std::pair<const char*, Fault> cases[] = {
        {"server error", Fault::ServerError()},
        {"no token", Fault::Says(R"({"message":"usuario no encontrado","token":""})")},
        {"unreadable", Fault::Garbage()},
        {"no answer", Fault::Never()},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        Driver app(options());
        ArriveHome(app);
        // Set after arriving home and before the tap, so the section's own request meets the
        // fault.
        app.server().fault("Desayunos/post_generateToken.php", fault);
        const qsizetype loads = TestDevice::webView()->loaded.size();
        app.Tap("Desayunos");
        // The null test must come first, as the predicate also runs before the scene exists.
        ASSERT_TRUE(app.AdvanceUntil([] { return Page("Desayunos") && !*Page("Desayunos")->isStarting; }, 5s));
        // The 15-s limit of the token request passes with nothing opened and nothing said.
        app.Advance(16s);
        EXPECT_EQ(TestDevice::webView()->loaded.size(), loads);
        EXPECT_FALSE(Page("Desayunos")->HasFrame());
        EXPECT_TRUE(app.Shows("DESAYUNOS QN"));
        if (std::string(name) == "no answer")
            app.Snap("sin-token", "Desayunos");
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([] { return Page("Desayunos") == nullptr; }, 3s));
    }
}

#include "Pruebas.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/Scenes.h"
#include "engine/VirtualClock.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>

STANDIN_AREA(pruebas)
{
    area.get("pruebas/lista.php", [](const StandIn::Request&, StandIn::Db&) {
        return StandIn::Reply::Json(QJsonObject{{"lista", QJsonArray{"uno", "dos"}}});
    });
}

namespace {

class Sections : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub");
        qmlRegisterType<PruebaManager>("Pruebas", 1, 0, "PruebaManager");
    }

    void SetUp() override
    {
        HomeStub::calls.clear();
        PruebaManager::replies.clear();
    }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}, {"Prueba", QUrl("qrc:/tests/Prueba.qml")}};
        return options;
    }

    HomeStub* home() { return qobject_cast<HomeStub*>(Scenes::Instance()->Root("Login")); }

    /// Opens the section and returns the time at which its load was allowed to activate.
    void open(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return home() != nullptr; }));
        home()->Open("Prueba");
        EXPECT_TRUE(SceneLoader::isLoading);
    }
};

} // namespace

TEST_F(Sections, OpenWithTheirTimingsAndCloseByTheBackKey)
{
    Driver app(options());
    open(app);
    // Activation waits half a second after the scene is built; the slide then takes half a second.
    app.Advance(0.45s);
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 0.2s));
    auto* section = qobject_cast<PruebaManager*>(Scenes::Instance()->Root("Prueba"));
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->hasInit; }, 1s));

    EXPECT_TRUE(*section->isStarting);
    app.Back(); // ignored while sliding in
    app.Advance(0.25s);
    EXPECT_GT(section->x(), 0);
    EXPECT_LT(section->x(), 1080);
    app.Advance(0.3s);
    EXPECT_FALSE(*section->isStarting);
    EXPECT_EQ(section->x(), 0);
    EXPECT_EQ(HomeStub::calls, QStringList{"canvas off"});
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_EQ(PruebaManager::replies, QStringList{R"(0: {"lista":["uno","dos"]})"});
    app.Snap("shown", "core");

    app.Back();
    EXPECT_EQ(HomeStub::calls, (QStringList{"canvas off", "canvas on", "close"}));
    app.Advance(0.55s);
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
}

TEST_F(Sections, AFirstLoadThatFailsClosesTheSectionOnceWithTheHomeWarning)
{
    struct Case {
        const char* name;
        StandIn::Fault fault;
    };
    const std::vector<Case> cases{
        {"status 500", StandIn::Fault::ServerError()},
        {"empty body", StandIn::Fault::Empty()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Driver app(options());
        app.server().fault("pruebas/lista.php", c.fault);
        open(app);
        ASSERT_TRUE(app.AdvanceUntil([] { return HomeStub::calls.contains("error"); }, 2s));
        EXPECT_EQ(HomeStub::calls, (QStringList{"error", "canvas on", "close"}));
        EXPECT_TRUE(PruebaManager::replies.isEmpty());
        EXPECT_FALSE(SceneLoader::isLoading);
        app.Advance(0.3s);
        EXPECT_TRUE(app.Shows("Ha ocurrido un problema.\nInténtelo nuevamente"));
        app.Snap(QStringLiteral("failed-%1").arg(c.name).replace(' ', '-'), "core");
        app.Advance(0.5s);
        EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
        app.Advance(4s);
        EXPECT_FALSE(app.Shows("Ha ocurrido un problema.\nInténtelo nuevamente"));
    }
}

TEST_F(Sections, AReplyAfterTheSectionClosedIsNeverDelivered)
{
    Driver app(options());
    app.server().fault("pruebas/lista.php", StandIn::Fault::Late(3s));
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    qobject_cast<SectionBase*>(Scenes::Instance()->Root("Prueba"))->ExitSection(true, true);
    app.Advance(4s);
    EXPECT_TRUE(PruebaManager::replies.isEmpty());
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
}

TEST(ProfileCheck, ReadsThePackagedTestProfileWhenNoOneHasSignedIn)
{
    ProfileManager::Clear();
    QObject owner;
    SectionBase section;
    bool fired = false;
    QObject::connect(&section, &SectionBase::OnCheckProfileExistence, [&] { fired = true; });
    VirtualClock clock(QDateTime(QDate(2026, 3, 5), QTime(8, 30)));
    section.CheckIfProfilesExists();
    for (int i = 0; i < 100 && !fired; ++i)
        clock.Advance(Clock::FrameTime, [] { QCoreApplication::processEvents(); });
    ASSERT_TRUE(fired);
    ASSERT_TRUE(ProfileManager::CheckIfProfileExist());
    EXPECT_EQ(ProfileManager::GetShortName(), "Camila Rojas");
    EXPECT_EQ(ProfileManager::GetToken(), QString());

    // With a profile, the check fires before it returns.
    fired = false;
    section.CheckIfProfilesExists();
    EXPECT_TRUE(fired);
    ProfileManager::Clear();
}

TEST_F(Sections, SigningOutLeavesTheStartSceneAloneWithNoSpinner)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    app.Advance(1s);
    SceneLoader::SetNewScene(0, false);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Loaded() == QStringList{"Start", "Login"}; }, 3s));
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_FALSE(app.Shows("Cargando"));
}

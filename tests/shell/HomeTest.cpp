#include "HomeProbe.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "device/Device.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/home/NoticiaStart.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>

STANDIN_AREA(pruebas_home)
{
    area.get("pruebas_home/lista.php", [](const StandIn::Request&, StandIn::Db&) {
        return StandIn::Reply::Json(QJsonObject{{"lista", QJsonArray{"uno"}}});
    });
}

namespace {

constexpr auto Leave = "Se cambiará la sección actual.\n¿Desea salir de la actual?";
constexpr auto FirstLoadFailed = "Ha ocurrido un problema.\nInténtelo nuevamente";

class Home : public testing::Test {
protected:
    static void SetUpTestSuite() { qmlRegisterType<HomeProbeManager>("PruebasHome", 1, 0, "HomeProbeManager"); }

    void SetUp() override
    {
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }

    /// The home scene started on its own, as a development build without a sign-in does; every module scene
    /// that the journeys open is the probe section.
    static Driver::Options options(QSize window = {1080, 1920})
    {
        Driver::Options options;
        options.window = window;
        options.scenes = {{"Login", QUrl("qrc:/Velunda/Shell/home/Main.qml")}};
        for (const char* scene : {"Noticias", "Chat", "EPP", "TV", "GenericIFrame", "Profile"})
            options.scenes.append({QString::fromLatin1(scene), QUrl("qrc:/tests/Seccion.qml")});
        return options;
    }

    static MainScreen* home() { return MainScreen::GetInstance(); }
    static HomeProbeManager* section(const QString& scene)
    {
        return qobject_cast<HomeProbeManager*>(Scenes::Instance()->Root(scene));
    }

    static void waitForHome(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return home() && *home()->isLaidOut; }));
        app.Advance(0.1s);
    }

    /// Waits until the section of `scene` has slid in and the home is hidden behind it.
    static void waitShown(Driver& app, const QString& scene)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return section(scene) && !*section(scene)->isStarting; }, 5s));
        EXPECT_EQ(*home()->canvasAlpha, 0);
        EXPECT_FALSE(SceneLoader::isLoading);
    }

    static void waitGone(Driver& app, const QString& scene)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return !Scenes::Instance()->Root(scene); }, 3s));
    }
};

} // namespace

TEST_F(Home, AJourneyPagesOpensAndLeavesFollowsALinkAndSignsOut)
{
    Driver app(options());
    waitForHome(app);
    // Without a profile: the packaged test profile and modules 2 to 32, which are 31 buttons on 4 pages.
    EXPECT_EQ(*home()->userName, "Camila Rojas");
    EXPECT_EQ(*home()->pageCount, 4);
    EXPECT_TRUE(app.Shows("Noticias"));
    app.Snap("inicio", "home");

    // The page button steps one page in 0.25 s; swipes go either way and stop at the ends.
    app.Tap("Página siguiente");
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 1);
    EXPECT_DOUBLE_EQ(*home()->stripX, -*home()->botonesOffsetX);
    app.Swipe({800, 1300}, {300, 1300});
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 2);
    app.Swipe({300, 1300}, {800, 1300});
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 1);
    app.Swipe({500, 1300}, {600, 1300}); // within the threshold
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 1);
    app.Swipe({300, 1300}, {800, 1300});
    app.Advance(0.3s);
    app.Swipe({300, 1300}, {800, 1300}); // past the first page
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 0);

    // Opening and leaving a section.
    app.Tap("Noticias");
    EXPECT_TRUE(SceneLoader::isLoading);
    waitShown(app, "Noticias");
    EXPECT_EQ(*home()->currentSceneName, "Noticias");
    app.Back();
    EXPECT_EQ(*home()->canvasAlpha, 1);
    waitGone(app, "Noticias");
    EXPECT_FALSE(home()->IsInsideSection());

    // A first load that fails: the warning, no spinner, and the section goes.
    app.server().fault("pruebas_home/lista.php", StandIn::Fault::ServerError());
    app.Tap("Chat");
    ASSERT_TRUE(app.WaitFor(FirstLoadFailed, 5s));
    EXPECT_FALSE(SceneLoader::isLoading);
    app.Snap("aviso-primera-carga", "home");
    waitGone(app, "Chat");
    app.server().clearFaults();
    app.Advance(4s);
    EXPECT_FALSE(app.Shows(FirstLoadFailed));

    // A push link to another module while a section is open asks first; yes opens the target half a second later.
    app.Tap("Noticias");
    waitShown(app, "Noticias");
    MainScreen::SetSectionShortcut(R"({"id_modulo":9,"id_item":"31"})", true);
    ASSERT_TRUE(app.WaitFor(Leave, 2s));
    app.Advance(0.6s);
    app.Snap("confirmacion", "home");
    app.Tap("Sí, salir");
    EXPECT_TRUE(SceneLoader::isLoading);
    waitGone(app, "Noticias");
    waitShown(app, "Chat");
    EXPECT_EQ(*home()->shortcutModule, 9);
    EXPECT_EQ(*home()->shortcutItem, "31");
    EXPECT_EQ(home()->TakeShortcutItem(9), "31");
    app.Back();
    waitGone(app, "Chat");

    // The user panel and the sign-out: the start scene alone again, then the next home.
    app.Tap("Mi cuenta");
    app.Advance(0.3s);
    EXPECT_TRUE(app.Shows("Cerrar sesión"));
    app.Snap("panel-usuario", "home");
    app.Tap("Cerrar sesión");
    EXPECT_FALSE(MainScreen::HasOpened());
    ASSERT_TRUE(app.AdvanceUntil([] { return MainScreen::HasOpened() && *home()->isLaidOut; }, 10s));
    app.Advance(1s);
    EXPECT_FALSE(SceneLoader::isLoading);
}

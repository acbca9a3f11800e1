#include "HomeProbe.h"
#include "support/HomeArrival.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "core/web/GenericIFrameManager.h"
#include "device/Device.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/home/NoticiaStart.h"
#include "shell/home/uv/UvManager.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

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
    static void SetUpTestSuite() { RegisterHomeProbe(); }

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

    static void waitForHome(Driver& app) { ArriveHome(app); }

    /// Waits until the section of `scene` has slid in and the home is hidden behind it.
    static void waitShown(Driver& app, const QString& scene)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return section(scene) && !*section(scene)->isStarting; }, 5s));
        EXPECT_EQ(*home()->canvasAlpha, 0);
        EXPECT_FALSE(SceneLoader::isLoading);
    }

    /// Waits for the leave confirmation to have sprung open.
    static void waitForConfirmation(Driver& app)
    {
        ASSERT_TRUE(app.WaitFor(Leave, 2s));
        app.Advance(0.6s);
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
    // The band's arrow on the first page steps as the page button does, and goes with the first page.
    app.Advance(0.3s);
    auto* arrow = home()->findChild<QQuickItem*>(u"bandArrow"_qs);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->isVisible()) << *home()->arrowShift;
    app.TapItem(arrow);
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 1);
    EXPECT_FALSE(arrow->isVisible());
    app.Swipe({300, 1300}, {800, 1300});
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 0);
    app.Advance(0.3s);
    EXPECT_TRUE(arrow->isVisible());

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
    app.Advance(0.5s);
    app.Snap("aviso-primera-carga", "home");
    waitGone(app, "Chat");
    app.server().clearFaults();
    app.Advance(4s);
    EXPECT_FALSE(app.Shows(FirstLoadFailed));

    // A push link to another module while a section is open asks first; yes opens the target half a second later.
    app.Tap("Noticias");
    waitShown(app, "Noticias");
    MainScreen::SetSectionShortcut(R"({"id_modulo":9,"id_item":"31"})", true);
    waitForConfirmation(app);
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

namespace {

/// Signs in a colleague with these modules, as the sign-in leaves the profile store.
void SignIn(const QString& modules)
{
    ProfileData profile;
    profile.id = 12;
    profile.nombres = {"Rodrigo", "Andrés"};
    profile.apellidos = {"Fuentes", "Lagos"};
    profile.privilegio = 3;
    ProfileManager::SetProfileData(profile);
    if (!modules.isNull())
        ProfileManager::SetModulos(modules);
}

int Fillers(MainScreen* home)
{
    int n = 0;
    for (int i = 0; i < home->buttonSlots.Size(); ++i)
        if (home->buttonSlots.IsActive(i) && home->buttonSlots.At(i).value<HomeObject::ModuleSlot>().empty)
            ++n;
    return n;
}

} // namespace

TEST_F(Home, PagesAndFillersFollowTheEnabledModules)
{
    struct Case {
        const char* name;
        QString modules;
        int pages;
        int fillers;
    };
    const std::vector<Case> cases{
        {"nine", R"({"modulos":[5,2,9,3,4,6,7,8,19]})", 1, 0},
        {"ten", R"({"modulos":[5,2,9,3,4,6,7,8,19,10]})", 2, 2},
        {"seven", R"({"modulos":[5,2,9,3,4,6,7]})", 1, 2},
        {"none", R"({"modulos":[]})", 0, 0},
        {"ids without a button", R"({"modulos":[1,99]})", 0, 0},
        // A failed module list leaves the store without one: the grid is empty, never modules 2 to 32.
        {"no list", QString(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SignIn(c.modules);
        Driver app(options());
        waitForHome(app);
        EXPECT_EQ(*home()->pageCount, c.pages);
        EXPECT_EQ(Fillers(home()), c.fillers);
        EXPECT_EQ(app.Shows("Página siguiente"), c.pages > 1);
        EXPECT_EQ(*home()->userName, "Rodrigo Fuentes");
        if (c.pages == 0) {
            home()->MoveMainBotones(1, true);
            home()->SelectSlot(0);
            app.Advance(0.5s);
            EXPECT_FALSE(SceneLoader::isLoading);
        }
    }
}

TEST_F(Home, ThePageButtonWrapsAroundInAQuarterSecondAPage)
{
    Driver app(options());
    waitForHome(app);
    ASSERT_EQ(*home()->pageCount, 4);
    for (int page = 1; page <= 3; ++page) {
        app.Tap("Página siguiente");
        EXPECT_TRUE(*home()->isMovingPages);
        app.Tap("Página siguiente"); // ignored while the page moves
        app.Advance(0.3s);
        EXPECT_FALSE(*home()->isMovingPages);
        EXPECT_EQ(*home()->currentBotonTier, page);
    }
    EXPECT_GT(*home()->arrowShift, 100); // the band's arrows are tucked away off the first page
    app.Snap("ultima-pagina", "home");
    const int pumps = *home()->pumpCount;
    app.Tap("Página siguiente");
    app.Advance(0.9s);
    EXPECT_TRUE(*home()->isMovingPages);
    app.Advance(0.2s);
    EXPECT_FALSE(*home()->isMovingPages);
    EXPECT_EQ(*home()->currentBotonTier, 0);
    EXPECT_EQ(*home()->stripX, 0);
    EXPECT_EQ(*home()->pumpCount, pumps + 1);
    app.Advance(0.3s);
    EXPECT_EQ(*home()->arrowShift, 0);
}

namespace {

/// Items of a QML type alive under `item`, shown or not.
int Alive(QQuickItem* item, const char* type)
{
    int n = QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)) ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        n += Alive(child, type);
    return n;
}

/// The grid's cells that the window shows whole where the strip stands now (a cell lies within a third of its
/// page), and the badges they show.
struct InView {
    QStringList captions;
    int badges = 0;
};
InView CellsInView(const Driver& app)
{
    const MainScreen* home = MainScreen::GetInstance();
    const auto* grid = home->findChild<QQuickItem*>("gridArea");
    const double left = grid->mapToScene({0, 0}).x() + *home->stripX;
    const double third = grid->width() / 3;
    InView view;
    for (int i = 0; i < home->buttonSlots.Size(); ++i) {
        const auto cell = home->buttonSlots.At(i).value<HomeObject::ModuleSlot>();
        const double x = left + cell.page * *home->botonesOffsetX + cell.column * third;
        if (home->buttonSlots.IsActive(i) && !cell.empty && x >= 0 && x + third <= app.window()->width()) {
            view.captions.append(cell.label);
            view.badges += cell.highlight ? 1 : 0;
        }
    }
    return view;
}

/// The highlighted modules on these pages.
int HighlightedOn(std::initializer_list<int> pages)
{
    const MainScreen* home = MainScreen::GetInstance();
    int n = 0;
    for (int i = 0; i < home->buttonSlots.Size(); ++i) {
        const auto cell = home->buttonSlots.At(i).value<HomeObject::ModuleSlot>();
        n += home->buttonSlots.IsActive(i) && cell.highlight && std::count(pages.begin(), pages.end(), cell.page);
    }
    return n;
}

} // namespace

// Only the shown page and its neighbours have their tiles, and badges are made only where they show; every page
// that a move brings in shows all its tiles and badges in each frame that shows it, the wrap from the last page to
// the first included.
TEST_F(Home, OnlyThePagesNearTheShownOneAreMadeAndEachComesInWhole)
{
    QStringList ids;
    for (int id = 2; id <= 49; ++id)
        ids.append(QString::number(id));
    SignIn(QStringLiteral(R"({"modulos":[%1]})").arg(ids.join(u',')));
    Driver app(options());
    waitForHome(app);
    ASSERT_EQ(*home()->pageCount, 6);
    QQuickItem* root = app.window()->contentItem();
    EXPECT_EQ(Alive(root, "ModuleCell"), 18);
    // A badge on a tile of the fourth page, which shows once the strip gets there. The badges alive are the
    // inbox bell's and those of the grid's first two pages.
    const auto far = home()->buttonSlots.At(30).value<HomeObject::ModuleSlot>();
    ASSERT_EQ(far.page, 3);
    home()->HighlightIcon(far.idData, true);
    app.Advance(0.1s);
    EXPECT_EQ(Alive(root, "Badge"), 1 + HighlightedOn({0, 1}));

    const auto everyFrame = [&](Seconds span) {
        for (Seconds t = 0s; t < span; t += Clock::FrameTime) {
            app.Advance(Clock::FrameTime);
            const QStringList texts = app.Texts();
            const InView view = CellsInView(app);
            for (const QString& caption : view.captions)
                ASSERT_TRUE(texts.contains(caption)) << caption.toStdString() << " at " << *home()->stripX;
            ASSERT_GE(texts.count("Nuevo"), view.badges) << *home()->stripX;
        }
    };
    for (int page = 1; page <= 5; ++page) {
        app.Tap("Página siguiente");
        everyFrame(0.4s);
        ASSERT_EQ(*home()->currentBotonTier, page);
    }
    EXPECT_EQ(Alive(root, "ModuleCell"), 12); // the last page has three
    EXPECT_EQ(Alive(root, "Badge"), 1 + HighlightedOn({4, 5}));
    app.Tap("Página siguiente");
    everyFrame(1.7s);
    EXPECT_EQ(*home()->currentBotonTier, 0);
    EXPECT_EQ(Alive(root, "ModuleCell"), 18);
    EXPECT_EQ(Alive(root, "Badge"), 1 + HighlightedOn({0, 1}));
}

// The pages' threshold, 150, is in the home's own units: on a window half the reference size a swipe of 200 units
// (100 pixels) turns the page and one of 120 does not.
TEST_F(Home, APageSwipeIsMeasuredInTheHomesUnitsOnAScaledWindow)
{
    Driver app(options({540, 960}));
    waitForHome(app);
    app.Swipe({600, 1300}, {480, 1300});
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 0);
    app.Swipe({600, 1300}, {400, 1300});
    app.Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 1);
}

TEST_F(Home, ThePagesFollowTheFingerAndASwipeShortOfAPageSpringsBack)
{
    Driver app(options());
    waitForHome(app);
    const double pitch = *home()->botonesOffsetX;
    ASSERT_GT(*home()->pageCount, 1);

    app.Hold({800, 1300}, {500, 1300});
    EXPECT_NEAR(*home()->stripX, -300, 2) << "the pages follow the finger";
    app.Lift().Advance(0.3s);
    EXPECT_EQ(*home()->currentBotonTier, 1);
    EXPECT_EQ(*home()->stripX, -pitch);

    struct Drag {
        const char* name;
        double by;    // the finger's way, to the right
        double shown; // how far the pages follow it
    };
    for (const Drag& d : {Drag{"a short drag", 120, 120}, Drag{"past the first page", 300, 100}}) {
        SCOPED_TRACE(d.name);
        const double rest = -pitch * *home()->currentBotonTier;
        app.Hold({400, 1300}, {400 + d.by, 1300});
        EXPECT_NEAR(*home()->stripX, rest + d.shown, 2);
        app.Lift().Advance(0.25s);
        EXPECT_EQ(*home()->stripX, rest) << "springs back";
        // Back to the first page for the next case.
        app.Swipe({400, 1300}, {800, 1300}).Advance(0.3s);
    }
    EXPECT_EQ(*home()->currentBotonTier, 0);
}

// The banners and the announcement are decoded at the window pixels they cover: half their size in canvas units
// on a window half the reference size, their size on the reference window.
TEST_F(Home, PicturesAreDecodedAtThePixelsTheyCover)
{
    for (const QSize window : {QSize(1080, 1920), QSize(540, 960)}) {
        SCOPED_TRACE(window.width());
        SetUp();
        Driver app(options(window));
        waitForHome(app);
        const double unit = window.width() / 1080.0;
        auto* banners = home()->findChild<QQuickItem*>(u"banners"_qs);
        ASSERT_TRUE(banners);
        EXPECT_EQ(*home()->carousel.pictureSize,
                  QSize(std::ceil(banners->width() * unit), std::ceil(banners->height() * unit)));
        ASSERT_TRUE(home()->popups);
        const QSize announcement = *home()->popups->pictureSize;
        EXPECT_GT(announcement.width(), 0);
        EXPECT_LE(announcement.width(), std::ceil(1080 * unit));
    }
}

// Where the device has nothing that opens a link that leaves the app, the warning pop-up says so.
TEST_F(Home, AButtonWhosePageNothingOpensSaysSo)
{
    SignIn(R"({"modulos":[5,45,46]})");
    Driver app(options());
    waitForHome(app);
    auto* links = static_cast<TestLinks*>(Device::links());
    links->opens = false;
    const QString told = u"No se pudo abrir el enlace.\nEste dispositivo no tiene un navegador que lo abra"_qs;
    for (const char* button : {"Sitio web", "Academia"}) {
        SCOPED_TRACE(button);
        app.Tap(button);
        ASSERT_TRUE(app.WaitFor(told, 2s));
        app.Snap(u"sin-navegador"_qs, u"Main"_qs);
        app.Advance(0.6s); // the box springs open
        app.Tap("Aceptar");
        ASSERT_TRUE(app.AdvanceUntil([&] { return !app.Shows(told); }, 2s));
        app.Advance(1s); // the pop-up fades out
    }
    EXPECT_TRUE(links->opened.isEmpty());
    links->opens = true;
}

TEST_F(Home, EachKindOfButtonOpensWhatItShould)
{
    SignIn(R"({"modulos":[5,44,45,46,47,48,49]})");
    Driver app(options());
    waitForHome(app);
    auto* links = static_cast<TestLinks*>(Device::links());
    auto* analytics = static_cast<TestAnalytics*>(Device::analytics());
    analytics->events.clear(); // what the app sent as it started
    const QString pages = SettingBase::Find(u"web.pagesUrl")->value().toString();

    // The browser button opens the company site outside the app, and sends no event.
    app.Tap("Sitio web");
    ASSERT_EQ(links->opened.size(), 1);
    EXPECT_EQ(links->opened.last(), QUrl("https://www.talvora.cl/"));
    EXPECT_TRUE(analytics->events.isEmpty());

    // The token pages post the user id and open the second web server's page with the token.
    struct TokenCase {
        const char* button;
        const char* path;
    };
    for (const TokenCase& c : {TokenCase{"Desayunos web", "/velunda/servicios/inscripcion-desayuno/"},
                               TokenCase{"Reclamos web", "/velunda/servicios/libro-digital/"}}) {
        SCOPED_TRACE(c.button);
        const auto before = links->opened.size();
        app.Tap(c.button);
        ASSERT_TRUE(app.AdvanceUntil([&] { return links->opened.size() > before; }, 2s));
        EXPECT_EQ(app.server().last("Desayunos/post_generateToken.php").body, "id_user=12");
        const QString opened = links->opened.last().toString();
        EXPECT_TRUE(opened.startsWith(QUrl(pages).resolved(QUrl(c.path)).toString())) << opened.toStdString();
        EXPECT_GT(opened.size(), pages.size() + int(strlen(c.path)));
    }

    // A failed token request opens nothing, and the button can be tapped again.
    app.server().fault("Desayunos/post_generateToken.php", StandIn::Fault::ServerError());
    auto before = links->opened.size();
    app.Tap("Desayunos web");
    app.Advance(1s);
    EXPECT_EQ(links->opened.size(), before);
    app.server().fault("Desayunos/post_generateToken.php", StandIn::Fault::Garbage());
    app.Tap("Desayunos web");
    app.Advance(1s);
    EXPECT_EQ(links->opened.size(), before);
    app.server().clearFaults();

    // The academy asks for its address and opens it.
    app.Tap("Academia");
    ASSERT_TRUE(app.AdvanceUntil([&] { return links->opened.size() > before; }, 2s));
    EXPECT_TRUE(links->opened.last().toString().endsWith("/media/shell/academia.html"));

    // A blocked button is shown disabled and does nothing, even when selected by code.
    before = links->opened.size();
    EXPECT_FALSE(app.Find("Próximamente")->isEnabled());
    for (MainScrollButtons* button : home()->UsableButtons())
        if (button->GetID() == 49)
            button->SelectButton();
    app.Advance(0.5s);
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_EQ(links->opened.size(), before);
    EXPECT_TRUE(analytics->events.isEmpty());

    // A web-page module hands over its page and opens the web-page section, with its event.
    app.Tap("Intranet");
    EXPECT_EQ(GenericIFrameManager::url, app.server().mediaUrl("comun/intranet.html"));
    EXPECT_EQ(GenericIFrameManager::titleName, "Intranet");
    waitShown(app, "GenericIFrame");
    EXPECT_EQ(*home()->currentSceneName, "GenericIFrame");
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events.last().value("name").toString(), "Intranet");
}

TEST_F(Home, LinksThatEnterNothingCloseTheSectionAndLeaveNoSpinner)
{
    struct Case {
        const char* name;
        const char* link;
        bool popUp;
        int module;
        const char* item;
    };
    const std::vector<Case> cases{
        {"general", R"({"id_modulo":1,"id_item":"4"})", false, 1, "4"},
        {"no module", R"({"id_modulo":0,"id_item":"-1"})", false, 0, "-1"},
        {"not enabled", R"({"id_modulo":13,"id_item":"8"})", false, 13, "8"},
        {"blocked", R"({"id_modulo":49,"id_item":"2"})", false, 49, "2"},
        {"browser", R"({"id_modulo":46,"id_item":"3"})", false, 46, "3"},
        // A push without a module still asks to leave; after yes the section goes and nothing opens.
        {"push without a module", R"({"id_item":"5"})", true, 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SignIn(R"({"modulos":[5,9,46,49]})");
        Driver app(options());
        waitForHome(app);
        app.Tap("Noticias");
        waitShown(app, "Noticias");
        MainScreen::SetSectionShortcut(QString::fromUtf8(c.link), c.popUp);
        if (c.popUp) {
            waitForConfirmation(app);
            app.Tap("Sí, salir");
        } else {
            EXPECT_FALSE(*home()->isConfirm);
        }
        waitGone(app, "Noticias");
        app.Advance(1s);
        EXPECT_FALSE(SceneLoader::isLoading);
        EXPECT_FALSE(SceneLoader::isForcedLoading);
        EXPECT_EQ(*home()->shortcutModule, c.module);
        EXPECT_EQ(*home()->shortcutItem, c.item);
        // The home takes taps again.
        app.Tap("Chat");
        waitShown(app, "Chat");
    }
}

TEST_F(Home, LinksThatChangeNothing)
{
    SignIn(R"({"modulos":[5,9,12]})");
    Driver app(options());
    waitForHome(app);
    app.Tap("TV");
    waitShown(app, "TV");
    MainScreen::SetSectionShortcut(R"({"id_modulo":9,"id_item":"40"})", true);
    waitForConfirmation(app);
    // No keeps the section and drops the link.
    app.Tap("No");
    app.Advance(1.5s);
    EXPECT_FALSE(*home()->isConfirm);
    EXPECT_TRUE(section("TV"));
    EXPECT_FALSE(Scenes::Instance()->Root("Chat"));
    EXPECT_EQ(*home()->shortcutItem, "-1");

    // A link to the open module, and a link that is no JSON object, do nothing at all.
    MainScreen::SetSectionShortcut(R"({"id_modulo":12,"id_item":"7"})", true);
    MainScreen::SetSectionShortcut("id_modulo=9", true);
    app.Advance(1.5s);
    EXPECT_FALSE(*home()->isConfirm);
    EXPECT_EQ(*home()->shortcutItem, "-1");
    EXPECT_EQ(MainScreen::SectionShortcut().id_modulo, 12);
    EXPECT_TRUE(section("TV"));

    // A section that asks to leave while the confirmation is open closes only the confirmation.
    MainScreen::SetSectionShortcut(R"({"id_modulo":5,"id_item":"148"})", true);
    waitForConfirmation(app);
    section("TV")->ExitSection(false, true);
    app.Advance(1s);
    EXPECT_FALSE(*home()->isConfirm);
    EXPECT_TRUE(section("TV"));
}

TEST_F(Home, ANewsLinkLeavesWithoutAskingAndTheItemBelongsToItsModule)
{
    SignIn(R"({"modulos":[5,9,12]})");
    Driver app(options());
    waitForHome(app);
    app.Tap("Noticias");
    waitShown(app, "Noticias");
    MainScreen::SetSectionShortcut(R"({"id_modulo":12,"id_item":"7"})", false);
    EXPECT_FALSE(*home()->isConfirm);
    EXPECT_TRUE(SceneLoader::isLoading);
    // The target waits half a second, while the news section slides out and goes.
    app.Advance(0.45s);
    EXPECT_FALSE(Scenes::Instance()->Root("TV"));
    waitGone(app, "Noticias");
    waitShown(app, "TV");
    EXPECT_EQ(*home()->currentSceneName, "TV");
    // The item is the TV's; another module reads none, and reading clears it.
    EXPECT_EQ(home()->TakeShortcutItem(9), "-1");
    MainScreen::SetSectionShortcut(R"({"id_modulo":9,"id_item":"31"})", false);
    waitGone(app, "TV");
    waitShown(app, "Chat");
    EXPECT_EQ(home()->TakeShortcutItem(12), "-1");
    EXPECT_EQ(*home()->shortcutItem, "-1");
}

TEST_F(Home, ALinkBeforeTheHomeIsUpWaitsForIt)
{
    SignIn(R"({"modulos":[5,9]})");
    MainScreen::SetSectionShortcut(R"({"id_modulo":9,"id_item":"77"})", true);
    EXPECT_TRUE(MainScreen::HasShortcut());
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    waitShown(app, "Chat");
    EXPECT_FALSE(MainScreen::HasShortcut());
    EXPECT_EQ(*home()->shortcutModule, 9);
    EXPECT_EQ(*home()->shortcutItem, "77");
    // The grid was laid out behind the section.
    EXPECT_TRUE(*home()->isLaidOut);
    EXPECT_EQ(*home()->pageCount, 1);
}

TEST_F(Home, FitsEveryScreenAndOpensItsSideMenuByADrag)
{
    struct Case {
        const char* name;
        QSize window;
    };
    for (const Case& c :
         {Case{"1080x1920", {1080, 1920}}, Case{"1080x2400", {1080, 2400}}, Case{"1080x1700", {1080, 1700}}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Driver app(options(c.window));
        waitForHome(app);
        // A grid area shorter than the reference scales the grid; a taller one keeps it at full size.
        if (*home()->gridHeight >= 907)
            EXPECT_EQ(*home()->ratio, 1);
        else
            EXPECT_NEAR(*home()->ratio, *home()->gridHeight / 907, 0.01);
        // Every row of the first page lies inside the grid area.
        QQuickItem* last = app.Find("Bazar");
        ASSERT_TRUE(last);
        const QRectF box = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        EXPECT_LT(box.bottom(), c.window.height() - 150) << box.bottom();
        app.Snap(QStringLiteral("inicio-%1").arg(c.name), "home");
    }

    Driver app(options());
    waitForHome(app);
    app.Swipe({10, 1000}, {600, 1000});
    app.Advance(0.4s);
    EXPECT_TRUE(*home()->isSideMenuOpen);
    EXPECT_EQ(*home()->sideMenuX, 0);
    app.Snap("menu-lateral", "home");
    // A short drag back leaves it open; a long one closes it.
    app.Swipe({600, 1000}, {500, 1000});
    app.Advance(0.4s);
    EXPECT_TRUE(*home()->isSideMenuOpen);
    app.Swipe({800, 1000}, {200, 1000});
    app.Advance(0.4s);
    EXPECT_FALSE(*home()->isSideMenuOpen);
    EXPECT_FALSE(app.Shows("Inicio"));
    // The back key closes the menu and the user panel.
    app.Tap("Menú");
    app.Advance(0.55s);
    app.Back();
    app.Advance(0.55s);
    EXPECT_FALSE(app.Shows("Inicio"));
    app.Tap("Mi cuenta");
    app.Advance(0.4s);
    app.Back();
    app.Advance(0.4s);
    EXPECT_FALSE(app.Shows("Cerrar sesión"));
    // The menu button opens it too, and its profile entry opens the profile section.
    app.Tap("Menú");
    app.Advance(0.55s);
    app.Tap("Mi perfil");
    waitShown(app, "Profile");
    EXPECT_EQ(home()->CurrentIDSection(), 37);
}

TEST_F(Home, ALinkWhileASectionLoadsWaitsForIt)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the section fails" : "the section comes up");
        SetUp();
        SignIn(R"({"modulos":[5,9]})");
        Driver app(options());
        waitForHome(app);
        if (fails)
            app.server().fault("pruebas_home/lista.php", StandIn::Fault::ServerError().once());
        app.Tap("Noticias");
        MainScreen::SetSectionShortcut(R"({"id_modulo":9,"id_item":"3"})", true);
        if (!fails) {
            waitShown(app, "Noticias");
            waitForConfirmation(app);
            app.Tap("Sí, salir");
        }
        waitGone(app, "Noticias");
        waitShown(app, "Chat");
        EXPECT_EQ(*home()->shortcutItem, "3");
    }
}

TEST_F(Home, TheInboxOpensModulesAndTheBadgesMarkThem)
{
    SignIn(R"({"modulos":[5,9,44]})");
    Driver app(options());
    waitForHome(app);
    // The stand-in has unseen news and chats for this colleague; the chat's badge goes and comes back alone.
    const auto badges = [&app] { return app.Texts().count("Nuevo"); };
    const auto before = badges();
    EXPECT_GT(before, 0);
    home()->HighlightIcon(9, false);
    app.Advance(0.1s);
    EXPECT_LT(badges(), before);
    EXPECT_GT(badges(), 0);
    home()->HighlightIcon(9, true);
    app.Advance(0.1s);
    EXPECT_EQ(badges(), before);
    EXPECT_FALSE(home()->OpenModule(12));
    EXPECT_TRUE(home()->OpenModule(44));
    EXPECT_EQ(GenericIFrameManager::titleName, "Intranet");
    waitShown(app, "GenericIFrame");
}

TEST_F(Home, OnceLaidOutTheHomeClosesTheSignInAndPumpsItsIcons)
{
    SignIn(R"({"modulos":[5,9]})");
    Driver::Options withLogin;
    withLogin.scenes = {{"Login", QUrl("qrc:/tests/LoginStub.qml")}};
    Driver app(withLogin);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Login") != nullptr; }));
    SceneLoader::SetNewScene(QStringLiteral("Main"), true);
    waitForHome(app);
    auto* login = qobject_cast<LoginStub*>(Scenes::Instance()->Root("Login"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->closeCalls, 1);
    EXPECT_EQ(*home()->pumpCount, 0);
    app.Advance(1.5s);
    EXPECT_EQ(*home()->pumpCount, 1);
}

TEST_F(Home, TheHomeCarriesTheInboxThePopUpsTheBadgesAndTheUvDrawer)
{
    // The colleague of the packaged profile, signed in as a supervisor with modules 2 to 32.
    ProfileData camila;
    camila.id = 1;
    camila.nombres = {"Camila", "Andrea"};
    camila.apellidos = {"Rojas", "Tapia"};
    camila.privilegio = 1;
    ProfileManager::SetProfileData(camila);
    QStringList ids;
    for (int id = 2; id <= 32; ++id)
        ids.append(QString::number(id));
    ProfileManager::SetModulos(QStringLiteral(R"({"modulos":[%1]})").arg(ids.join(u',')));

    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() && *home()->isLaidOut; }));
    HomePopups* popups = home()->popups;
    NotificationInbox* inbox = home()->inbox;
    ASSERT_TRUE(popups && inbox);

    // The announcement is asked for first, then the greeting and the supervisor's badge; the greeting is on top.
    ASSERT_TRUE(
        app.AdvanceUntil([popups] { return *popups->isPopup && *popups->isBirthday && !*popups->isPopupLoading; }, 3s));
    EXPECT_EQ(app.server().last("popup/getPopUpActive.php").body, "id_usuario=1");
    EXPECT_EQ(app.server().last("EPP/jefe/get_contador_solicitudes_espera_jefe.php").body, "id_usuario=1");
    // The home's start asks in its own order: announcement, banners, greeting, supervisor's badge.
    QStringList started;
    for (const StandIn::RecordedRequest& request : app.server().requests())
        if (const QString path = request.path; !started.contains(path)
            && (path == u"popup/getPopUpActive.php" || path == u"get_noticias_banners.php"
                || path == u"cumple/post_checkBirthday.php"
                || path == u"EPP/jefe/get_contador_solicitudes_espera_jefe.php"))
            started.append(path);
    EXPECT_EQ(started,
              (QStringList{"popup/getPopUpActive.php", "get_noticias_banners.php", "cumple/post_checkBirthday.php",
                           "EPP/jefe/get_contador_solicitudes_espera_jefe.php"}));
    app.Advance(0.5s);
    app.Snap("saludo", "home");
    EXPECT_FALSE(home()->OpenModule(999));
    app.Tap("¡Gracias!");
    ASSERT_TRUE(app.AdvanceUntil([popups] { return !*popups->isBirthday; }, 2s));
    app.Snap("aviso", "home");
    app.Tap("Cerrar");
    EXPECT_FALSE(*popups->isPopup);

    // The pop-ups learned the usable buttons from the grid; their badges are the grid's.
    EXPECT_EQ(
        popups->usableModules->size(), home()->buttonSlots.Size() - [] {
            int fillers = 0;
            for (int i = 0; i < home()->buttonSlots.Size(); ++i)
                fillers += home()->buttonSlots.At(i).value<HomeObject::ModuleSlot>().empty ? 1 : 0;
            return fillers;
        }());
    ASSERT_FALSE(popups->highlighted->isEmpty());
    const int badged = popups->highlighted->first();
    bool cellBadged = false;
    for (int i = 0; i < home()->buttonSlots.Size(); ++i) {
        const auto cell = home()->buttonSlots.At(i).value<HomeObject::ModuleSlot>();
        cellBadged |= cell.idData == badged && cell.highlight;
    }
    EXPECT_TRUE(cellBadged);
    EXPECT_TRUE(app.Shows("Nuevo"));

    // The bell counts the unseen notifications; the equipment badge shows what waits.
    ASSERT_TRUE(app.AdvanceUntil([inbox] { return *inbox->counterShown; }, 3s));
    EXPECT_TRUE(app.Shows(QString::number(*inbox->counter)));
    ASSERT_TRUE(*popups->isEPP); // the stand-in's colleague 1 leads a team with requests waiting
    EXPECT_TRUE(app.Shows(*popups->eppText));
    app.Advance(0.5s);
    app.Snap("inicio-completo", "home");

    // The UV drawer rises over the whole home.
    app.Tap("Índice UV");
    TestDevice::location()->answer({-23.6509, -70.3975, false});
    ASSERT_TRUE(app.AdvanceUntil([] { return !home()->findChild<UvManager*>()->days->isEmpty(); }, 3s));
    app.Advance(0.5s);
    app.Snap("uv", "home");
    app.Tap(*home()->findChild<UvManager*>()->handleText);
    app.Advance(0.5s);

    // The inbox opens over the area under the header, and a notification opens its module.
    app.Tap("Notificaciones");
    app.Advance(0.6s);
    EXPECT_TRUE(*inbox->isNotification);
    EXPECT_FALSE(*inbox->counterShown);
    app.Snap("bandeja", "home");
    app.Tap("Rajo Norte cumple un año sin accidentes en ruta.");
    waitShown(app, "Noticias");
    EXPECT_EQ(*home()->currentSceneName, "Noticias");
    app.Back();
    waitGone(app, "Noticias");
    EXPECT_EQ(*home()->canvasAlpha, 1);

    // The inbox stays open behind the module; closed, it uncovers the equipment badge, which opens its module.
    EXPECT_TRUE(*inbox->isNotification);
    app.Tap("Cerrar notificaciones");
    app.Advance(0.6s);
    app.Tap(*popups->eppText);
    waitShown(app, "EPP");
    app.Back();
    waitGone(app, "EPP");

    // A picture accepted by the profile shows at once, as the profile hands it over.
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(QColor("#F0B383"));
    ASSERT_TRUE(QMetaObject::invokeMethod(home(), "SetUserPic", Q_ARG(QImage, picture)));
    EXPECT_TRUE(*home()->hasUserPic);
    EXPECT_EQ(home()->userPic->size(), picture.size());
}

// The home's banners wait five seconds between slides, time to read a title; the setting gives another pace.
TEST_F(Home, TheBannersSlideAtTheHomeScreensPaceOrTheConfiguredOne)
{
    for (const auto& [setting, seconds] : {std::pair{QString(), 5.0}, std::pair{u"home.bannerSeconds=2"_qs, 2.0}}) {
        SCOPED_TRACE(setting.toStdString());
        Driver::Options configured = options();
        if (!setting.isEmpty())
            configured.settings << setting;
        Driver app(configured);
        waitForHome(app);
        BannerCarousel& carousel = home()->carousel;
        ASSERT_GE(*carousel.count, 2);
        ASSERT_TRUE(app.AdvanceUntil([&carousel] { return *carousel.isSequenceMoving; }, 10s));
        const int first = carousel.ItemOf(carousel.imageSequenceID[1]);
        app.Advance(0.6s);
        ASSERT_FALSE(*carousel.isSequenceMoving);
        // The next slide starts the given time after the last one did.
        app.Advance(Seconds(seconds - 0.8));
        EXPECT_FALSE(*carousel.isSequenceMoving);
        EXPECT_EQ(carousel.ItemOf(carousel.imageSequenceID[1]), first);
        EXPECT_TRUE(app.AdvanceUntil([&carousel] { return *carousel.isSequenceMoving; }, 0.4s));
    }
}

// A sideways swipe over the banners steps them the way it points and opens none of them.
TEST_F(Home, ASwipeOnTheBannersStepsThemAndOpensNothing)
{
    Driver app(options());
    waitForHome(app);
    BannerCarousel& carousel = home()->carousel;
    ASSERT_GE(*carousel.count, 3);
    const auto* banners = home()->findChild<QQuickItem*>(u"banners"_qs);
    ASSERT_TRUE(banners);
    const QPointF centre = banners->mapToScene(QPointF(banners->width() / 2, banners->height() / 2));
    // Just after a slide of its own, the carousel stands still for seconds.
    ASSERT_TRUE(app.AdvanceUntil([&carousel] { return *carousel.isSequenceMoving; }, 10s));
    ASSERT_TRUE(app.AdvanceUntil([&carousel] { return !*carousel.isSequenceMoving; }, 1s));
    const int shown = carousel.ItemOf(carousel.imageSequenceID[1]);

    app.Swipe(centre + QPointF(300, 0), centre - QPointF(300, 0));
    EXPECT_TRUE(*carousel.isSequenceMoving);
    app.Advance(0.6s);
    EXPECT_EQ(carousel.ItemOf(carousel.imageSequenceID[1]), (shown + 1) % *carousel.count);
    app.Swipe(centre - QPointF(300, 0), centre + QPointF(300, 0));
    app.Advance(0.6s);
    EXPECT_EQ(carousel.ItemOf(carousel.imageSequenceID[1]), shown);
    app.Advance(0.5s);
    EXPECT_FALSE(section(u"Noticias"_qs)) << "a swipe is no tap";

    // A short one steps nothing.
    app.Swipe(centre + QPointF(60, 0), centre - QPointF(60, 0));
    EXPECT_FALSE(*carousel.isSequenceMoving);
    app.Advance(0.5s);
    EXPECT_FALSE(section(u"Noticias"_qs));
}

TEST_F(Home, NothingMovesBehindAnOpenSectionAndAllMovesAgainOnReturn)
{
    // The banners slide each second, so that one is due soon after the return.
    Driver::Options quick = options();
    quick.settings << u"home.bannerSeconds=1"_qs;
    Driver app(quick);
    waitForHome(app);
    HomePopups* popups = home()->popups;
    BannerCarousel& carousel = home()->carousel;
    ASSERT_FALSE(popups->highlighted->isEmpty());
    ASSERT_GE(*carousel.count, 2);

    ASSERT_TRUE(home()->OpenModule(5));
    waitShown(app, "Noticias");
    app.Advance(0.6s);
    const double offsets[] = {*carousel.slot0.offsetX, *carousel.slot1.offsetX};
    int changes = 0;
    const auto counted = QObject::connect(popups, &HomePopups::badgeScaleChanged, [&changes] { ++changes; });
    app.Advance(3s);
    QObject::disconnect(counted);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(*popups->badgeScale, 1);
    EXPECT_FALSE(*carousel.isSequenceMoving);
    EXPECT_EQ(*carousel.slot0.offsetX, offsets[0]);
    EXPECT_EQ(*carousel.slot1.offsetX, offsets[1]);

    app.Back();
    waitGone(app, "Noticias");
    ASSERT_EQ(*home()->canvasAlpha, 1);
    ASSERT_TRUE(app.AdvanceUntil([popups] { return *popups->badgeScale < 0.9; }, 2s));
    ASSERT_TRUE(app.AdvanceUntil([&carousel] { return *carousel.isSequenceMoving; }, 2s));
}

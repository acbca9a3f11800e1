/*
 * Runs the news section against a test server and checks three sides of it: the requests sent, the
 * state of NoticiasFeed and what the screen shows. A test usually calls open(), then read() to
 * open an item by its title and step() to move to its neighbours. Faults are set on the server by
 * path and strike the requests that follow, so they are placed just before the action they should
 * hit. The tests rely on the seeded news, whose first page runs from id 148 down to 127 in steps
 * of three.
 */
#include "NewsHome.h"
#include "NewsRows.h"

#include "core/ui/GenericLoading.h"
#include "core/ui/PinchableScrollRect.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "news/noticias/NoticiasManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace {

// These paths serve both to place faults and to pick out the recorded requests.
const QString List = QStringLiteral("noticia/get_lista_noticias_v2.php");
const QString Detail = QStringLiteral("noticia/get_noticia_con_id_app.php");
const QString Seen = QStringLiteral("noticia/post_visto_noticia.php");

// Returns the bodies in the order of the recorded requests. Comparing the whole list therefore
// also proves that no further request went to that path.
QStringList Bodies(Driver& app, const QString& path)
{
    QStringList bodies;
    for (const auto& request : app.server().all(path))
        bodies << QString::fromUtf8(request.body);
    return bodies;
}

class News : public testing::Test {
protected:
    static void SetUpTestSuite() { qmlRegisterType<NewsHome>("NewsTests", 1, 0, "NewsHome"); }

    // Tests that loop over cases call this by hand before each pass, since the framework runs it
    // only once per test.
    void SetUp() override
    {
        Device::UseTestForms();
        NewsHome::calls.clear();
        // Removes a banner start that an earlier test may have left pending, which would otherwise
        // open an item in the next section.
        NoticiaStart::Take();
    }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}};
        return options;
    }

    static NewsHome* home() { return qobject_cast<NewsHome*>(Scenes::Instance()->Root("Login")); }
    static NoticiasManager* section() { return qobject_cast<NoticiasManager*>(Scenes::Instance()->Root("Noticias")); }
    // Goes through section() without a check, so it may be called only while the section exists.
    static NoticiasFeed* feed() { return section()->Feed(); }

    /// Opens the section from the home screen and waits until it has slid in, or closed again.
    static void open(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        home()->Open("Noticias");
        // Ends on a recorded "close" too, so a section that fails to enter does not hold the test
        // until the timeout.
        app.AdvanceUntil([] { return (section() && !*section()->isStarting) || NewsHome::calls.contains("close"); });
        app.Advance(0.5s);
    }

    /// Scrolls the list to the end of what is loaded, or back to its top.
    static void scroll(Driver& app, bool down = true)
    {
        auto* list = section()->findChild<QQuickItem*>("noticias");
        ASSERT_TRUE(list);
        // Called by name because the list is a QML view without a C++ type here. Reaching the end
        // is also what makes the feed ask for its next page.
        QMetaObject::invokeMethod(list, down ? "positionViewAtEnd" : "positionViewAtBeginning");
        app.Advance(1s);
    }

    /// Scrolls by a real drag.
    static void swipe(Driver& app)
    {
        app.Swipe({540, 1700}, {540, 500});
        app.Advance(1.5s);
    }

    /// Taps a card by its title once it is on screen, and waits for the detail to be open.
    static void read(Driver& app, const QString& title)
    {
        ASSERT_TRUE(app.WaitFor(title, 5s));
        // A row takes no tap until its picture is in, so tapping as soon as the title shows could
        // be lost.
        WaitForPicture(app, feed(), title);
        app.Tap(title);
        ASSERT_TRUE(app.AdvanceUntil([] { return *feed()->isNoticiaOpen && !*feed()->isNoticiaAnimating; }, 5s));
        app.Advance(0.3s);
    }

    // Only the sign of step counts: each call moves by one item. The wait covers both the change
    // of item and the loading of its detail, as either may end last.
    static void step(Driver& app, int step)
    {
        app.Tap(step > 0 ? "Siguiente" : "Anterior");
        app.AdvanceUntil([] { return !*feed()->isNoticiaOpenChanging && !*feed()->isLoadingDetalle; }, 5s);
        app.Advance(0.6s);
    }

    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }

    /// Taps the first link of the open item's body.
    static void tapLink(Driver& app)
    {
        auto* body = section()->findChild<QQuickItem*>("cuerpo");
        ASSERT_TRUE(body);
        // Probes the body on a grid of 30 by 20 pixels, since the place of a link depends on how
        // the text wraps. The point found is in the body's coordinates and is mapped to the
        // section for the tap.
        for (int y = 10; y < body->height(); y += 20)
            for (int x = 10; x < body->width(); x += 30) {
                QString link;
                QMetaObject::invokeMethod(body, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y));
                if (!link.isEmpty()) {
                    app.TapAt(body->mapToItem(section(), QPointF(x, y)));
                    return;
                }
            }
        FAIL() << "no link in the body";
    }
};

} // namespace

TEST_F(News, TheListPagesByEightOnTheLastIdToItsEnd)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(section());
    EXPECT_EQ(section()->x(), 0);
    EXPECT_TRUE(app.WaitFor("Rajo Norte cumple un año sin accidentes en ruta", 3s));
    app.Advance(1s);
    app.Snap("lista", "news");

    // Swipes until the feed reports the end, with a cap of 20 so that a feed that never ends fails
    // the checks instead of hanging.
    for (int i = 0; i < 20 && !*feed()->stopCargaNoticias; ++i)
        swipe(app);
    // Swiping on at the end must send nothing more, which the exact list of requests below would
    // reveal.
    for (int i = 0; i < 6; ++i)
        swipe(app);
    app.Snap("lista-final", "news");

    // Each page is asked for by the last id of the one before: 0, then 127, then 103. The pages
    // bring 8, 8 and 4 rows, and the short third one ends the list at 20.
    EXPECT_EQ(
        Bodies(app, List),
        (QStringList{"is_test=0&uid=0&limite=8&id_usuario=1&tipo=1", "is_test=0&uid=127&limite=8&id_usuario=1&tipo=1",
                     "is_test=0&uid=103&limite=8&id_usuario=1&tipo=1"}));
    EXPECT_EQ(feed()->lista.Count(), 20);
    EXPECT_TRUE(app.Shows("Inauguramos el nuevo gimnasio del campamento"));
    // Colour slots follow the order in which rows were first shown.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(feed()->lista.At(i).interval, i % 3) << i;
}

TEST_F(News, OpeningARowPostsTheSeenMarkAndRefreshesTheBadges)
{
    Driver app(options());
    open(app);
    EXPECT_TRUE(feed()->lista.data(feed()->lista.index(0), NoticiasLista::IsNew).toBool());
    read(app, "Rajo Norte cumple un año sin accidentes en ruta");
    EXPECT_EQ(Bodies(app, Detail), QStringList{"id=148&tipo_texto=2"});
    EXPECT_EQ(Bodies(app, Seen), QStringList{"is_test=0&id_noticia=148&id_usuario=1"});
    EXPECT_TRUE(NewsHome::calls.contains("seen"));
    EXPECT_FALSE(feed()->lista.data(feed()->lista.index(0), NoticiasLista::IsNew).toBool());
    // Read from the server's database, so it shows that the mark was stored and not merely sent.
    EXPECT_EQ(app.server().db().scalar("SELECT total FROM noticias_sin_ver WHERE id_usuario = 1").toInt(), 3);
    ASSERT_FALSE(TestDevice::analytics()->events.isEmpty());
    EXPECT_EQ(TestDevice::analytics()->events.last()["name"].toString(), "Noticias - ");
    EXPECT_FALSE(loadingShown());

    // The first back closes the item and the second the section.
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*feed()->isNoticiaOpen);
    app.Back();
    app.Advance(0.6s);
    EXPECT_TRUE(NewsHome::calls.contains("close"));
}

// Walks through the seeded items by stepping, so each block depends on the item that the step
// before it reached.
TEST_F(News, EveryFormatShowsItsLayout)
{
    Driver app(options());
    open(app);
    read(app, "Rajo Norte cumple un año sin accidentes en ruta");
    app.Snap("formato-1-texto", "news");
    EXPECT_TRUE(*feed()->bodyVisible);
    EXPECT_FALSE(*feed()->autorVisible);
    // A height of 0 means that the picture's place is not used.
    EXPECT_EQ(*feed()->height2, 0);

    step(app, 1); // the reporter's note, with its author and two pictures
    EXPECT_EQ(*feed()->currentFormato, 2);
    EXPECT_TRUE(*feed()->isReportero);
    EXPECT_TRUE(*feed()->autorVisible);
    EXPECT_FALSE(feed()->autorNombre->isEmpty());
    EXPECT_FALSE(feed()->autorFoto->isNull());
    EXPECT_GT(*feed()->height2, 0);
    EXPECT_GT(*feed()->height3, 0);
    app.Snap("formato-2-reportero", "news");

    step(app, 1); // one full picture, which opens the viewer
    EXPECT_EQ(*feed()->currentFormato, 3);
    EXPECT_FALSE(*feed()->bodyVisible);
    // The picture is scaled from 1080 wide to 996, so 600 becomes about 553.33.
    EXPECT_NEAR(*feed()->fullHeight, 600 / (1080 / 996.0), 0.01);
    app.Snap("formato-3-imagen", "news");
    app.Tap("Ampliar imagen");
    app.Advance(0.7s);
    EXPECT_TRUE(feed()->picViewer.GetActiveState());
    app.Snap("visor", "news");
    // Two fingers spread far apart zoom in, up to ten times; the next picture starts at its normal size again.
    auto* pinch = section()->findChild<PinchableScrollRect*>("visor");
    ASSERT_TRUE(pinch);
    // The fingers go from 80 to 1000 pixels apart, a factor of 12.5, which goes past the limit and
    // must be held at ten.
    pinch->Touches({{500, 900}, {580, 900}});
    app.Advance(0.1s);
    pinch->Touches({{40, 900}, {1040, 900}});
    app.Advance(1s);
    EXPECT_GT(*pinch->scale, 5);
    EXPECT_LE(*pinch->scale, 10.001);
    // An empty list lifts the fingers, which ends the pinch before the back key is pressed.
    pinch->Touches({});
    app.Back();
    app.Advance(0.7s);
    EXPECT_FALSE(feed()->picViewer.GetActiveState());
    EXPECT_TRUE(*feed()->isNoticiaOpen);
    app.Tap("Ampliar imagen");
    app.Advance(1.5s);
    EXPECT_NEAR(*pinch->scale, 1, 0.01);
    app.Back();
    app.Advance(0.7s);

    step(app, 1); // the video, in the web view, which turns with the device
    EXPECT_EQ(*feed()->currentFormato, 5);
    app.Advance(1.5s);
    EXPECT_TRUE(*feed()->hasWebView);
    // Cutting the base address before "/qn/" leaves the root of the server, under which the media
    // lie.
    EXPECT_EQ(TestDevice::webView()->loaded.last().toString(),
              app.server().baseUrl().toString().section("/qn/", 0, 0) + "/media/news/video-rajo.html");
    EXPECT_TRUE(*Device::orientation()->rotationAllowed);
    app.Snap("formato-5-video", "news");
    // Counted before the turns: rotating must change only the orientation id, as loading the page
    // again would restart the video.
    const qsizetype loads = TestDevice::webView()->loaded.size();
    TestDevice::orientation()->deviceWay = Orientation::Landscape;
    app.Advance(0.1s);
    EXPECT_EQ(*feed()->videoOrientationID, 1);
    TestDevice::orientation()->deviceWay = Orientation::Portrait;
    app.Advance(0.1s);
    EXPECT_EQ(*feed()->videoOrientationID, 0);
    EXPECT_EQ(TestDevice::webView()->loaded.size(), loads);

    step(app, 1); // text and pictures; stepping on closes the video and turns the screen back
    EXPECT_FALSE(*feed()->hasWebView);
    EXPECT_FALSE(*Device::orientation()->rotationAllowed);
    EXPECT_EQ(*feed()->currentFormato, 4);
    EXPECT_GT(*feed()->height2, 0);
    app.Snap("formato-4-texto-imagenes", "news");

    step(app, 1); // text with only the third picture
    EXPECT_EQ(*feed()->height2, 0);
    EXPECT_GT(*feed()->height3, 0);

    step(app, 1); // a full picture with a link of its own opens the link instead
    EXPECT_EQ(*feed()->currentFormato, 3);
    app.Tap("Ampliar imagen");
    app.Advance(0.2s);
    EXPECT_FALSE(feed()->picViewer.GetActiveState());
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_TRUE(TestDevice::links()->opened.last().toString().endsWith("/media/comun/reglamento-interno.html"));

    // Items reached by stepping are marked seen on the server only.
    EXPECT_EQ(Bodies(app, Seen).size(), 7);
    EXPECT_TRUE(feed()->lista.data(feed()->lista.index(2), NoticiasLista::IsNew).toBool());
    EXPECT_EQ(TestDevice::analytics()->events.last()["parameter"].toObject()["name"].toString(), "Noticias");
    // From index 6 back to 5.
    step(app, -1);
    EXPECT_EQ(*feed()->currentNoticiaIndex, 5);
}

TEST_F(News, BodyLinksOpenTheBrowserOrAnotherModule)
{
    Driver app(options());
    open(app);
    read(app, "Rajo Norte cumple un año sin accidentes en ruta");
    tapLink(app);
    ASSERT_EQ(TestDevice::links()->opened.size(), 1);
    // The address keeps its letters: only font tags are rewritten.
    EXPECT_EQ(TestDevice::links()->opened[0].toString(), "https://www.talvora.cl/seguridad/fontana-rajo-norte");

    // Seven steps lead from row 0 to row 7, the last of the first page.
    for (int i = 0; i < 7; ++i)
        step(app, 1);
    EXPECT_EQ(*feed()->currentNoticia, 127);
    app.Snap("enlace-a-tv", "news");
    tapLink(app);
    // QStringList::contains compares whole entries, so this also proves that the shortcut came
    // without the "(ask)" ending.
    EXPECT_TRUE(NewsHome::calls.contains(R"(shortcut {"id_modulo":12,"id_item":"7"})"))
        << NewsHome::calls.join(u'|').toStdString();
}

TEST_F(News, TheBannerOpensTheSectionOnItsItemEvenBeyondTheFirstPage)
{
    const QImage banner(":/standin/news/media/turno.svg");
    ASSERT_FALSE(banner.isNull());
    // Has to come before the section opens, which picks the pending start up as it enters.
    NoticiasManager::SetNoticiaStart(115, 2, "Reconocimiento a la cuadrilla del mes", "2026-12-07T09:30:00.000Z",
                                     banner, false, 0, true);
    Driver app(options());
    open(app);
    ASSERT_TRUE(section());
    EXPECT_EQ(section()->x(), 0);
    EXPECT_TRUE(*feed()->isNoticiaOpen);
    // Item 115 lies beyond the first page, which ends at 127, so no loaded row matches it and the
    // index is -1.
    EXPECT_EQ(*feed()->currentNoticiaIndex, -1);
    // The day comes without a leading zero: 07 becomes "7".
    EXPECT_EQ(*feed()->dia, "7");
    EXPECT_EQ(*feed()->mes, "Dic");
    EXPECT_FALSE(feed()->IsPreselected());
    EXPECT_EQ(Bodies(app, Seen), QStringList{"is_test=0&id_noticia=115&id_usuario=1"});
    EXPECT_EQ(Bodies(app, Detail), QStringList{"id=115&tipo_texto=2"});
    app.Snap("banner", "news");

    // From -1 the next item is row 0, the newest.
    step(app, 1);
    EXPECT_EQ(*feed()->currentNoticiaIndex, 0);
    EXPECT_EQ(*feed()->currentNoticia, 148);
}

TEST_F(News, CleaningTheBodyKeepsAddressesAndMakesBlueLinks)
{
    struct Case {
        QString body;
        QString clean;
    };
    // Spans vanish, font colours become color tags, and anchors become blue links. The word "font"
    // inside an address or as plain text must stay, and so must the asterisks that stand in for
    // quotes in a module link.
    const QList<Case> cases{
        {R"(<span>Hola</span> <a href="https://talvora.cl/x">aquí</a>)",
         R"(Hola <color=#4A9FDC><link="https://talvora.cl/x">aquí</link></color>)"},
        {R"(<font color="#A64A17">Ojo</font>)", R"(<color="#A64A17">Ojo</color>)"},
        {R"(<a href="https://talvora.cl/fontana/font">font </a>)",
         R"(<color=#4A9FDC><link="https://talvora.cl/fontana/font">font </link></color>)"},
        {R"(<a href="{*id_modulo*:12,*id_item*:*7*}">TV</a>)",
         R"(<color=#4A9FDC><link="{*id_modulo*:12,*id_item*:*7*}">TV</link></color>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoticiasFeed::CleanBody(c.body), c.clean) << c.body.toStdString();

    // Pictures are scaled to a width of 996: 250 × 996 / 500 = 498. A width of 0 gives 0 instead
    // of a division by zero.
    EXPECT_DOUBLE_EQ(NoticiasFeed::FittedHeight({500, 250}), 498);
    EXPECT_DOUBLE_EQ(NoticiasFeed::FittedHeight({996, 300}), 300);
    EXPECT_DOUBLE_EQ(NoticiasFeed::FittedHeight({0, 300}), 0);
}

TEST_F(News, AFollowingPageAskedByScrollingLeavesTheOpenItemAlone)
{
    Driver app(options());
    open(app);
    // Placed after open(), so that the delay falls on the second page and not on the first.
    app.server().fault(List, StandIn::Fault::Late(3s).once());
    for (int i = 0; i < 6 && app.server().all(List).size() < 2; ++i)
        scroll(app);
    ASSERT_EQ(app.server().all(List).size(), 2);
    WaitForPicture(app, feed(), 2);
    // Opens row 2 while the page is still on its way.
    feed()->SetNoticia(2);
    // Outlasts the delay of three seconds, so the page arrives while the item is open.
    app.Advance(4s);
    EXPECT_EQ(feed()->lista.Count(), 16);
    EXPECT_EQ(*feed()->currentNoticiaIndex, 2);
    EXPECT_EQ(*feed()->currentNoticia, 142);
    EXPECT_FALSE(loadingShown());
}

TEST_F(News, AFailedFollowingPageIsAskedForAgainByTheNextScroll)
{
    Driver app(options());
    open(app);
    // Fails one request only, so that the repeated one can succeed.
    app.server().fault(List, StandIn::Fault::ServerError().once());
    for (int i = 0; i < 4 && app.server().all(List).size() < 2; ++i)
        scroll(app);
    EXPECT_TRUE(app.WaitFor(NoticiasFeed::ProblemText, 2s));
    app.Advance(4s);
    // The list has to leave its end and come back to it, as it is the arrival there that asks for
    // a page.
    scroll(app, false);
    scroll(app, false);
    scroll(app);
    scroll(app);
    const QString second = QStringLiteral("is_test=0&uid=127&limite=8&id_usuario=1&tipo=1");
    // The same last id twice: a failed page does not move the paging on.
    EXPECT_EQ(Bodies(app, List).count(second), 2);
    // Not an exact 16, because the last scroll may already have brought the third page.
    EXPECT_GE(feed()->lista.Count(), 16);
}

TEST_F(News, NextPastTheLastItemThatBringsNothingShowsTheCurrentItemAgain)
{
    struct Case {
        const char* name;
        std::optional<StandIn::Fault> fault;
    };
    const std::vector<Case> cases{{"the service has no more", std::nullopt},
                                  {"the page fails", StandIn::Fault::ServerError().once()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Driver app(options());
        // The seen marks refer to the news by id, so they go first. Eight items are left, 148 to
        // 127, exactly one full page.
        app.server().db().exec("DELETE FROM noticias_vistos WHERE id_noticia < 127");
        app.server().db().exec("DELETE FROM noticias WHERE tipo = 1 AND id < 127");
        open(app);
        // Stepping, unlike scrolling, asks for no page: the list has not ended when the last item opens.
        read(app, "Rajo Norte cumple un año sin accidentes en ruta");
        for (int i = 0; i < 7; ++i)
            step(app, 1);
        ASSERT_EQ(*feed()->currentNoticiaIndex, 7);
        // A full page does not tell the feed that nothing follows, so the next tap still has to
        // ask.
        ASSERT_FALSE(*feed()->stopCargaNoticias);
        const qsizetype asked = app.server().all(List).size();
        if (c.fault)
            app.server().fault(List, *c.fault);
        app.Tap("Siguiente");
        app.Advance(2s);
        // Exactly one more request: an empty or failed page must not be asked for again by itself.
        EXPECT_EQ(app.server().all(List).size(), asked + 1);
        EXPECT_EQ(*feed()->currentNoticiaIndex, 7);
        EXPECT_FALSE(*feed()->isNoticiaOpenChanging);
        // The content fades out for the change of item and must be fully visible again when no new
        // item comes.
        EXPECT_DOUBLE_EQ(*feed()->noticiaContentCanvas.alpha, 1);
        EXPECT_FALSE(loadingShown());
        app.Back();
        app.Advance(0.6s);
        EXPECT_FALSE(*feed()->isNoticiaOpen);
    }
}

TEST_F(News, AFailedBannerEntryLeavesNothingBehind)
{
    struct Case {
        const char* name;
        QString path;
        StandIn::Fault fault;
    };
    const std::vector<Case> cases{{"detail fails", Detail, StandIn::Fault::ServerError()},
                                  {"first page unreadable", List, StandIn::Fault::Garbage()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        NoticiasManager::SetNoticiaStart(136, 4, "Nuevos buses para el cambio de turno", "2026-12-21T08:00:00.000Z",
                                         QImage(), true, 0, true);
        Driver app(options());
        app.server().fault(c.path, c.fault);
        open(app);
        app.Advance(1s);
        EXPECT_TRUE(NewsHome::calls.contains("error"));
        EXPECT_FALSE(loadingShown());
        EXPECT_FALSE(NoticiaStart::IsPending());
        // From here on section() is null, so feed() must not be used.
        EXPECT_EQ(Scenes::Instance()->Root("Noticias"), nullptr);
    }
}

TEST_F(News, EveryWayOutOfAVideoRemovesTheWebViewAndTurnsTheScreenBack)
{
    NoticiasManager::SetNoticiaStart(139, 5, "Video: un turno en Rajo Norte", "2026-12-23T08:00:00.000Z", QImage(),
                                     false, 0, true);
    {
        SCOPED_TRACE("closed before its delayed opening");
        Driver app(options());
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        home()->Open("Noticias");
        // Goes on as soon as the entrance ends, without the extra half second of open(), so that
        // the back key comes before the video's delayed opening.
        ASSERT_TRUE(app.AdvanceUntil([] { return section() && !*section()->isStarting; }));
        app.Back();
        // Long enough for the delayed opening to run, had closing not cancelled it.
        app.Advance(2s);
        EXPECT_FALSE(*feed()->isNoticiaOpen);
        EXPECT_FALSE(*feed()->hasWebView);
        EXPECT_FALSE(*Device::orientation()->rotationAllowed);
    }
    // Set again, because the section above used up the first start.
    NoticiasManager::SetNoticiaStart(139, 5, "Video: un turno en Rajo Norte", "2026-12-23T08:00:00.000Z", QImage(),
                                     false, 0, true);
    {
        SCOPED_TRACE("left for another module");
        Driver app(options());
        open(app);
        app.Advance(1.5s);
        ASSERT_TRUE(*feed()->hasWebView);
        ASSERT_TRUE(*Device::orientation()->rotationAllowed);
        section()->ExitSection(true, true);
        // Read before any time passes: the screen has to be released within ExitSection itself and
        // not when the scene goes.
        EXPECT_FALSE(*Device::orientation()->rotationAllowed);
        app.Advance(1s);
        EXPECT_EQ(Scenes::Instance()->Root("Noticias"), nullptr);
    }
}

TEST_F(News, DataThatDoesNotFitCrashesNothing)
{
    {
        SCOPED_TRACE("no news at all");
        Driver app(options());
        app.server().db().exec("DELETE FROM noticias_vistos");
        app.server().db().exec("DELETE FROM noticias WHERE tipo = 1");
        open(app);
        EXPECT_EQ(section()->x(), 0);
        EXPECT_TRUE(app.Shows("Aún no hay noticias"));
        app.Snap("sin-noticias", "news");
    }
    {
        SCOPED_TRACE("a date that cannot be read, and an item gone before it opens");
        Driver app(options());
        // The word "ayer" is no date. The row must still load, with an invalid date and an empty
        // day.
        app.server().db().exec("UPDATE noticias SET fecha = 'ayer' WHERE id = 148");
        open(app);
        EXPECT_FALSE(feed()->lista.At(0).fechaConvert.isValid());
        EXPECT_TRUE(feed()->lista.data(feed()->lista.index(0), NoticiasLista::Dia).toString().isEmpty());
        // Deleted after the list has loaded, so the row can still be tapped while its detail is
        // gone from the server.
        app.server().db().exec("DELETE FROM noticias_vistos WHERE id_noticia = 145");
        app.server().db().exec("DELETE FROM noticias WHERE id = 145");
        ASSERT_TRUE(app.WaitFor("Comienza la fase 4 del rajo: conozca los nuevos accesos", 3s));
        WaitForPicture(app, feed(), u"Comienza la fase 4 del rajo: conozca los nuevos accesos"_qs);
        // Tapped directly because read() would assert that the item opens, which must not happen
        // here.
        app.Tap("Comienza la fase 4 del rajo: conozca los nuevos accesos");
        app.Advance(1s);
        EXPECT_FALSE(*feed()->isNoticiaOpen);
        EXPECT_FALSE(loadingShown());
        EXPECT_TRUE(app.Shows(NoticiasFeed::ProblemText));
    }
}

TEST_F(News, NextWaitsForAPageAlreadyInFlightAndThenOpensIt)
{
    Driver app(options());
    open(app);
    read(app, "Rajo Norte cumple un año sin accidentes en ruta");
    for (int i = 0; i < 7; ++i)
        step(app, 1);
    ASSERT_EQ(*feed()->currentNoticiaIndex, 7);
    app.server().fault(List, StandIn::Fault::Late(3s).once());
    scroll(app); // the list under the detail reaches its end and asks for the next page
    ASSERT_EQ(app.server().all(List).size(), 2);
    app.Tap("Siguiente");
    // Shorter than what is left of the three seconds, so the page is still on its way when the
    // cover is checked.
    app.Advance(0.7s);
    EXPECT_TRUE(loadingShown());
    EXPECT_TRUE(*feed()->isNoticiaOpenChanging);
    ASSERT_TRUE(app.AdvanceUntil([] { return *feed()->currentNoticiaIndex == 8 && !*feed()->isLoadingDetalle; }, 5s));
    app.Advance(0.6s);
    // Row 8 is the first of the second page: 124 follows 127.
    EXPECT_EQ(*feed()->currentNoticia, 124);
    // Still two requests: the tap waited for the page in flight instead of asking for it a second
    // time.
    EXPECT_EQ(app.server().all(List).size(), 2);
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(*feed()->isNoticiaOpenChanging);
}

TEST_F(News, ARowWhosePictureFailedWaitsUntilItIsShownAgain)
{
    Driver app(options());
    // Set before the section opens, as the first row asks for its picture as soon as it shows.
    app.server().fault("/media/news/ruta.png", StandIn::Fault::ServerError().once());
    open(app);
    app.Advance(1s);
    EXPECT_FALSE(feed()->lista.data(feed()->lista.index(0), NoticiasLista::HasPicture).toBool());
    app.Snap("imagen-pendiente", "news");
    // Tapped by position, on the card whose picture is still pending. No request for a detail may
    // follow.
    app.TapAt({540, 500});
    app.Advance(0.5s);
    EXPECT_TRUE(Bodies(app, Detail).isEmpty());

    // Scrolling away and back shows the row anew, which is what asks for the picture a second
    // time.
    scroll(app);
    scroll(app, false);
    EXPECT_TRUE(app.WaitFor("Rajo Norte cumple un año sin accidentes en ruta", 3s));
    EXPECT_TRUE(feed()->lista.data(feed()->lista.index(0), NoticiasLista::HasPicture).toBool());
    EXPECT_EQ(app.server().all("/media/news/ruta.png").size(), 2);
}

#include "HomeJourney.h"
#include "NewsRows.h"

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "news/noticias/NoticiasManager.h"
#include "news/tv/TVManager.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"

#include <QQmlEngine>
#include <QQuickItem>

using StandIn::Fault;

namespace {

// The same path serves to look up the requests received and to choose which request a fault
// applies to.
const QString Search = QStringLiteral("videos/buscar_videos.php");
const QString ByCategory = QStringLiteral("videos/buscar_video_cat.php");

// Keeps the list's order, so a comparison checks sorting and length as well as content.
QStringList Titles(TVVideoList* list)
{
    QStringList titles;
    for (int i = 0; i < list->Count(); ++i)
        titles << list->At(i)->nombre;
    return titles;
}

class Tv : public HomeJourney {
protected:
    // Null while no TV scene is loaded, which the tests use as the sign that the channel has
    // closed. Calls that dereference it must come after the channel is open.
    static TVManager* tv() { return qobject_cast<TVManager*>(Scenes::Instance()->Root("TV")); }

    /// Opens the channel, with the deep-link item that the home holds, and waits until it has slid in.
    static void open(Driver& app, int module = 0, const QString& item = u"-1"_qs)
    {
        // The shortcut fields live on the home, so it has to exist before they can be set.
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        home()->shortcutModule = module;
        home()->shortcutItem = item;
        // Waiting for isStarting to drop means the link has been dealt with by the time this
        // returns; the 0.6 s after it covers the slide.
        OpenScene(app, u"TV"_qs, [] { return tv() && !*tv()->isStarting; });
        app.Advance(0.6s);
    }

    /// The back key closes the video, which takes the web view and the rotation with it, then the channel.
    static void leaveVideoThenChannel(Driver& app)
    {
        // The first Back closes only the video. Its three effects are checked before the second
        // Back, because tv() becomes null once the channel is gone.
        app.Back();
        app.Advance(0.6s);
        EXPECT_FALSE(*tv()->isVideo);
        EXPECT_FALSE(*tv()->hasWebView);
        EXPECT_FALSE(*Device::orientation()->rotationAllowed);
        app.Back();
        EXPECT_TRUE(app.AdvanceUntil([] { return !tv(); }, 3s));
    }

    // Both flags are needed: the web view must be there and the opening must be over, since Back
    // during the opening does not close the video.
    static void waitVideo(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return *tv()->hasWebView && !*tv()->isOpeningVideo; }, 5s));
        app.Advance(1.5s);
    }
};

} // namespace

TEST_F(Tv, TheChannelShowsItsTilesAndPlaysAVideoThatTurnsWithTheDevice)
{
    Driver app(options());
    open(app);
    EXPECT_EQ(*tv()->destacadoTitulo, "Un turno en Rajo Norte");
    // Six come back, ordered by views; four tiles show them.
    EXPECT_EQ(Titles(tv()->MasVistos()),
              QStringList({"Charla de seguridad: trabajo en altura", "Brigada de emergencia: rescate vehicular",
                           "Nuevos buses para el cambio de turno", "Cuidemos el agua en la faena"}));
    app.Snap("inicio", "tv");

    app.Tap("Brigada de emergencia: rescate vehicular");
    waitVideo(app);
    // Opening a video reports it as seen by its id; 7 is also the id that the deep-link tests use
    // for this title.
    EXPECT_EQ(app.server().last("videos/insert_visto.php").body, "id_video=7");
    ASSERT_FALSE(TestDevice::analytics()->events.isEmpty());
    EXPECT_TRUE(app.Shows("La brigada de Talvora muestra el ejercicio con el que ganó la competencia regional."));
    EXPECT_TRUE(*Device::orientation()->rotationAllowed);
    EXPECT_EQ(*tv()->videoOrientationID, 0);
    app.Snap("video", "tv");

    // The one web view moves between the two areas: the video plays on where it was.
    const qsizetype loads = TestDevice::webView()->loaded.size();
    // Setting deviceWay stands for turning the phone. The manager follows with videoOrientationID,
    // 1 for landscape and 0 for portrait.
    TestDevice::orientation()->deviceWay = Orientation::Landscape;
    app.Advance(0.5s);
    EXPECT_EQ(*tv()->videoOrientationID, 1);
    app.Snap("video-horizontal", "tv");
    TestDevice::orientation()->deviceWay = Orientation::Portrait;
    app.Advance(0.5s);
    EXPECT_EQ(*tv()->videoOrientationID, 0);
    // An unchanged count after two turns shows that the page was never loaded again, so playback
    // was not restarted.
    EXPECT_EQ(TestDevice::webView()->loaded.size(), loads);

    leaveVideoThenChannel(app);
}

TEST_F(Tv, CategoriesWithTheirOwnIdsListTheirVideosAndSearchWithinThem)
{
    Driver app(options());
    open(app);
    app.Tap("Categorías");
    app.Advance(0.6s);
    EXPECT_TRUE(*tv()->Categorias()->isCategoriaListEnabled);
    app.Snap("categorias", "tv");

    // The fourth button is category 21: its id, not its place, goes to the service.
    app.Tap("Bienestar");
    app.Advance(0.8s);
    EXPECT_EQ(app.server().last(ByCategory).rawQuery, "id_categoria=21");
    EXPECT_EQ(*tv()->Categorias()->categoriaText, "Bienestar");
    EXPECT_FALSE(*tv()->Categorias()->isCategoriaListEnabled);
    EXPECT_TRUE(*tv()->isSearch);
    EXPECT_EQ(Titles(tv()->Busqueda()),
              QStringList({"Cuidemos el agua en la faena", "Así funciona la planta solar del campamento"}));
    // A tile's title is read whole, not cut short.
    QQuickItem* longTitle = nullptr;
    // The same text can belong to several items, so matches are tried one by one until one has a
    // "truncated" property, as a Qt Quick Text does. Running out of matches fails the assertion,
    // which also ends the loop.
    for (int nth = 0; !longTitle; ++nth) {
        QQuickItem* found = app.Find(u"Así funciona la planta solar del campamento"_qs, nth);
        ASSERT_NE(found, nullptr);
        if (found->metaObject()->indexOfProperty("truncated") >= 0)
            longTitle = found;
    }
    EXPECT_FALSE(longTitle->property("truncated").toBool());
    app.Snap("categoria", "tv");

    tv()->SetSearch(u"agua"_qs);
    app.Advance(0.5s);
    // The chosen category stays in force: the search carries id 21 together with the text.
    EXPECT_EQ(app.server().last(Search).rawQuery, "id_categoria=21&texto=agua");
    EXPECT_EQ(Titles(tv()->Busqueda()), QStringList({"Cuidemos el agua en la faena"}));
    EXPECT_TRUE(*tv()->canClear);
    // With a category chosen, clearing asks for that category's list again. That makes two
    // ByCategory requests in all: one from the tap on "Bienestar", one from here.
    app.Tap("Borrar búsqueda");
    app.Advance(0.5s);
    EXPECT_FALSE(*tv()->canClear);
    EXPECT_EQ(app.server().all(ByCategory).size(), 2);

    // The category button now carries the chosen name, so it is found by "Bienestar" and no longer
    // by "Categorías".
    app.Tap("Bienestar");
    app.Advance(0.6s);
    app.Tap("Inicio");
    app.Advance(0.8s);
    EXPECT_EQ(*tv()->Categorias()->categoriaText, "Categorías");
    EXPECT_FALSE(*tv()->isSearch);
    // The back key leaves from the search panel too.
    tv()->SetSearch(u"bus"_qs);
    app.Advance(0.5s);
    // Without this check, a search that never opened would let the Back below pass from the start
    // tiles and prove nothing about the search panel.
    ASSERT_TRUE(*tv()->isSearch);
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return !tv(); }, 3s));
}

TEST_F(Tv, ASearchSendsTheWholeTextAndShowsOnlyTheLatestReply)
{
    Driver app(options());
    open(app);
    tv()->SetSearch(u"turno & noche"_qs);
    app.Advance(0.5s);
    // The raw query is compared so that the encoding shows: an unescaped "&" would end the texto
    // parameter after "turno ". With no category, id_categoria is sent empty.
    EXPECT_EQ(app.server().last(Search).rawQuery, "id_categoria=&texto=turno%20%26%20noche");

    // The first search answers late: by then the second one is on show and stays.
    app.server().fault(Search, Fault::Late(1s));
    tv()->SetSearch(u"casco"_qs);
    // The short pause lets the "casco" request leave under the one-second delay before the next
    // line lifts it for "buses".
    app.Advance(0.1s);
    app.server().fault(Search, Fault::Late(0s));
    tv()->SetSearch(u"buses"_qs);
    // "buses" is answered almost at once and "casco" about a second after it was sent, so two
    // seconds run past both and a late overwrite would show.
    app.Advance(2s);
    EXPECT_EQ(Titles(tv()->Busqueda()), QStringList({"Nuevos buses para el cambio de turno"}));
    app.Snap("busqueda", "tv");

    // Clearing without a category goes back to the tiles without a request.
    const auto searches = app.server().all(Search).size();
    tv()->ClearSearch();
    app.Advance(0.3s);
    EXPECT_FALSE(*tv()->isSearch);
    EXPECT_EQ(app.server().all(Search).size(), searches);
}

TEST_F(Tv, ADeepLinkPlaysItsVideoOnlyWhenItNamesTheChannelAndIsClearedWhateverHappens)
{
    struct Case {
        const char* name;
        int module;
        const char* item;
        bool plays;
    };
    // Module 12 is the channel's own. Item "7" plays with 12 but not with 5, and "-1" and an empty
    // string both count as no item.
    for (const Case& c : {Case{"the channel's video", 12, "7", true}, Case{"no item", 12, "-1", false},
                          Case{"an empty item", 12, "", false}, Case{"another module's item", 5, "7", false},
                          Case{"a video the service does not know", 12, "999", false}}) {
        SCOPED_TRACE(c.name);
        // The call record is static and outlives each Driver, so every case starts by emptying it.
        NewsHome::calls.clear();
        Driver app(options());
        open(app, c.module, QString::fromLatin1(c.item));
        // A failed ASSERT inside open() returns only from open(), so the channel is checked again
        // here before it is dereferenced.
        ASSERT_TRUE(tv());
        EXPECT_FALSE(*tv()->isStarting);
        // The item is back to "-1" in every case, played or not, so opening the channel again
        // would not find the old link.
        EXPECT_EQ(*home()->shortcutItem, "-1");
        if (c.plays) {
            waitVideo(app);
            EXPECT_EQ(*tv()->videoTitle, "Brigada de emergencia: rescate vehicular");
            EXPECT_EQ(app.server().last("videos/get_video_by_id.php").rawQuery, "id_video=7");
        } else {
            // Longer than the second a linked video takes to add its web view, so a video that
            // started late would still be caught.
            app.Advance(1.5s);
            EXPECT_FALSE(*tv()->isVideo);
        }
    }
}

TEST_F(Tv, ClosingAVideoBeforeItsDelayedStepsEndsThemAndLeavesPortrait)
{
    Driver app(options());
    open(app, 12, u"7"_qs);
    // The linked video opens at once and adds its web view a second later; leaving first cancels that.
    ASSERT_TRUE(*tv()->isVideo);
    // open() has advanced only 0.6 s since the start ended, so the web view's one-second step is
    // still pending when the panels are closed.
    tv()->ForceCloseAllPanels();
    app.Advance(2s);
    EXPECT_FALSE(*tv()->hasWebView);
    EXPECT_FALSE(*Device::orientation()->rotationAllowed);
}

TEST_F(Tv, TheBackKeyWhileTheVideoPanelOpensLeavesItUsable)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the linked video's second" : "the panel's slide");
        NewsHome::calls.clear();
        Driver app(options());
        if (linked) {
            // Repeats the steps of open() without its final 0.6 s, so that Back arrives early in
            // the linked video's opening second.
            ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
            home()->shortcutModule = 12;
            home()->shortcutItem = u"7"_qs;
            OpenScene(app, u"TV"_qs, [] { return tv() && !*tv()->isStarting; });
        } else {
            open(app);
            app.Tap("Brigada de emergencia: rescate vehicular");
            // Stops partway through the slide; the check of isOpeningVideo below confirms that
            // Back really lands inside it.
            app.Advance(0.2s);
        }
        ASSERT_TRUE(*tv()->isOpeningVideo);
        app.Back();
        // The Back pressed during the opening is ignored: the video still gets its web view and
        // rotation, and the usual two Backs then leave.
        waitVideo(app);
        EXPECT_TRUE(*Device::orientation()->rotationAllowed);
        leaveVideoThenChannel(app);
    }
}

TEST_F(Tv, AnEmptyFeaturedListClosesTheChannelWithTheHomeError)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    // Set before the channel opens, because the featured list is requested while it starts.
    app.server().fault("videos/get_dest_videos.php", Fault::Empty());
    open(app);
    EXPECT_TRUE(NewsHome::calls.contains("error"));
    EXPECT_TRUE(app.AdvanceUntil([] { return !tv(); }, 3s));
}

TEST_F(Tv, ALinkInANewsBodyOpensTheChannelOnItsVideo)
{
    // The real home, without a signed-in user: the packaged test profile's modules.
    ProfileManager::Clear();
    // The shortcut is reached through static calls and can outlast a test, so it is reset before
    // the real home is built.
    MainScreen::ResetShortcut();
    // The stand-in home of the other journeys records deep links; the real one follows them.
    MainManager::shortcutHandler = &MainScreen::SetSectionShortcut;
    Driver app(RealHomeOptions());
    ArriveHome(app);
    ASSERT_TRUE(app.WaitFor("Noticias", 10s));
    app.Tap("Noticias");
    ASSERT_TRUE(app.AdvanceUntil(
        [] { return NoticiasManager::GetInstance() && !*NoticiasManager::GetInstance()->isStarting; }));
    auto* list = Scenes::Instance()->Root("Noticias")->findChild<QQuickItem*>("noticias");
    ASSERT_TRUE(list);
    // Puts row 7 at the top of the view (mode 0 is Beginning in Qt Quick's views), so that its
    // delegate exists and its picture can load.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 7), Q_ARG(int, 0));
    app.Advance(1.5s);
    WaitForPicture(app, NoticiasManager::GetInstance()->Feed(), 7);
    NoticiasManager::GetInstance()->Feed()->SetNoticia(7);
    ASSERT_TRUE(app.AdvanceUntil([] { return *NoticiasManager::GetInstance()->Feed()->isNoticiaOpen; }, 5s));
    app.Advance(1.5s);
    EXPECT_TRUE(NoticiasManager::GetInstance()->Feed()->titulo->contains(u"Semana de la seguridad"_qs));
    auto* body = Scenes::Instance()->Root("Noticias")->findChild<QQuickItem*>("cuerpo");
    ASSERT_TRUE(body);
    bool tapped = false;
    // Looks for the link by probing a grid, at (10, 10), (40, 10), (70, 10) and so on, then 20
    // lower, because its place depends on how the text wraps. The flag in both conditions stops
    // the scan after one tap.
    for (int y = 10; y < body->height() && !tapped; y += 20)
        for (int x = 10; x < body->width() && !tapped; x += 30) {
            QString link;
            QMetaObject::invokeMethod(body, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (!link.isEmpty()) {
                // The probe point is in the body's coordinates and has to be mapped to the scene
                // root's for the tap.
                app.TapAt(body->mapToItem(Scenes::Instance()->Root("Noticias"), QPointF(x, y)));
                tapped = true;
            }
        }
    ASSERT_TRUE(tapped);
    ASSERT_TRUE(app.AdvanceUntil([] { return tv() && *tv()->hasWebView; }, 15s));
    app.Advance(1.5s);
    EXPECT_EQ(*tv()->videoTitle, "Brigada de emergencia: rescate vehicular");
    // Following the link replaces the news scene instead of opening the channel on top of it.
    EXPECT_FALSE(Scenes::Instance()->Root("Noticias"));
    app.Snap("video-desde-noticia", "tv");
}

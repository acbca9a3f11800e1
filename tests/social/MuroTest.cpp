/*
 * Drives the wall through the home screen and compares three views of the same action: what the
 * rows show, what the feed's data holds, and which requests the server recorded. The wall tests
 * build a Driver, reach the wall from home, bring a post on screen, tap a part of its row, then
 * advance the app's time until the expected state arrives. Rows are reused for other posts while
 * the feed's data stays with its post, so several tests check both. Faults are set on the server
 * before the request that must meet them. The last tests call the markup rules directly, with no
 * window or server.
 */
#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "social/wall/MuroMarkup.h"
#include "social/wall/PostSinImagen.h"
#include "social/wall/ZozoVEManager.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

const QString Total = QStringLiteral("muro/postTotalPublicaciones.php");
const QString Lista = QStringLiteral("muro/getListaMuros.php");
const QString Visto = QStringLiteral("muro/postInsertarMuroVisto.php");
const QString Nuevo = QStringLiteral("muro/postMuro.php");
const QString Borrar = QStringLiteral("muro/postDeleteMuro.php");
const QString Like = QStringLiteral("muro/postInsertLikeMuro.php");
const QString Unlike = QStringLiteral("muro/postRemoveLikeMuro.php");
const QString LikeComentario = QStringLiteral("muro/postInsertLikeComentario.php");
const QString Comentar = QStringLiteral("muro/postInsertComentario.php");

// The names come out in the order the form yields them, so comparing the result with a list checks
// the order of the fields as well as their presence.
QStringList Keys(const StandIn::RecordedRequest& request)
{
    QStringList keys;
    for (const auto& [key, value] : request.form)
        keys << key;
    return keys;
}

// Holds no state of its own: the helpers look up the wall, its rows and its list afresh at each
// call, because scrolling and deleting change what is on screen.
class Wall : public FromHome {
protected:
    // Gives null when there is no "Muro" root or it has another type. Tests use that to tell
    // whether the wall is still up, so call it again after time has run rather than keep the
    // pointer.
    static ZozoVEManager* wall() { return qobject_cast<ZozoVEManager*>(Scenes::Instance()->Root("Muro")); }

    /// Opens the wall from the home screen, as a user would, and waits for it to have slid in.
    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Muro");
        // ASSERT needs a function that returns void, and on failure it leaves this helper only:
        // the calling test carries on. The null check comes first because the wall may not exist
        // yet in the first rounds.
        ASSERT_TRUE(app.AdvanceUntil([] { return wall() && !*wall()->isStarting; }, 5s));
        app.Advance(0.3s);
    }

    /// The rows on screen, top first.
    /// Every visible item under `root`, in tree order.
    static QList<QQuickItem*> visibleItems(QQuickItem* root)
    {
        QList<QQuickItem*> items;
        // A std::function, since a lambda held by auto could not call itself by name here. Parents
        // are added before their children.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // Stops the descent too, so nothing below a hidden item is listed. Visible here is the
            // item's own state in Qt Quick: an item scrolled out of the window or clipped still
            // counts.
            if (!item->isVisible())
                return;
            items << item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(root);
        return items;
    }

    static QList<PostSinImagen*> cells(Driver& app)
    {
        // A row without a post id is left out, so callers can read idIdea as a real id.
        QList<PostSinImagen*> found;
        for (QQuickItem* item : visibleItems(app.window()->contentItem()))
            if (auto* cell = qobject_cast<PostSinImagen*>(item); cell && !cell->idIdea->isEmpty())
                found << cell;
        // The order of child items says nothing about their place on screen, so rows are ordered
        // by their top edge in scene coordinates. This is what makes first() the uppermost row.
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return found;
    }

    static PostSinImagen* cell(Driver& app, const QString& id)
    {
        // Compares the id the row shows at this moment. Null means that no visible row shows the
        // post; the feed may still hold it.
        for (PostSinImagen* c : cells(app))
            if (*c->idIdea == id)
                return c;
        return nullptr;
    }

    static QQuickItem* part(QQuickItem* cell, const char* name)
    {
        // The first match in tree order wins, so a name that occurs several times in a row, as the
        // like of a comment does, gives the first of them. A hidden part gives null, which tests
        // also use to check that a control is absent.
        for (QQuickItem* item : visibleItems(cell))
            if (item->objectName() == QLatin1String(name))
                return item;
        return nullptr;
    }

    static QQuickItem* list(Driver& app)
    {
        for (QQuickItem* item : visibleItems(app.window()->contentItem()))
            if (item->objectName() == u"muro")
                return item;
        return nullptr;
    }

    /// Scrolls the feed, a screen at a time, until the post with this id is loaded, then puts it at the top.
    static PostSinImagen* showPost(Driver& app, const QString& id)
    {
        // Searches the feed's data, not the rows, so a post counts as loaded even when no row
        // shows it. The answer is its position, or -1.
        const auto indexOf = [&id] {
            for (int i = 0; i < wall()->lista.Count(); ++i)
                if (wall()->lista.At(i)->data.id_muro == id)
                    return i;
            return -1;
        };
        // Going to the end makes the feed ask for its next page, and the 0.3 s lets the answer in.
        // With 25 posts and pages of ten, two more pages reach the oldest; the bound of 40 steps
        // ends the loop when a page does not come.
        for (int step = 0; step < 40 && indexOf() < 0; ++step) {
            QMetaObject::invokeMethod(list(app), "positionViewAtEnd");
            app.Advance(0.3s);
        }
        const int index = indexOf();
        // Not loaded gives a silent null, which callers turn into a failure with their own ASSERT.
        // Loaded but not visible is reported further down.
        if (index < 0)
            return nullptr;
        QMetaObject::invokeMethod(list(app), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        app.Advance(0.3s);
        // Looked up after time has run, because the view may have bound its rows anew. The pointer
        // stands for the row: after more scrolling the same row can show another post.
        PostSinImagen* found = cell(app, id);
        if (!found)
            ADD_FAILURE() << "post " << id.toStdString() << " not on screen";
        return found;
    }
};

TEST_F(Wall, TheFeedLoadsInPagesOfTenAndMarksWhatScrollsIntoView)
{
    Driver app(options());
    open(app);
    EXPECT_EQ(app.server().last(Total).body, "dispositivo=1");
    const auto pages = app.server().all(Lista);
    ASSERT_EQ(pages.size(), 1);
    // The first page starts from cursor 0; later pages send the id of the last post already
    // loaded.
    EXPECT_EQ(pages[0].body, "id_usuario=1&dispositivo=1&limit=10&last_id=0");
    EXPECT_EQ(wall()->lista.Count(), 10);
    EXPECT_EQ(wall()->Total(), 25);
    // Posts come newest first: of the ids 25 to 1 the first ten are 25 to 16, so the lowest one
    // loaded, 16, is the cursor for the next page.
    EXPECT_EQ(wall()->CurrentLimit(), "16");
    ASSERT_TRUE(showPost(app, "25"));
    PostSinImagen* first = cells(app).first();
    EXPECT_EQ(*first->titulo, "Café en la sala de control");
    EXPECT_FALSE(first->nombre->isEmpty());
    app.Snap("muro");

    // The newest posts are new to the user: those that scroll up past the marker are marked once.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Visto).isEmpty(); }, 2s));
    EXPECT_EQ(QString::fromUtf8(app.server().all(Visto).first().body), "id_usuario=1&id_muro=25");
    app.Advance(1s);
    // A baseline for the check after scrolling back. Other rows may be marked on the way down, so
    // the total may grow, while post 25 must occur exactly once.
    const qsizetype marks = app.server().all(Visto).size();
    EXPECT_TRUE(wall()->Post("25")->data.visto);

    // Scrolling down binds row 8 and asks for the next page, after the tenth post; then the third.
    ASSERT_TRUE(showPost(app, "17"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(Lista).size() >= 2; }, 2s));
    EXPECT_EQ(app.server().all(Lista)[1].value("last_id"), "16");
    ASSERT_TRUE(showPost(app, "6"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(Lista).size() >= 3; }, 2s));
    // The second page brought 15 to 6, so the third is asked for from 6.
    EXPECT_EQ(app.server().all(Lista)[2].value("last_id"), "6");
    ASSERT_TRUE(showPost(app, "1"));
    app.Advance(1s);
    EXPECT_EQ(wall()->lista.Count(), 25);
    // The third page holds the five posts 5 to 1 and brings the count to 25, the total. Reaching
    // the end again must not ask for a fourth.
    EXPECT_EQ(app.server().all(Lista).size(), 3);
    app.Snap("muro-final");

    // Back to the top: the posts already marked are not marked again.
    list(app)->setProperty("contentY", list(app)->property("originY"));
    app.Advance(1s);
    QStringList marked;
    for (const auto& request : app.server().all(Visto))
        marked << request.value("id_muro");
    EXPECT_EQ(marked.count("25"), 1);
    EXPECT_GE(app.server().all(Visto).size(), marks);
    // The back key does nothing on the wall.
    app.Back();
    app.Advance(0.6s);
    EXPECT_TRUE(wall());
}

TEST_F(Wall, APostWithAPhotoIsSentForApproval)
{
    Driver app(options());
    open(app);
    app.Tap("Crear publicación");
    app.Advance(0.1s);
    // The composer's alpha serves as its open state: 1 is open and 0 is closed.
    ASSERT_EQ(*wall()->agregarPhoto.alpha, 1);
    app.TypeInto("Título", "Turno de hoy");
    EXPECT_EQ(*wall()->countTitulo, "12/75");
    // The text is typed in two parts to catch the state between them. Type goes on in the field
    // that TypeInto has just used.
    app.TypeInto("Mensaje", "H");
    EXPECT_FALSE(*wall()->sendInteractable); // one character of text is not enough
    app.Type("oy cambiamos la banda 3 sin incidentes.");
    EXPECT_TRUE(*wall()->sendInteractable);
    EXPECT_EQ(*wall()->countMensaje, "40/500");

    app.Tap("Galería");
    // Wider than high on purpose of the size check below: 800 by 600 has to arrive as a square.
    QImage picked(800, 600, QImage::Format_RGB32);
    picked.fill(QColor("#F0B383"));
    TestDevice::gallery()->choose(picked, "banda.jpg");
    ASSERT_TRUE(app.WaitFor("Usar foto", 2s));
    app.Tap("Usar foto");
    ASSERT_TRUE(app.AdvanceUntil([] { return *wall()->vistaPrevia; }, 2s));
    app.Snap("composer");

    app.Tap("Publicar");
    ASSERT_TRUE(app.WaitFor("Tu publicación está pendiente de aprobación", 3s));
    app.Advance(0.5s);
    app.Snap("enviada");
    const auto sent = app.server().last(Nuevo);
    // The video fields are sent as well, though no video was chosen; the comparison fixes the
    // order of the seven fields.
    EXPECT_EQ(Keys(sent),
              QStringList({"id_usuario", "titulo", "texto", "img_muro", "img_formato", "video_muro", "video_formato"}));
    EXPECT_EQ(sent.value("id_usuario"), "1");
    EXPECT_EQ(sent.value("titulo"), "Turno de hoy");
    EXPECT_EQ(sent.value("texto"), "Hoy cambiamos la banda 3 sin incidentes.");
    EXPECT_EQ(sent.value("img_formato"), "jpg");
    // The picture travels as Base64 text inside the form, so it is decoded and read as a JPEG to
    // prove that it is a whole image and not merely some text.
    QByteArray jpeg = QByteArray::fromBase64(sent.value("img_muro").toLatin1());
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "jpeg");
    const QImage received = reader.read();
    ASSERT_FALSE(received.isNull());
    EXPECT_EQ(received.size(), QSize(512, 512));
    // JPEG is lossy, so the red of the fill colour, 0xF0, may differ by up to 4. The centre pixel
    // lies away from any edge.
    EXPECT_NEAR(QColor(received.pixel(256, 256)).red(), 0xF0, 4);
    // Stored for the moderators, not shown: the feed is as it was.
    EXPECT_EQ(app.server().db().scalar("SELECT COUNT(*) FROM muro WHERE aprobado = 0").toInt(), 1);
    EXPECT_EQ(wall()->lista.Count(), 10);

    app.Tap("Aceptar");
    app.Advance(0.5s);
    // Accepting the notice closes the composer and clears the title and the preview. The feed is
    // not fetched again, so the one request for the first page remains the only one.
    EXPECT_EQ(*wall()->agregarPhoto.alpha, 0);
    EXPECT_TRUE(wall()->escribeTitulo->isEmpty());
    EXPECT_FALSE(*wall()->vistaPrevia);
    EXPECT_EQ(app.server().all(Lista).size(), 1);
}

TEST_F(Wall, APostIsLikedAndCommented)
{
    Driver app(options());
    open(app);
    PostSinImagen* post = showPost(app, "24");
    ASSERT_TRUE(post);
    // Read before the tap, so the test depends on the change by one and not on the number the data
    // starts with.
    const int likes = *post->countLikes;
    ASSERT_FALSE(*post->likeMuro);
    app.TapItem(part(post, "like"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *post->likeMuro; }, 2s));
    EXPECT_EQ(app.server().last(Like).body, "id_usuario=1&id_muro=24");
    EXPECT_EQ(*post->countLikes, likes + 1);
    EXPECT_TRUE(wall()->Post("24")->data.like_muro); // kept in the feed for a reused row
    app.TapItem(part(post, "like"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*post->likeMuro; }, 2s));
    // Taking a like back names the post as id_objeto with a tipo beside it, whereas giving one
    // sends id_muro.
    EXPECT_EQ(app.server().last(Unlike).body, "id_usuario=1&id_objeto=24&tipo=1");
    EXPECT_EQ(*post->countLikes, likes);

    // The pointer is taken anew for post 25; the row used above may have been bound to another
    // post by the scrolling.
    post = showPost(app, "25");
    ASSERT_TRUE(post);

    // Its three comments open in order, and one of them is liked.
    app.TapItem(part(post, "verMas"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *post->comentariosShown; }, 1s));
    ASSERT_EQ(post->Comenta().size(), 3);
    EXPECT_EQ(*post->verMasText, "Ocultar comentarios");
    app.Snap("comentarios");
    // Several comments carry a part with this name. The first in tree order belongs to the first
    // comment, which is why the checks below read comentarios[0].
    QQuickItem* commentLike = part(post, "likeComentario");
    ASSERT_TRUE(commentLike);
    app.TapItem(commentLike);
    // This waits for the request, which is recorded before its answer has been handled; the short
    // advance after it gives the answer time to reach the feed's data.
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(LikeComentario).size() == 1; }, 2s));
    app.Advance(0.2s);
    const QString firstComment = wall()->Post("25")->data.comentarios[0].id_comentario;
    EXPECT_EQ(app.server().last(LikeComentario).body, "id_usuario=1&id_comentario=" + firstComment);
    EXPECT_TRUE(wall()->Post("25")->data.comentarios[0].like_comentario);
    EXPECT_EQ(wall()->Post("25")->data.comentarios[0].total_likes_comentario, "3");

    // Closed and opened again, the like is still there.
    app.TapItem(part(post, "verMas"));
    app.Advance(0.2s);
    EXPECT_EQ(*post->verMasText, "Ver más comentarios");
    // Closing the panel removes the comment items, so opening it builds them again from the feed's
    // data.
    EXPECT_TRUE(post->Comenta().isEmpty());

    // A comment of one character cannot be sent; one of two shows last with the user's name.
    app.TypeInto("Escribe un comentario", "B");
    EXPECT_EQ(*post->comentarioCount, "1/300");
    EXPECT_FALSE(*post->sendEnabled);
    app.Type("uen trabajo");
    app.TapItem(part(post, "enviarComentario"));
    // The panel was closed when the comment was sent, so this also checks that sending opens it,
    // now with 3 + 1 = 4 comments.
    ASSERT_TRUE(app.AdvanceUntil([&] { return post->Comenta().size() == 4 && *post->comentariosShown; }, 2s));
    EXPECT_EQ(QString::fromUtf8(app.server().last(Comentar).body),
              "id_usuario=1&id_muro=25&comentario=Buen+trabajo&id_comentario=0&menciones=");
    EXPECT_EQ(*post->cantidadComentarios, 4);
    EXPECT_TRUE(post->comentarioField->isEmpty());
    const auto* last = post->Comenta().last();
    // The author's name is put in front in bold, so the text shown differs from the text sent.
    EXPECT_EQ(last->property("comentarioText").toString(), "<b>Camila Rojas</b>: Buen trabajo");
    EXPECT_EQ(last->property("countLikes").toInt(), 0);
    app.Snap("comentado");
}

TEST_F(Wall, AnOwnPostIsDeletedAfterConfirming)
{
    Driver app(options());
    open(app);
    // Only one's own posts have the control.
    ASSERT_TRUE(showPost(app, "24"));
    EXPECT_FALSE(*cell(app, "24")->isOwn);
    PostSinImagen* own = showPost(app, "22");
    ASSERT_TRUE(own);
    ASSERT_TRUE(*own->isOwn);
    // Taken before the dialog opens, to check that removing the row leaves the list where it was,
    // to within one pixel.
    const double scroll = list(app)->property("contentY").toDouble();
    app.TapItem(part(own, "eliminar"));
    ASSERT_TRUE(app.WaitFor("¿Quieres eliminar esta publicación?", 1s));
    app.Advance(0.5s);
    app.Snap("confirmar");
    // The id waits here between the tap and the confirmation; the request below carries the same
    // 22.
    EXPECT_EQ(*wall()->tempId, "22");
    app.Tap("Eliminar");
    ASSERT_TRUE(app.WaitFor("Tu publicación se ha eliminado con éxito", 3s));
    app.Advance(0.5s);
    EXPECT_EQ(app.server().last(Borrar).body, "id_usuario=1&id_muro=22&id_eliminador=1");
    // One of the ten loaded posts goes, and no page is fetched to fill the gap.
    EXPECT_EQ(wall()->lista.Count(), 9);
    EXPECT_FALSE(wall()->Post("22"));
    EXPECT_EQ(wall()->Total(), 25); // a deletion leaves the total
    EXPECT_NEAR(list(app)->property("contentY").toDouble(), scroll, 1);
    app.Tap("Aceptar");
    app.Advance(0.5s);
    EXPECT_FALSE(cell(app, "22"));
}

struct FirstLoadCase {
    const char* route;
    StandIn::Fault fault;
};

// Takes the helpers from Wall and the route and fault from the parameter, so one test body serves
// the four cases below.
class WallFirstLoad : public Wall, public testing::WithParamInterface<FirstLoadCase> {};

TEST_P(WallFirstLoad, TakesTheWallDownWithTheHomeWarning)
{
    Driver app(options());
    // Set before the app reaches home, so the wall's first requests already meet it. The fault is
    // not limited to one use.
    app.server().fault(QString::fromLatin1(GetParam().route), GetParam().fault);
    // Does the steps of open() by hand, because open() expects the wall to finish starting and
    // here it must not.
    ArriveHome(app);
    app.Tap("Muro");
    ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente", 5s));
    app.Advance(1s);
    EXPECT_FALSE(wall());
}

// Two routes with two kinds of failure each: an error status or an unreadable body for the count,
// an empty body or an HTML page for the first page.
INSTANTIATE_TEST_SUITE_P(FailedCountOrFirstPage, WallFirstLoad,
                         testing::Values(FirstLoadCase{"muro/postTotalPublicaciones.php",
                                                       StandIn::Fault::ServerError()},
                                         FirstLoadCase{"muro/postTotalPublicaciones.php", StandIn::Fault::Garbage()},
                                         FirstLoadCase{"muro/getListaMuros.php", StandIn::Fault::Empty()},
                                         FirstLoadCase{"muro/getListaMuros.php", StandIn::Fault::HtmlError()}));

TEST_F(Wall, AFailedLaterPageIsAskedForAgain)
{
    Driver app(options());
    open(app);
    // The first page has already come, so the fault meets the second request; once() lets the
    // repeat through.
    app.server().fault(Lista, StandIn::Fault::ServerError().once());
    QMetaObject::invokeMethod(list(app), "positionViewAtEnd");
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(Lista).size() == 2; }, 2s));
    app.Advance(0.3s);
    // The loading flag has to drop after a failure, and the ten posts stay as they were.
    EXPECT_FALSE(*wall()->cargarPost);
    EXPECT_EQ(wall()->lista.Count(), 10);
    // The next binding of one of the last rows asks again, with the same cursor.
    QMetaObject::invokeMethod(list(app), "positionViewAtBeginning");
    // Going to the top first lets the last rows be bound anew on the way back; staying at the end
    // would bind nothing.
    app.Advance(0.3s);
    QMetaObject::invokeMethod(list(app), "positionViewAtEnd");
    ASSERT_TRUE(app.AdvanceUntil([&] { return wall()->lista.Count() == 20; }, 3s));
    EXPECT_EQ(app.server().all(Lista).last().value("last_id"), "16");
}

// The limits count characters as a user does: an emoji or a mathematical letter is one, and a text cut at its
// limit keeps whole characters only (half of one would reach the server as U+FFFD).
TEST_F(Wall, TheLimitsCountAndCutWholeCharacters)
{
    Driver app(options());
    open(app);
    app.Tap("Crear publicación");
    app.Advance(0.1s);
    // 73 letters and two more characters make 75. The emoji and the script letter take two UTF-16
    // units each, so the text kept has 73 + 4 = 77 units while the counter says 75.
    const QString title = QString(73, u'a');
    app.TypeInto("Título", title);
    app.Type(u"😀𝒜😀"_qs); // the third would be the 76th
    EXPECT_EQ(*wall()->escribeTitulo, title + u"😀𝒜"_qs);
    EXPECT_EQ(*wall()->countTitulo, "75/75");
    // 497 letters, two for the flag and one for the space make 500, so the text ends after that
    // space.
    const QString text = QString(497, u'b');
    app.TypeInto("Mensaje", text);
    app.Type(u"🇨🇱 y 🇨🇱"_qs); // a flag is two characters: the second does not fit, nor half of it
    EXPECT_EQ(*wall()->escribeMensaje, text + u"🇨🇱 "_qs);
    EXPECT_EQ(*wall()->countMensaje, "500/500");
    app.Snap("limites");

    app.Tap("Publicar");
    ASSERT_TRUE(app.WaitFor("Tu publicación está pendiente de aprobación", 3s));
    // The server must receive exactly the cut text, which shows that no half of a surrogate pair
    // was left behind.
    const auto sent = app.server().last(Nuevo);
    EXPECT_EQ(sent.value("titulo"), title + u"😀𝒜"_qs);
    EXPECT_EQ(sent.value("texto"), text + u"🇨🇱 "_qs);
}

TEST_F(Wall, AFailedPostOrDeletionShowsTheErrorAndKeepsTheComposer)
{
    Driver app(options());
    open(app);
    // Both rounds go through the same composer. Setting the fault again changes what the route
    // answers; it stays until clearFaults.
    for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::Garbage()}) {
        app.server().fault(Nuevo, fault);
        app.Tap("Crear publicación");
        app.Advance(0.1s);
        // True in the first round. In the second the fields still hold what the failed attempt
        // left, and sending that text is part of the check.
        if (wall()->escribeTitulo->isEmpty()) {
            app.TypeInto("Título", "Cambio de turno");
            app.TypeInto("Mensaje", "Nos vemos el lunes.");
        }
        app.Tap("Publicar");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un error, intentelo denuevo", 3s));
        EXPECT_EQ(app.server().last(Nuevo).value("img_muro"), ""); // no photo chosen
        app.Advance(0.5s);
        app.Snap("error");
        app.Tap("Aceptar");
        app.Advance(0.5s);
        EXPECT_EQ(*wall()->agregarPhoto.alpha, 1);
        EXPECT_EQ(*wall()->escribeTitulo, "Cambio de turno");
        EXPECT_TRUE(*wall()->sendInteractable);
    }
    app.server().clearFaults();
    app.Tap("Volver");
    app.Advance(0.2s);
    EXPECT_EQ(*wall()->agregarPhoto.alpha, 0);

    app.server().fault(Borrar, StandIn::Fault::ServerError());
    PostSinImagen* own = showPost(app, "22");
    ASSERT_TRUE(own);
    app.TapItem(part(own, "eliminar"));
    ASSERT_TRUE(app.WaitFor("Eliminar", 1s));
    app.Tap("Eliminar");
    ASSERT_TRUE(app.WaitFor("Ha ocurrido un error, intentelo denuevo", 3s));
    app.Advance(0.5s);
    // A refused deletion leaves the post in the feed's data.
    EXPECT_TRUE(wall()->Post("22"));
}

TEST_F(Wall, ALateLikeLandsOnThePostItWasSentFor)
{
    Driver app(options());
    open(app);
    PostSinImagen* post = showPost(app, "24");
    ASSERT_TRUE(post);
    // The like is tapped at once and answered 2 s later, which leaves time to scroll its row away.
    app.server().fault(Like, StandIn::Fault::Late(2s));
    app.TapItem(part(post, "like"));
    app.Advance(0.2s);
    // The button is off while the answer is outstanding, so a second tap cannot send another like.
    EXPECT_FALSE(*post->likeEnabled);
    // The row goes to other posts before the answer comes.
    showPost(app, "12");
    app.Advance(2.5s);
    EXPECT_TRUE(wall()->Post("24")->data.like_muro);
    // Compares each visible row with the data of the post it shows now. A like written into the
    // row instead of the post would turn up here under a wrong id.
    for (PostSinImagen* c : cells(app))
        EXPECT_EQ(*c->likeMuro, wall()->Post(*c->idIdea)->data.like_muro) << c->idIdea->toStdString();
    // The top of a Qt Quick list is its originY, which can move away from 0 as rows are created
    // and dropped, so the list is sent there and not to 0.
    list(app)->setProperty("contentY", list(app)->property("originY"));
    app.Advance(0.5s);
    ASSERT_TRUE(showPost(app, "24"));
    EXPECT_TRUE(*cell(app, "24")->likeMuro);
    EXPECT_TRUE(*cell(app, "24")->likeEnabled);
}

TEST_F(Wall, AnEmptyFeedStillSlidesIn)
{
    Driver app(options());
    // Emptied before the wall opens, so the first page itself comes back without posts.
    app.server().db().exec("DELETE FROM muro");
    open(app);
    EXPECT_TRUE(*wall()->listo);
    EXPECT_EQ(wall()->lista.Count(), 0);
    // With no post to take a cursor from, it stays at the 0 that the first request starts from.
    EXPECT_EQ(wall()->CurrentLimit(), "0");
    EXPECT_TRUE(app.Shows("Aún no hay publicaciones"));
    app.Snap("vacio");
}

// A row keeps to its own post's pictures: a photo still coming survives the row being bound again, a photo that
// fails leaves no spinner, and a row that moves to another post drops the last post's author.
TEST_F(Wall, RowsShowOnlyTheirOwnPictures)
{
    Driver app(options());
    // The faults go in before the wall opens: a row near the top may fetch its photo at once.
    const auto photoOf = [&](int id) {
        return u"/media/social/muro/"_qs
            + app.server().db().scalar(QStringLiteral("SELECT img FROM muro WHERE id = %1").arg(id)).toString()
            + u".jpg"_qs;
    };
    const QString photo23 = photoOf(23);
    const QString photo22 = photoOf(22);
    // Late enough that the scrolling to the post cannot outlast it.
    app.server().fault(photo23, StandIn::Fault::Late(8s));
    app.server().fault(photo22, StandIn::Fault::ServerError());
    open(app);
    // Makes sure the faults were set on the very paths the wall fetches. With another path they
    // would have no effect and the checks below would prove nothing.
    ASSERT_EQ(QUrl(wall()->Post("23")->data.img_muro).path(), photo23);
    ASSERT_EQ(QUrl(wall()->Post("22")->data.img_muro).path(), photo22);
    PostSinImagen* post = showPost(app, "23");
    ASSERT_TRUE(post);
    ASSERT_TRUE(*post->photoLoading);
    // Binds the rows again while the photo is still on its way, as a refresh of the feed would.
    Q_EMIT wall()->rebind();
    app.Advance(8s);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*post->photoLoading; }, 2s));
    EXPECT_FALSE(post->photo->isNull());
    // The picture is kept with the post too, so it is there when another row shows that post.
    EXPECT_FALSE(wall()->Post("23")->texMuro.isNull());

    PostSinImagen* failed = showPost(app, "22");
    ASSERT_TRUE(failed);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*failed->photoLoading; }, 2s));
    EXPECT_TRUE(failed->photo->isNull());

    // Bound to a post whose author picture has not come yet, the row shows the default one until it does.
    post = showPost(app, "23");
    ASSERT_TRUE(post);
    // A copy to compare with after the same row has moved to another post.
    const QImage author23 = *post->authorPicture;
    ASSERT_FALSE(author23.isNull());
    // Clears the picture kept for post 24, which recreates the moment before it has come. It must
    // happen before Bind, which reads the post's data.
    wall()->Post("24")->texUser = QImage();
    // Position 1 is post 24, the second newest. The next checks run before any time has passed, so
    // they see the row as Bind leaves it.
    post->Bind(1);
    EXPECT_EQ(*post->idIdea, "24");
    EXPECT_TRUE(post->authorPicture->isNull());
    ASSERT_TRUE(app.AdvanceUntil([&] { return !post->authorPicture->isNull(); }, 2s));
    EXPECT_NE(*post->authorPicture, author23);
}

TEST_F(Wall, AFirstCommentOpensThePanel)
{
    Driver app(options());
    open(app);
    PostSinImagen* post = showPost(app, "24");
    ASSERT_TRUE(post);
    ASSERT_FALSE(*post->verMasVisible);
    EXPECT_FALSE(part(post, "comentarios")); // a post without comments has nothing to open
    // Searched for below this row by its placeholder, so the comment cannot end up in the field of
    // a neighbouring post.
    QQuickItem* field = nullptr;
    for (QQuickItem* item : visibleItems(post))
        if (item->property("placeholder").toString() == u"Escribe un comentario")
            field = item;
    ASSERT_TRUE(field);
    app.TapItem(field);
    app.Type("Gracias por avisar");
    app.TapItem(part(post, "enviarComentario"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *post->comentariosShown; }, 2s));
    EXPECT_TRUE(*post->verMasVisible);
    EXPECT_EQ(*post->cantidadComentarios, 1);
    ASSERT_EQ(post->Comenta().size(), 1);
    EXPECT_EQ(*post->verMasText, "Ocultar comentarios");
    EXPECT_EQ(wall()->Post("24")->data.comentarios.size(), 1);
}

// An empty second text means that the link gives nothing to open.
struct LinkCase {
    const char* link;
    const char* opened;
};

TEST(WallRules, TappedLinksOpenOverHttps)
{
    // Plain http turns into https, a missing colon after the scheme is put back, and a bare host
    // gets the scheme in front. The scheme in capitals gives an empty result.
    for (const LinkCase& c :
         {LinkCase{"https://www.talvora.cl/a", "https://www.talvora.cl/a"},
          LinkCase{"http://bienestar.talvora.cl/yoga", "https://bienestar.talvora.cl/yoga"},
          LinkCase{"HTTP://WWW.TALVORA.CL", ""}, LinkCase{"http//www.talvora.cl/buses", "https://www.talvora.cl/buses"},
          LinkCase{"https//www.talvora.cl", "https://www.talvora.cl"},
          LinkCase{"talvora.cl/clima", "https://talvora.cl/clima"}}) {
        EXPECT_EQ(MuroMarkup::LinkToOpen(QString::fromLatin1(c.link)), QString::fromLatin1(c.opened)) << c.link;
    }
}

TEST(WallRules, LinksDatesCountsAndColoursAreRead)
{
    EXPECT_EQ(MuroMarkup::MarkLinks(u"Vea <link=\"a.cl\">esto</link> hoy"_qs),
              u"Vea <color=#4A9FDC><i><b><link=\"a.cl\">esto</link></b></i></color> hoy"_qs);
    // Two links on one line are one stretch of the look.
    EXPECT_EQ(MuroMarkup::MarkLinks(u"<link=\"a\">x</link> y <link=\"b\">z</link>"_qs),
              u"<color=#4A9FDC><i><b><link=\"a\">x</link> y <link=\"b\">z</link></b></i></color>"_qs);
    // Text without a link comes back unchanged.
    EXPECT_EQ(MuroMarkup::MarkLinks(u"sin enlaces"_qs), u"sin enlaces"_qs);

    for (const char* shape :
         {"2021-03-05 08:30:00", "2021-03-05T08:30:00.000Z", "2021-03-05", "05-03-2021", "05/03/2021 08:30"})
        EXPECT_EQ(MuroMarkup::FechaTexto(QString::fromLatin1(shape)), "05 de Marzo del 2021") << shape;
    // A text in none of the known shapes gives an empty date and not the raw text.
    EXPECT_EQ(MuroMarkup::FechaTexto(u"ayer"_qs), "");

    EXPECT_EQ(MuroMarkup::Count(u"14"_qs), 14);
    // Text that is no number counts as 0.
    EXPECT_EQ(MuroMarkup::Count(u"muchos"_qs), 0);
    EXPECT_EQ(MuroMarkup::BandColor(u"red"_qs), QColor(Qt::red));
    EXPECT_EQ(MuroMarkup::BandColor(u"#A64A17"_qs), QColor(0xA6, 0x4A, 0x17));
    // An empty or malformed colour gives an invalid QColor, which callers can tell apart from a
    // real one.
    EXPECT_FALSE(MuroMarkup::BandColor(u""_qs).isValid());
    EXPECT_FALSE(MuroMarkup::BandColor(u"#zz"_qs).isValid());

    // The first letters of the first two words, in capitals. The double space makes no empty word,
    // and the third word is left out: "camila  Rojas Soto" gives CR.
    EXPECT_EQ(MuroMarkup::Initials(u"camila  Rojas Soto"_qs), "CR");
    EXPECT_EQ(MuroMarkup::Initials(u""_qs), "");
}

} // namespace

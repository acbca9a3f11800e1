#include "Journey.h"

#include "news/common/NoticiasFeed.h"
#include "news/noticias/NoticiasManager.h"
#include "news/tv/TVManager.h"
#include "shell/home/BannerCarousel.h"
#include "support/Reveal.h"

#include <QQuickItem>

namespace {

NoticiasFeed* Feed()
{
    return NoticiasManager::GetInstance() ? NoticiasManager::GetInstance()->Feed() : nullptr;
}

TVManager* Tv()
{
    return qobject_cast<TVManager*>(Scenes::Instance()->Root(u"TV"_qs));
}

/// Taps the first link of the open news item's body where it is drawn (links are known by their index).
bool TapFirstLink(Driver& app)
{
    QQuickItem* section = Scenes::Instance()->Root(u"Noticias"_qs);
    auto* body = section ? section->findChild<QQuickItem*>(u"cuerpo"_qs) : nullptr;
    if (!body)
        return false;
    for (int y = 10; y < body->height(); y += 20)
        for (int x = 10; x < body->width(); x += 30) {
            QString link;
            QMetaObject::invokeMethod(body, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (!link.isEmpty()) {
                app.TapAt(body->mapToItem(section, QPointF(x, y)));
                return true;
            }
        }
    return false;
}

} // namespace

// From the home's banner straight into its news item; from a link in another item's text straight into the TV
// channel, on the video it names, with the news section gone without asking.
TEST_F(Journey, ABannerOpensItsNewsItemAndALinkInTheNewsPlaysTheTvVideo)
{
    Driver app(Options());
    SignIn(app, Camila);
    BannerCarousel& carousel = Home()->carousel;
    ASSERT_TRUE(app.AdvanceUntil([&] { return *carousel.count > 1 && !*carousel.slot0.loading; }, 5s));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *carousel.isSequenceMoving; }, 3s));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*carousel.isSequenceMoving; }, 1s));
    const int shown = carousel.ItemOf(carousel.imageSequenceID[1]);
    const int id = carousel.scrollData.Noticias[shown].id;
    app.TapAt({540, 480});
    ASSERT_TRUE(app.AdvanceUntil([] { return Feed() && *Feed()->isNoticiaOpen && !*Feed()->isNoticiaAnimating; }, 5s));
    app.Advance(1s);
    EXPECT_EQ(*Home()->currentSceneName, u"Noticias"_qs);
    EXPECT_EQ(*Feed()->currentNoticia, id);
    EXPECT_EQ(app.server().last(u"noticia/post_visto_noticia.php"_qs).value(u"id_noticia"_qs), QString::number(id));
    app.Snap(u"banner-a-noticia"_qs, u"recorridos"_qs);

    // Back to the list, and into the item whose text links to the channel.
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Feed()->isNoticiaOpen && !*Feed()->isNoticiaAnimating; }, 5s));
    const QString linking =
        app.server()
            .db()
            .scalar("SELECT titulo FROM noticias WHERE tipo = 1 AND texto LIKE '%*id_modulo*:12%' ORDER BY id DESC")
            .toString();
    ASSERT_FALSE(linking.isEmpty());
    // It lies further down the list than the first page: scroll as a user would.
    for (int swipe = 0; swipe < 12 && !FindAnywhere(app, linking); ++swipe) {
        app.Swipe({540, 1700}, {540, 600});
        app.Advance(1.5s);
    }
    Reveal(app, linking);
    app.Tap(linking);
    ASSERT_TRUE(app.AdvanceUntil([] { return *Feed()->isNoticiaOpen && !*Feed()->isNoticiaAnimating; }, 5s));
    app.Advance(1.5s);
    ASSERT_TRUE(TapFirstLink(app));
    ASSERT_TRUE(app.AdvanceUntil([] { return Tv() && *Tv()->isVideo; }, 15s));
    app.Advance(1.5s);
    EXPECT_FALSE(Scenes::Instance()->Root(u"Noticias"_qs));
    EXPECT_FALSE(*Home()->isConfirm) << "a link from the news asks nothing";
    EXPECT_EQ(app.server().last(u"videos/get_video_by_id.php"_qs).rawQuery, "id_video=7");
    EXPECT_EQ(*Tv()->videoTitle, u"Brigada de emergencia: rescate vehicular"_qs);
    EXPECT_EQ(*Home()->shortcutItem, u"-1"_qs) << "the channel took the item";
    app.Snap(u"noticia-a-video"_qs, u"recorridos"_qs);
    BackHome(app, u"TV"_qs);
    EXPECT_TRUE(*Home()->isLaidOut);
}

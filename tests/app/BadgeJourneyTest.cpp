#include "Journey.h"

#include "news/common/NoticiasFeed.h"
#include "news/noticias/NoticiasManager.h"
#include "shell/home/popups/HomePopups.h"
#include "social/chat/ChatManager.h"
#include "support/Reveal.h"

namespace {

bool Badged(int module)
{
    return MainScreen::GetInstance() && MainScreen::GetInstance()->popups
        && MainScreen::GetInstance()->popups->highlighted->contains(module);
}

/// The titles of the news items on the list that the user has not seen yet.
QStringList Unseen(NoticiasFeed* feed)
{
    QStringList titles;
    for (int i = 0; i < feed->lista.Count(); ++i)
        if (!feed->lista.At(i).data.visto)
            titles << feed->lista.At(i).data.titulo;
    return titles;
}

} // namespace

// Reading what is new in the chat and in the news puts out their badges on the home screen; the other badges stay.
TEST_F(Journey, SeenMarksPutOutTheHomeBadges)
{
    Driver app(Options());
    SignIn(app, Camila);
    ASSERT_TRUE(app.AdvanceUntil([] { return Badged(5) && Badged(9) && Badged(16); }, 3s));
    app.Snap(u"insignias-antes"_qs, u"recorridos"_qs);

    // Every conversation marked unread, opened and closed again.
    OpenModule(app, u"Chat"_qs, u"Chat"_qs);
    auto* chat = qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
    int read = 0;
    for (; read < 8 && app.Find(u"Sin leer"_qs); ++read) {
        app.Tap(u"Sin leer"_qs);
        ASSERT_TRUE(app.AdvanceUntil([chat] { return *chat->direct.isPanelChat; }, 5s));
        app.Advance(1s);
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([chat] { return !*chat->direct.isPanelChat; }, 3s));
        app.Advance(1s);
    }
    EXPECT_GT(read, 0);
    EXPECT_FALSE(app.Find(u"Sin leer"_qs));
    BackHome(app, u"Chat"_qs);
    EXPECT_TRUE(app.AdvanceUntil([] { return !Badged(9); }, 3s)) << "the chat's badge goes";

    // Every news item not seen yet, opened from the list.
    OpenModule(app, u"Noticias"_qs, u"Noticias"_qs);
    NoticiasFeed* feed = NoticiasManager::GetInstance()->Feed();
    const QStringList unseen = Unseen(feed);
    ASSERT_FALSE(unseen.isEmpty());
    for (const QString& title : unseen) {
        SCOPED_TRACE(title.toStdString());
        Reveal(app, title);
        app.Tap(title);
        ASSERT_TRUE(app.AdvanceUntil([feed] { return *feed->isNoticiaOpen && !*feed->isNoticiaAnimating; }, 5s));
        app.Advance(0.5s);
        // Another item is still new: the badge stays until the last one is read.
        EXPECT_TRUE(Badged(5) || title == unseen.last());
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([feed] { return !*feed->isNoticiaOpen && !*feed->isNoticiaAnimating; }, 5s));
        app.Advance(0.5s);
    }
    BackHome(app, u"Noticias"_qs);
    EXPECT_TRUE(app.AdvanceUntil([] { return !Badged(5); }, 3s)) << "the news badge goes";
    EXPECT_TRUE(Badged(16)) << "the surveys were not opened";
    app.Snap(u"insignias-despues"_qs, u"recorridos"_qs);

    // The marks last: the next sign-in shows the same.
    SignOut(app);
    SignIn(app, Camila);
    app.Advance(1s);
    EXPECT_FALSE(Badged(5));
    EXPECT_FALSE(Badged(9));
    EXPECT_TRUE(Badged(16));
}

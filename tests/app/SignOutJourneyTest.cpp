#include "Journey.h"

#include "shell/home/MainScrollButtons.h"
#include "shell/home/inbox/NotificationInbox.h"
#include "shell/home/popups/HomePopups.h"
#include "social/chat/ChatManager.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QString ChatDraft = QStringLiteral("Borrador para Matías: no lo envío todavía");
const QString AlertDraft = QStringLiteral("Aviso a medio escribir de Camila");

const Colleague Felipe{0, "175884017", "mina2024", "Felipe Núñez"};

/// The ids of the colleague's notifications as the server holds them, newest first.
QList<int> ServerInbox(Driver& app, int user)
{
    QList<int> ids;
    for (const QVariantMap& row : app.server().db().query(
             "SELECT id FROM notificaciones WHERE id_usuario = ? AND eliminada = 0 ORDER BY id DESC", {user}))
        ids << row.value("id").toInt();
    return ids;
}

QList<int> ShownInbox()
{
    QList<int> ids;
    for (const auto& row : MainScreen::GetInstance()->inbox->rows.Rows())
        ids << row.id;
    return ids;
}

/// The modules whose badge the server asks for, among those the colleague has, in the order of the grid.
QList<int> ServerBadges(Driver& app, int user)
{
    QList<int> ids;
    for (const MainScrollButtons* button : MainScreen::GetInstance()->UsableButtons())
        if (app.server()
                .db()
                .scalar("SELECT coalesce((SELECT cantidad FROM vistos_modulos WHERE id_usuario = ? AND id_modulo = ?), "
                        "0)",
                        {user, button->GetID()})
                .toInt()
            > 0)
            ids << button->GetID();
    return ids;
}

/// What the home screen shows, as one text.
QString HomeTexts(Driver& app)
{
    return app.Texts().join(u" | "_qs);
}

} // namespace

// Camila leaves her marks (a chat draft, a half-written alert, her inbox and badges) and signs out; Felipe, who has
// no portrait and few modules, and then Matías sign in on the same phone and find only their own things.
TEST_F(Journey, TheNextColleagueFindsNothingOfTheOneWhoSignedOut)
{
    Driver app(Options());
    const int felipe = app.server().db().scalar("SELECT id FROM personas WHERE rut = '17588401'").toInt();
    ASSERT_GT(felipe, 0);
    SignIn(app, Camila);
    ASSERT_TRUE(*Home()->hasUserPic);
    const QImage camilaPicture = *Home()->userPic;
    EXPECT_TRUE(HomeTexts(app).contains(u"Camila Rojas"_qs));
    ASSERT_TRUE(app.AdvanceUntil([&] { return ShownInbox() == ServerInbox(app, Camila.id); }, 12s));

    // A draft in the conversation with Matías, left unsent.
    OpenModule(app, u"Chat"_qs, u"Chat"_qs);
    auto* chat = qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
    app.Tap(QString::fromUtf8(Matias.fullName));
    ASSERT_TRUE(app.AdvanceUntil([chat] { return *chat->direct.isPanelChat; }, 5s));
    app.Advance(0.6s);
    app.Tap(u"Escriba un mensaje"_qs);
    app.Advance(0.1s);
    app.Type(ChatDraft);
    app.Advance(0.2s);
    // The keyboard is put away; the draft stays behind in the conversation.
    app.Tap(u"Cancelar"_qs);
    app.Advance(0.3s);
    EXPECT_TRUE(app.Shows(ChatDraft));
    BackHome(app, u"Chat"_qs);
    // An alert to everybody, half written.
    OpenModule(app, u"Alerta push"_qs, u"Push"_qs);
    app.Tap(u"Todos"_qs);
    app.Tap(u"Siguiente"_qs);
    app.Advance(0.6s);
    app.TypeInto(u"Texto del aviso"_qs, AlertDraft).PressKey(Qt::Key_Return);
    app.Advance(0.3s);
    EXPECT_TRUE(app.Shows(AlertDraft));
    // The back key first ends the editing, and only then leaves.
    app.Back();
    app.Advance(0.3s);
    const QQuickItem* focused = app.window()->activeFocusItem();
    EXPECT_FALSE(focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
    EXPECT_TRUE(Scenes::Instance()->Root(u"Push"_qs));
    BackHome(app, u"Push"_qs);
    SignOut(app);
    EXPECT_FALSE(app.Shows(u"16.589.669-6"_qs));

    // Felipe: his name and initials, his few modules, his badges, his inbox.
    SignIn(app, Felipe);
    ASSERT_EQ(ProfileManager::GetID(), felipe);
    ASSERT_TRUE(app.AdvanceUntil([&] { return ShownInbox() == ServerInbox(app, felipe); }, 12s));
    app.Advance(1s);
    app.Snap(u"tras-cambio-de-usuario"_qs, u"recorridos"_qs);
    const QString shown = HomeTexts(app);
    EXPECT_TRUE(shown.contains(u"Felipe Núñez"_qs)) << shown.toStdString();
    for (const char* trace : {"Camila", "Rojas", "Alerta push", "Bazar"})
        EXPECT_FALSE(shown.contains(QString::fromUtf8(trace))) << trace;
    EXPECT_FALSE(*Home()->hasUserPic) << "no portrait: no picture of the one before";
    EXPECT_NE(*Home()->userPic, camilaPicture);
    EXPECT_EQ(*Home()->userInitials, u"FN"_qs);
    EXPECT_EQ(*Home()->popups->highlighted, ServerBadges(app, felipe));
    for (const MainScrollButtons* button : Home()->UsableButtons())
        EXPECT_TRUE(ProfileManager::GetModulos()->modulos.contains(button->GetID())) << button->GetID();
    app.Tap(u"Mi cuenta"_qs);
    app.Advance(0.4s);
    EXPECT_FALSE(HomeTexts(app).contains(u"Camila"_qs));
    app.Snap(u"tras-cambio-panel"_qs, u"recorridos"_qs);
    SignOut(app);

    // Matías: the conversation with Camila and the composer come up empty.
    SignIn(app, Matias);
    EXPECT_FALSE(HomeTexts(app).contains(u"Felipe"_qs));
    EXPECT_NE(*Home()->userPic, camilaPicture);
    OpenModule(app, u"Chat"_qs, u"Chat"_qs);
    chat = qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
    app.Tap(QString::fromUtf8(Camila.fullName));
    ASSERT_TRUE(app.AdvanceUntil([chat] { return *chat->direct.isPanelChat; }, 5s));
    app.Advance(0.6s);
    EXPECT_FALSE(app.Shows(ChatDraft));
    EXPECT_TRUE(app.Shows(u"Escriba un mensaje"_qs)) << "the input shows its placeholder";
    BackHome(app, u"Chat"_qs);
    OpenModule(app, u"Alerta push"_qs, u"Push"_qs);
    app.Tap(u"Todos"_qs);
    app.Tap(u"Siguiente"_qs);
    app.Advance(0.6s);
    EXPECT_FALSE(app.Shows(AlertDraft));
    BackHome(app, u"Push"_qs);
}

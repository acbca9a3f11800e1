#include "Journey.h"

#include "shell/home/inbox/NotificationInbox.h"
#include "shell/push/PushManager.h"

namespace {

const QString Alert = QStringLiteral("Simulacro de evacuación hoy a las 11:00: punto de encuentro en la garita.");

/// The messages of the signed-in colleague's inbox, newest first.
QStringList InboxMessages()
{
    QStringList messages;
    // Needs the home screen to exist, since neither the instance nor its inbox is checked for
    // null; call it only after SignIn.
    for (const auto& row : MainScreen::GetInstance()->inbox->rows.Rows())
        messages << row.mensaje;
    return messages;
}

} // namespace

// Camila sends a safety alert to one work place; a colleague who works there finds it in the inbox at the next
// sign-in, counted on the bell, and it opens the safety module; a colleague elsewhere gets nothing.
TEST_F(Journey, AnAlertFromTheComposerReachesTheInboxOfItsAudienceOnly)
{
    Driver app(Options());
    const QString place = app.server().db().scalar("SELECT nombre FROM lugares_trabajo WHERE id = ?", {1}).toString();
    // A missing row gives an empty string, which would leave the later steps no place to tap.
    ASSERT_FALSE(place.isEmpty());
    // Matías works there; Juan Pablo and Camila elsewhere.
    app.server().db().exec("UPDATE personas SET id_lugar = 1 WHERE id = ?", {Matias.id});
    app.server().db().exec("UPDATE personas SET id_lugar = 2 WHERE id IN (?, ?)", {JuanPablo.id, Camila.id});

    SignIn(app, Camila);
    OpenModule(app, u"Alerta push"_qs, u"Push"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return PushManager::instance && !PushManager::instance->isStartingValue(); }));
    app.Tap(u"Lugar de trabajo"_qs);
    ASSERT_TRUE(app.WaitFor(place, 3s));
    app.Advance(0.5s);
    app.Tap(place);
    app.Tap(u"Siguiente"_qs);
    app.Advance(0.6s);
    app.Tap(u"Seguridad"_qs);
    app.TypeInto(u"Texto del aviso"_qs, Alert).PressKey(Qt::Key_Return);
    app.Tap(u"Enviar alerta"_qs);
    ASSERT_TRUE(app.WaitFor(u"La alerta PUSH ha\nsido enviada con éxito"_qs, 5s));
    // The place was picked by name, so this shows that the name was turned back into id 1, the row
    // it was read from.
    EXPECT_EQ(app.server().last(u"notificationPush/post_generic_push.php"_qs).value(u"id_lugar_trabajo"_qs), u"1"_qs);
    ASSERT_TRUE(WaitForWarningClosed(app));
    BackHome(app, u"Push"_qs);
    EXPECT_FALSE(InboxMessages().contains(Alert)) << "Camila works elsewhere";
    SignOut(app);

    SignIn(app, Matias);
    NotificationInbox* inbox = Home()->inbox;
    // value(0) is an empty string while the list has no rows, so polling before the inbox has
    // loaded is harmless.
    ASSERT_TRUE(app.AdvanceUntil([&] { return InboxMessages().value(0) == Alert; }, 12s));
    ASSERT_TRUE(app.AdvanceUntil([inbox] { return *inbox->counterShown; }, 3s));
    const int unseen = *inbox->counter;
    EXPECT_GE(unseen, 1);
    app.Tap(u"Notificaciones"_qs);
    app.Advance(0.8s);
    EXPECT_TRUE(app.Shows(Alert));
    app.Snap(u"alerta-en-bandeja"_qs, u"recorridos"_qs);
    EXPECT_EQ(
        app.server().last(u"notificationPush/post_actualizar_visto_notificaciones.php"_qs).value(u"id_usuario"_qs),
        QString::number(Matias.id));
    app.Tap(Alert);
    ASSERT_TRUE(app.AdvanceUntil([] { return Shown(u"Seguridad"_qs) != nullptr; }, 8s)) << "the alert's module opens";
    app.Advance(0.5s);
    app.Snap(u"alerta-abre-seguridad"_qs, u"recorridos"_qs);
    BackHome(app, u"Seguridad"_qs);
    SignOut(app);

    SignIn(app, JuanPablo);
    // Waits for some row first; an inbox still empty would pass the next check without proving
    // anything.
    ASSERT_TRUE(app.AdvanceUntil([] { return MainScreen::GetInstance()->inbox->rows.Count() > 0; }, 12s));
    EXPECT_FALSE(InboxMessages().contains(Alert));
}

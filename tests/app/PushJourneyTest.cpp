#include "Journey.h"

#include "core/calendar/CalendarDateItem.h"
#include "engine/Clock.h"
#include "people/birthdays/CumpleManager.h"
#include "social/chat/ChatManager.h"
#include "social/market/BazarManager.h"
#include "support/Reveal.h"

#include <functional>

namespace {

const QString Push = QStringLiteral("post_push_generico.php");

/// Writes into the open conversation through the keyboard's viewer and sends it.
void Write(Driver& app, const QString& text)
{
    app.Tap(u"Escriba un mensaje"_qs);
    app.Advance(0.1s);
    app.Type(text);
    app.Tap(u"Enviar"_qs, 1);
    app.Advance(0.3s);
}

/// Matías opens his conversation with Camila, marked as unread, from the chat's list.
void ReadCamila(Driver& app)
{
    auto* chat = qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
    ASSERT_TRUE(app.WaitFor(QString::fromUtf8(Camila.fullName), 3s));
    EXPECT_TRUE(app.Shows(u"Sin leer"_qs));
    app.Tap(QString::fromUtf8(Camila.fullName));
    ASSERT_TRUE(app.AdvanceUntil([chat] { return *chat->direct.isPanelChat; }, 5s));
    app.Advance(0.6s);
}

/// Matías opens the orders of his sofa from his publications.
void SofaOrders(Driver& app)
{
    auto* bazar = qobject_cast<BazarManager*>(Scenes::Instance()->Root(u"Bazar"_qs));
    app.Tap(u"Mis artículos"_qs);
    app.Advance(0.6s);
    app.Tap(u"Mis publicaciones"_qs);
    ASSERT_TRUE(app.AdvanceUntil([bazar] { return *bazar->isAddStatusPanel && !*bazar->isOpeningAddStatus; }, 3s));
    app.Advance(1s);
    ASSERT_TRUE(app.WaitFor(u"Sofá de tres cuerpos"_qs, 2s));
    app.Tap(u"Sofá de tres cuerpos"_qs);
    app.Advance(0.7s);
}

/// One thing a colleague does that reaches another colleague's phone as a push.
struct Sent {
    const char* name;
    /// What Camila does, from her home screen, to reach Matías.
    std::function<void(Driver&)> act;
    /// The scene Camila sends from.
    const char* from;
    int module;
    const char* scene;
    /// What Matías does in the module that the notice opened, to find what was sent.
    std::function<void(Driver&)> find;
    /// What he finds.
    QString shows;
};

class PushJourney : public Journey, public testing::WithParamInterface<Sent> {};

void PrintTo(const Sent& sent, std::ostream* os)
{
    *os << sent.name;
}

} // namespace

// Camila writes, buys or greets; Matías's phone gets the push; when Matías signs in on his own and taps the notice,
// its module opens on his screen.
TEST_P(PushJourney, ReachesTheOtherPhoneAndOpensItsModuleThere)
{
    const Sent& sent = GetParam();
    Driver app(Options());
    OtherPhone matias(app, Matias.id, u"telefono-matias"_qs);
    ASSERT_FALSE(matias.subscription.isEmpty());
    // The marketplace is an administration module: Matías is given it for this journey.
    app.server().db().exec("INSERT OR IGNORE INTO modulos_privilegio (id_priv, id_modulo, orden) VALUES (2, 19, 99)");
    app.server().db().exec("UPDATE personas SET fecha_nacimiento = ? WHERE id = ?",
                           {Clock::Today().addYears(-38).toString(Qt::ISODate), Matias.id});

    SignIn(app, Camila);
    SCOPED_TRACE("sending");
    sent.act(app);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Push).isEmpty(); }, 5s));
    EXPECT_EQ(app.server().last(Push).value("token"), matias.subscription);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !matias.notifications().isEmpty(); }, 3s));
    const QJsonObject notification = matias.notifications().constLast();
    EXPECT_EQ(notification.value("data").toObject().value("id_modulo").toInt(), sent.module);
    app.Snap(QStringLiteral("%1-enviado").arg(sent.name), u"recorridos"_qs);
    BackHome(app, QString::fromUtf8(sent.from));

    SCOPED_TRACE("signing out");
    SignOut(app);
    SignIn(app, Matias);
    SCOPED_TRACE("opening");
    OpenNotice(app, notification);
    ASSERT_TRUE(app.AdvanceUntil([&] { return Shown(QString::fromUtf8(sent.scene)) != nullptr; }, 8s));
    EXPECT_EQ(*Home()->currentSceneName, QString::fromUtf8(sent.scene));
    app.Advance(0.5s);
    app.Snap(QStringLiteral("%1-modulo").arg(sent.name), u"recorridos"_qs);
    sent.find(app);
    ASSERT_TRUE(app.WaitFor(sent.shows, 5s)) << sent.shows.toStdString();
    app.Advance(0.5s);
    app.Snap(QStringLiteral("%1-abierto").arg(sent.name), u"recorridos"_qs);
    BackHome(app, QString::fromUtf8(sent.scene));
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, PushJourney,
    testing::Values(Sent{"chat",
                         [](Driver& app) {
                             Journey::OpenModule(app, u"Chat"_qs, u"Chat"_qs);
                             auto* chat = qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
                             app.Tap(QString::fromUtf8(Matias.fullName));
                             ASSERT_TRUE(app.AdvanceUntil([chat] { return *chat->direct.isPanelChat; }, 5s));
                             app.Advance(0.6s);
                             Write(app, u"Matías, ¿me confirmas el cambio de turno del jueves?"_qs);
                         },
                         "Chat", 9, "Chat", ReadCamila, u"Matías, ¿me confirmas el cambio de turno del jueves?"_qs},
                    Sent{"compra",
                         [](Driver& app) {
                             Journey::OpenModule(app, u"Bazar"_qs, u"Bazar"_qs);
                             auto* bazar = qobject_cast<BazarManager*>(Scenes::Instance()->Root(u"Bazar"_qs));
                             ASSERT_TRUE(app.WaitFor(u"Sofá de tres cuerpos"_qs, 3s));
                             TapRevealed(app, u"Sofá de tres cuerpos"_qs);
                             ASSERT_TRUE(app.AdvanceUntil(
                                 [bazar] { return *bazar->isProductSelected && !*bazar->isOpeningProduct; }, 3s));
                             app.Advance(1s);
                             TapRevealed(app, u"Comprar"_qs);
                             ASSERT_TRUE(app.WaitFor(u"Sí, comprar"_qs, 2s));
                             app.Advance(0.6s);
                             app.Tap(u"Sí, comprar"_qs);
                         },
                         "Bazar", 19, "Bazar", SofaOrders, u"Aceptar"_qs},
                    Sent{"saludo",
                         [](Driver& app) {
                             Journey::OpenModule(app, u"Cumpleaños"_qs, u"Cumpleanyos"_qs);
                             auto* birthdays =
                                 qobject_cast<CumpleManager*>(Scenes::Instance()->Root(u"Cumpleanyos"_qs));
                             for (CalendarDateItem* cell : birthdays->Calendar()->dateItems)
                                 if (*cell->shown && *cell->day == Clock::Today().day()) {
                                     cell->OnDateItemClick();
                                     break;
                                 }
                             ASSERT_TRUE(app.WaitFor(u"Matías González"_qs, 3s));
                             app.Advance(0.5s);
                             app.Tap(u"Matías González"_qs);
                             ASSERT_TRUE(app.AdvanceUntil([birthdays] { return *birthdays->direct.isPanelChat; }, 5s));
                             app.Advance(0.6s);
                             Write(app, u"¡Feliz cumpleaños, Matías! Que tengas un gran día 🎂"_qs);
                         },
                         "Cumpleanyos", 9, "Chat", ReadCamila,
                         u"¡Feliz cumpleaños, Matías! Que tengas un gran día 🎂"_qs}),
    [](const testing::TestParamInfo<Sent>& info) { return std::string(info.param.name); });

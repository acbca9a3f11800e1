/*
 * Plays both ends of a push on one driver: Camila acts in the app while a partner phone stands in
 * for Matías's, then Matías signs in on the same app and taps the notification that the partner
 * phone received. A table of Sent rows holds what differs from case to case, and one test body
 * walks each row through sending, signing out, opening and finding. Two more tests write a notice
 * by hand and open it at the sign-in form and over an open section. Module managers are looked up
 * only once their scene is loaded, and waits on state are often followed by a short advance before
 * the next tap.
 */
#include "Journey.h"

#include "core/calendar/CalendarDateItem.h"
#include "engine/Clock.h"
#include "people/birthdays/CumpleManager.h"
#include "shell/home/popups/HomePopups.h"
#include "social/chat/ChatManager.h"
#include "social/market/BazarManager.h"
#include "support/Reveal.h"

#include <functional>

namespace {

// Names the route for both the wait and the token check, so that the two look at the same
// requests.
const QString Push = QStringLiteral("post_push_generico.php");

/// Matías opens his conversation with Camila, marked as unread, from the chat's list.
void ReadCamila(Driver& app)
{
    // Needs the chat to be open already: the cast gives null without its scene, and the wait below
    // reads through the pointer.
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
    // As in ReadCamila, the scene must be loaded before this runs; here the notice has just opened
    // it.
    auto* bazar = qobject_cast<BazarManager*>(Scenes::Instance()->Root(u"Bazar"_qs));
    app.Tap(u"Mis artículos"_qs);
    app.Advance(0.6s);
    app.Tap(u"Mis publicaciones"_qs);
    // The panel flag alone would let the next tap come while the panel is still opening, so the
    // wait also asks that the opening be over.
    ASSERT_TRUE(app.AdvanceUntil([bazar] { return *bazar->isAddStatusPanel && !*bazar->isOpeningAddStatus; }, 3s));
    app.Advance(1s);
    ASSERT_TRUE(app.WaitFor(u"Sofá de tres cuerpos"_qs, 2s));
    app.Tap(u"Sofá de tres cuerpos"_qs);
    app.Advance(0.7s);
}

/// One thing a colleague does that reaches another colleague's phone as a push.
struct Sent {
    // Ends up in the snapshot names and, through the generator at the bottom, in the test's name:
    // keep it unique among the rows and made of letters, digits or underscores, as GoogleTest
    // demands.
    const char* name;
    /// What Camila does, from her home screen, to reach Matías.
    std::function<void(Driver&)> act;
    /// The scene Camila sends from.
    const char* from;
    // The id_modulo expected in the push. It follows the module that receives, not the one sent
    // from: the greeting leaves from "Cumpleanyos" but carries 9 and opens "Chat".
    int module;
    const char* scene;
    /// What Matías does in the module that the notice opened, to find what was sent.
    std::function<void(Driver&)> find;
    /// What he finds.
    QString shows;
};

class PushJourney : public Journey, public testing::WithParamInterface<Sent> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sent;
// otherwise a failing row would be printed as raw bytes.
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
    // Set up before Camila sends anything, so that there is a subscription to address; its token
    // is what ties the push to this phone further down.
    PartnerPhone matias(app, Matias.id, u"telefono-matias"_qs);
    ASSERT_FALSE(matias.subscription.isEmpty());
    // The marketplace is an administration module: Matías is given it for this journey.
    app.server().db().exec("INSERT OR IGNORE INTO modulos_privilegio (id_priv, id_modulo, orden) VALUES (2, 19, 99)");
    // Going back whole years keeps day and month, so his birthday falls on the app's today. The
    // greeting row picks its calendar cell by the same Clock and finds him there.
    app.server().db().exec("UPDATE personas SET fecha_nacimiento = ? WHERE id = ?",
                           {Clock::Today().addYears(-38).toString(Qt::ISODate), Matias.id});

    SignIn(app, Camila);
    SCOPED_TRACE("sending");
    // A fatal assertion inside act returns from act alone; the wait that follows then ends the
    // test if no push was posted.
    sent.act(app);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Push).isEmpty(); }, 5s));
    EXPECT_EQ(app.server().last(Push).value("token"), matias.subscription);
    // The request reaching the server and the notice reaching the partner phone are separate
    // events, so each has its own wait.
    ASSERT_TRUE(app.WaitOutside([&] { return !matias.notifications().isEmpty(); }));
    const QJsonObject notification = matias.notifications().constLast();
    // A missing id reads as 0, which matches no row's module, so a push without one fails here.
    EXPECT_EQ(notification.value("data").toObject().value("id_modulo").toInt(), sent.module);
    app.Snap(QStringLiteral("%1-enviado").arg(sent.name), u"recorridos"_qs);
    // Camila leaves the scene she sent from, which for the greeting is not the one that Matías
    // will open.
    BackHome(app, QString::fromUtf8(sent.from));

    SCOPED_TRACE("signing out");
    SignOut(app);
    SignIn(app, Matias);
    SCOPED_TRACE("opening");
    // Replays the received notification itself, so the module opens from the data that was really
    // sent.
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
                             // Qualified because the lambda is written outside the fixture's
                             // members. The row's last field must repeat the text typed below
                             // exactly, as it is what Matías looks for.
                             Journey::OpenModule(app, u"Chat"_qs, u"Chat"_qs);
                             auto* chat = qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
                             app.Tap(QString::fromUtf8(Matias.fullName));
                             ASSERT_TRUE(app.AdvanceUntil([chat] { return *chat->direct.isPanelChat; }, 5s));
                             app.Advance(0.6s);
                             TypeAndSend(app, u"Matías, ¿me confirmas el cambio de turno del jueves?"_qs);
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
                             // Only shown cells count, and the loop stops at the first match: on
                             // the 14th, a hidden cell numbered 14 is passed over and the visible
                             // one is clicked, once.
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
                             TypeAndSend(app, u"¡Feliz cumpleaños, Matías! Que tengas un gran día 🎂"_qs);
                         },
                         "Cumpleanyos", 9, "Chat", ReadCamila,
                         u"¡Feliz cumpleaños, Matías! Que tengas un gran día 🎂"_qs}),
    [](const testing::TestParamInfo<Sent>& info) { return std::string(info.param.name); });

// A notice tapped at the sign-in form waits for the home screen: the marketplace opens as soon as Matías is in.
TEST_F(Journey, ANoticeOpenedBeforeTheSignInOpensItsModuleOnceTheHomeIsUp)
{
    Driver app(Options());
    // OR IGNORE lets the statement pass when the row is already there.
    app.server().db().exec("INSERT OR IGNORE INTO modulos_privilegio (id_priv, id_modulo, orden) VALUES (2, 19, 99)");
    ASSERT_TRUE(app.WaitFor(u"Ingresar"_qs));
    app.Advance(1s);
    const QJsonObject notification{{"title", u"🛒 Camila Rojas"_qs},
                                   {"message", u"Te ha comprado el artículo Sofá de tres cuerpos"_qs},
                                   {"data", QJsonObject{{"id_modulo", 19}, {"id_item", "-1"}}}};
    OpenNotice(app, notification);
    // Gives a module that opened too early the time to appear; checked at once, the form would
    // still be showing either way.
    app.Advance(1s);
    EXPECT_TRUE(app.Shows(u"Ingresar"_qs)) << "nothing opens over the form";
    // The home's announcement and greeting must outlast this sign-in, since the checks below look
    // for them; ArriveHome is called only at the end.
    SignIn(app, Matias, false);
    ASSERT_TRUE(app.AdvanceUntil([] { return Shown(u"Bazar"_qs) != nullptr; }, 8s));
    app.Advance(0.5s);
    app.Snap(u"aviso-antes-de-entrar"_qs, u"recorridos"_qs);
    // The home's announcement and greeting wait under the section, and are there when he comes back.
    EXPECT_TRUE(*Home()->popups->isPopup);
    // Read together with isPopup above: the popup is pending, yet its texts are out of sight.
    EXPECT_FALSE(app.Shows(u"No volver a mostrar"_qs));
    EXPECT_FALSE(app.Shows(u"¡Gracias!"_qs));
    BackHome(app, u"Bazar"_qs);
    EXPECT_TRUE(app.Shows(u"No volver a mostrar"_qs));
    ArriveHome(app);
    EXPECT_TRUE(*Home()->isLaidOut);
}

// A chat notice that arrives while Matías is in another section asks before leaving it; "No" keeps him there, "Sí,
// salir" takes him to the chat.
TEST_F(Journey, ANoticeOverAnOpenSectionAsksBeforeLeavingIt)
{
    Driver app(Options());
    SignIn(app, Matias);
    OpenModule(app, u"Contactos"_qs, u"Contactos"_qs);
    const QJsonObject notification{{"title", u"Camila Rojas"_qs},
                                   {"message", u"¿Me confirmas el cambio de turno?"_qs},
                                   {"data", QJsonObject{{"id_modulo", 9}, {"id_item", "-1"}}}};
    OpenNotice(app, notification);
    ASSERT_TRUE(app.WaitFor(u"Sí, salir"_qs, 2s));
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Se cambiará la sección actual.\n¿Desea salir de la actual?"_qs));
    app.Snap(u"aviso-sobre-seccion"_qs, u"recorridos"_qs);
    app.Tap(u"No"_qs);
    // Time enough for a wrongly started change of section to show before the two checks.
    app.Advance(1.5s);
    EXPECT_TRUE(Shown(u"Contactos"_qs)) << "No keeps the section";
    // Asks for the scene's root, so the chat must not even be loaded, let alone shown.
    EXPECT_FALSE(Scenes::Instance()->Root(u"Chat"_qs));

    // The same notice is opened afresh: having answered "No" once must not keep the question from
    // being asked again.
    OpenNotice(app, notification);
    ASSERT_TRUE(app.WaitFor(u"Sí, salir"_qs, 2s));
    app.Advance(0.6s);
    app.Tap(u"Sí, salir"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Shown(u"Chat"_qs) != nullptr; }, 8s));
    // The section left behind must be unloaded, not merely covered by the chat.
    EXPECT_FALSE(Scenes::Instance()->Root(u"Contactos"_qs));
    BackHome(app, u"Chat"_qs);
}

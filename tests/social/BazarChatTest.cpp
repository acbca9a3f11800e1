#include "BazarFixture.h"
#include "support/PartnerPhone.h"

#include "core/ui/GenericLoading.h"

using namespace ChatRoutes;

namespace {

// The two warnings differ in the line break and the final full stop, so a check must name the
// right one: this one belongs to the look-up and the loading of messages, the next to a message
// that could not be posted.
const QString Problem = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");
const QString SendProblem = QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente.");

/// The chat with an article's seller, from the article's detail (Camila buys; Guitarra acústica is sold by
/// Valentina, 5; Sofá de tres cuerpos by Matías, 2).
class BazarChat : public BazarJourney {
protected:
    // Needs the detail of somebody else's article on screen, because one's own offers no such
    // button. A failed ASSERT in here returns from this helper alone, and the calling test goes
    // on.
    static void OpenChat(Driver& app)
    {
        TapScrolled(app, "Conversar con el vendedor");
        ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->direct.isPanelChat; }, 3s));
        app.Advance(0.6s);
    }

    // The three steps build on one another: home screen, marketplace, then the article, whose
    // helper also waits until no request is in flight.
    static void Enter(Driver& app, const QString& article)
    {
        ArriveHome(app);
        Open(app);
        OpenArticle(app, article);
    }
};

} // namespace

TEST_F(BazarChat, TheBuyerAsksTheSellerWhoAnswersThroughThePoll)
{
    Driver app(Options());
    PartnerPhone seller(app, 5, QStringLiteral("telefono-vendedor"));
    ASSERT_FALSE(seller.subscription.isEmpty());
    Enter(app, "Guitarra acústica");
    // Taken from the detail before the chat covers it, so that the header can be compared with the
    // name the buyer saw there.
    const QString name = *Section()->nombreVendedorText;

    OpenChat(app);
    EXPECT_EQ(app.server().last(Lookup).body, "id_remitente=1&id_destinatario=5");
    const int chatId = *Section()->direct.chatId;
    ASSERT_GT(chatId, 0);
    EXPECT_EQ(app.server().last(Messages).body, QStringLiteral("uid=0&limite=32&id_chat=%1").arg(chatId).toUtf8());
    EXPECT_TRUE(app.Shows(name)) << "the header names the seller";
    EXPECT_TRUE(app.Shows("Aún no hay mensajes. Escriba el primero."));
    EXPECT_TRUE(app.server().all(Seen).isEmpty()) << "an empty conversation sends no seen mark";

    TypeAndSend(app, u"Hola, ¿la guitarra sigue disponible? La retiro el viernes."_qs);
    EXPECT_TRUE(app.WaitFor(u"Hola, ¿la guitarra sigue disponible? La retiro el viernes."_qs, 1.5s))
        << "the local echo";
    // The push follows a successful post, so once it is recorded the Send request is there to be
    // read as well.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Push).isEmpty(); }, 3s));
    const auto sent = app.server().last(Send);
    EXPECT_EQ((QStringList{"id_chat", "id_remitente", "id_destinatario", "texto"}), Keys(sent));
    EXPECT_EQ(sent.value("id_chat"), QString::number(chatId));
    EXPECT_EQ(sent.value("id_remitente"), "1");
    EXPECT_EQ(sent.value("id_destinatario"), "5");
    const auto push = app.server().last(Push);
    EXPECT_EQ(push.value("token"), seller.subscription);
    // The title joins the first given name and the first surname of the signed-in profile: Camila
    // Andrea Rojas Fuentes becomes "Camila Rojas".
    EXPECT_EQ(push.value("titulo"), "Camila Rojas");
    EXPECT_EQ(push.value("id_modulo"), "19");
    ASSERT_TRUE(app.WaitOutside([&] { return !seller.notifications().isEmpty(); }));
    EXPECT_EQ(seller.notifications().constLast().value("message").toString(),
              u"Hola, ¿la guitarra sigue disponible? La retiro el viernes."_qs);
    app.Snap("chat-vendedor", "bazar");

    // The seller answers from her phone; the next poll shows it and marks it seen.
    EXPECT_EQ(PhonePost(app, Send,
                        {{"id_chat", QString::number(chatId)},
                         {"id_remitente", "5"},
                         {"id_destinatario", "1"},
                         {"texto", u"Sí, está disponible. Te espero en el casino a las 13:00."_qs}}),
              "true");
    ASSERT_TRUE(app.WaitFor(u"Sí, está disponible. Te espero en el casino a las 13:00."_qs, 7s));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Seen).isEmpty(); }, 2s));
    EXPECT_EQ(app.server().last(Seen).body, QStringLiteral("id_chat=%1&id_usuario=1").arg(chatId).toUtf8());
    app.Snap("respuesta-vendedor", "bazar");

    // The seen mark changes the next poll's reply once; after it the polls are unchanged and send no seen mark.
    app.Advance(5.5s);
    // Both counts are taken after the poll that carried the changed seen mark. With one poll every
    // 5 s, the next wait holds exactly one more, and asserting that poll proves the seen check
    // below had something to observe.
    const qsizetype seen = app.server().all(Seen).size();
    const qsizetype polls = app.server().all(Messages).size();
    app.Advance(5s);
    ASSERT_EQ(app.server().all(Messages).size(), polls + 1);
    EXPECT_EQ(app.server().all(Seen).size(), seen) << "an unchanged poll sends no seen mark";
    // The back key closes the chat, then the detail, and the poll stops.
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*Section()->direct.isPanelChat);
    EXPECT_TRUE(*Section()->isProductSelected) << "the back key closes the chat before the detail";
    app.Advance(6s);
    // One of the two polls is the one asserted above. The other allows for a request sent while
    // the chat was closing.
    EXPECT_LE(app.server().all(Messages).size(), polls + 2) << "a closed chat is not polled";
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*Section()->isProductSelected);
}

TEST_F(BazarChat, OnesOwnArticleOpensNoChat)
{
    Driver app(Options());
    Enter(app, "Escritorio con cajonera");
    EXPECT_FALSE(app.Shows("Conversar con el vendedor"));
    // Called directly because the button is absent: the method itself has to refuse one's own
    // article, before any look-up is sent.
    Section()->OpenChat();
    app.Advance(1s);
    EXPECT_TRUE(app.server().all(Lookup).isEmpty());
    EXPECT_FALSE(*Section()->direct.isPanelChat);
}

TEST_F(BazarChat, FailuresWarnAndLeaveNothingUp)
{
    struct Case {
        const char* name;
        QString path;
        StandIn::Fault fault;
        // Chooses the half of the loop to run: false for failures that keep the panel from
        // opening, true for one that strikes in an open chat.
        bool opens;
        QString warning;
    };
    const QList<Case> cases{
        {"a failed look-up", Lookup, StandIn::Fault::ServerError(), false, Problem},
        {"an unreadable look-up", Lookup, StandIn::Fault::Garbage(), false, Problem},
        {"a failed first load", Messages, StandIn::Fault::ServerError().once(), false, Problem},
        {"a failed message post", Send, StandIn::Fault::ServerError(), true, SendProblem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(Options());
        // With a token in place for the seller, the zero pushes expected below cannot be put down
        // to a missing one.
        Tokens(app);
        Enter(app, "Guitarra acústica");
        // Set after the detail has loaded and before the tap, since the tap already sends the
        // look-up.
        app.server().fault(c.path, c.fault);
        TapScrolled(app, "Conversar con el vendedor");
        if (!c.opens) {
            ASSERT_TRUE(app.WaitFor(c.warning, 3s));
            EXPECT_FALSE(*Section()->direct.isPanelChat);
            // The loading cover must be gone too, or the user would be left on a detail that takes
            // no input.
            EXPECT_FALSE(*GenericLoading::instance->isEnabled);
            EXPECT_TRUE(*Section()->isProductSelected);
            continue;
        }
        ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->direct.isPanelChat; }, 3s));
        app.Advance(0.6s);
        TypeAndSend(app, u"¿Incluye el afinador?"_qs);
        ASSERT_TRUE(app.WaitFor(c.warning, 3s));
        app.Advance(1s);
        EXPECT_EQ(Pushes(app), 0) << "a failed post pushes nothing";
        EXPECT_TRUE(app.Shows(u"¿Incluye el afinador?"_qs)) << "what was typed stays as its echo";
    }
}

TEST_F(BazarChat, AFailingPollWarnsAtEachAttemptWhileTheChatIsOpen)
{
    Driver app(Options());
    Enter(app, "Guitarra acústica");
    OpenChat(app);
    // Without once() the fault stays in force, so the polls keep failing for the rest of the test.
    app.server().fault(Messages, StandIn::Fault::ServerError());
    ASSERT_TRUE(app.WaitFor(Problem, 6s));
    // The warning has to vanish before the next wait, which would otherwise be met by the same
    // warning still on screen.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.Shows(Problem); }, 5s)) << "the warning closes by itself";
    ASSERT_TRUE(app.WaitFor(Problem, 3s)) << "and comes back with the next attempt";
    EXPECT_TRUE(*Section()->direct.isPanelChat);
}

TEST_F(BazarChat, LateRepliesActOnlyOnTheChatTheyWereSentFor)
{
    Driver app(Options());
    Tokens(app);
    Enter(app, "Guitarra acústica");

    // The look-up answers after the detail has closed: no chat opens over the catalogue.
    app.server().fault(Lookup, StandIn::Fault::Late(2s).once());
    TapScrolled(app, "Conversar con el vendedor");
    app.Advance(0.2s);
    // Goes back 0.2 s after the tap, while the reply is held for 2 s. The 3 s that follow carry
    // the test past its arrival.
    app.Back();
    app.Advance(3s);
    EXPECT_FALSE(*Section()->isProductSelected);
    EXPECT_FALSE(*Section()->direct.isPanelChat);
    EXPECT_TRUE(app.server().all(Messages).isEmpty()) << "the late look-up loads nothing";

    // A message to Valentina whose reply comes after the chat with Matías has opened is pushed to Valentina.
    OpenArticle(app, "Guitarra acústica");
    OpenChat(app);
    app.server().fault(Send, StandIn::Fault::Late(3s).once());
    TypeAndSend(app, u"¿Me la guardas hasta el lunes?"_qs);
    app.Back();
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    OpenArticle(app, "Sofá de tres cuerpos");
    OpenChat(app);
    ASSERT_TRUE(app.AdvanceUntil([&] { return Pushes(app) == 1; }, 4s));
    // Tokens gives user 5 "token-5" and user 2 "token-2", so the token tells which of the two
    // sellers the push was addressed to.
    EXPECT_EQ(app.server().last(Push).value("token"), "token-5");
    EXPECT_EQ(app.server().last(Lookup).body, "id_remitente=1&id_destinatario=2");
    EXPECT_FALSE(app.Shows(u"¿Me la guardas hasta el lunes?"_qs)) << "the other chat's echo is not on show";
}

/*
 * Drives the chat module through its real screens against the test server, and checks what it does
 * when replies fail, come late or bring nothing new, along with archiving, emojis, scrolling,
 * search and group profiles. The fixture tests build a Driver and open the chat from home. Where a
 * fault is wanted, it is set on a route only after that, so the way in is not disturbed. Time
 * moves on through the Driver's Advance and waiting calls, so the order of fault, tap and wait
 * decides which request meets the fault. Results are read from three places: the texts on show,
 * the state of ChatManager, and the server's record of requests per route.
 */
#include "ChatJourney.h"

#include "core/input/GenericChatInputViewer.h"
#include "core/profile/ProfileManager.h"
#include "core/ui/GenericLoading.h"
#include "core/ui/PanelWarning.h"
#include "server/Fault.h"
#include "shell/home/MainScreen.h"
#include "social/common/GridViewDemoScript.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using StandIn::Fault;

using namespace ChatRoutes;

namespace {

// Each route serves both to set a fault and to look up the requests received, so it must match the
// path the app asks for. With a mismatch, a check that no request was sent would pass for the
// wrong reason.
const QString GroupSend = QStringLiteral("chat/post_mensaje_grupo.php");
const QString Members = QStringLiteral("chat/get_lista_usuarios_grupo.php");
const QString GroupMessages = QStringLiteral("chat/get_mensajes_grupo.php");
const QString Search = QStringLiteral("contactos/get_usuario_nombre.php");
const QString Archive = QStringLiteral("chat/put_cerrar_chat.php");
const QString Problem = QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente.");
const QString Matias = QStringLiteral("Matías Ignacio González Muñoz");
const QString JuanPablo = QStringLiteral("Juan Pablo Pérez Araya");
const QString Comite = QStringLiteral("Comité Paritario Cerro Alto");
const QString Brigada = QStringLiteral("Brigada de Emergencia");
/// Matías's push token, as the stand-in seeds it.
const QString MatiasToken = QStringLiteral("5d2f8a1e-7c44-5b0e-9a61-2f3c4d5e6f70");

// Adds the steps these tests share to the journey's own. All of them are static and reach the
// module through chat(), so a Driver must be alive and the chat opened before the ones that read
// its state.
class ChatFallas : public ChatJourney {
protected:
    /// A fresh app for each case of a table, from a home that has seen no one signed in.
    static Driver::Options fresh()
    {
        // Both calls are static, so what they reset does not belong to a Driver. Tests that loop
        // build one Driver per case in the same process, and the second case must not start from
        // what the first left behind.
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
        return options();
    }

    // A panel without an instance counts as not showing, so this and Loading() can be asked at any
    // moment.
    static bool Warning() { return GenericPanelWarning::instance && *GenericPanelWarning::instance->isEnabled; }
    static bool Loading() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }

    /// Lets `span` pass and tells whether a warning showed at any moment of it.
    static bool WarnedWithin(Driver& app, Seconds span)
    {
        // Looks every 0.1 s instead of once at the end, since a warning could open and close again
        // within the span. The flag is never set back to false, so one sighting is enough. A span
        // of 11 s means about 110 looks.
        bool warned = false;
        for (Seconds passed{0}; passed < span; passed += 0.1s) {
            app.Advance(0.1s);
            warned = warned || Warning();
        }
        return warned;
    }

    // Works from either list. An ASSERT that fails in here only leaves this helper, as gtest
    // defines it, and the calling test goes on; the same holds for closeConversation.
    static void openGroup(Driver& app, const QString& name)
    {
        // Mode 1 is the list of groups. The tab is tapped only when another mode is on, so the
        // helper also serves a test that has already switched, as the failed group loads do.
        if (*chat()->modeID != 1) {
            app.Tap("Grupos");
            app.Advance(0.7s);
        }
        app.Tap(name);
        // isPanelChat is also true for a direct conversation, so isComiteChat is needed to know
        // that a group is what opened.
        ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat && *chat()->isComiteChat; }, 5s));
        app.Advance(0.6s);
    }

    /// Back to the lists from an open conversation.
    static void closeConversation(Driver& app)
    {
        // A single Back is sent, so nothing may lie over the conversation: with the group profile
        // open, that Back would close the profile and the wait would fail.
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([] { return !*chat()->direct.isPanelChat; }, 3s));
        app.Advance(0.6s);
    }

    /// The item of the scene with that object name.
    static QQuickItem* named(Driver& app, const QString& objectName)
    {
        // Held in a std::function because the lambda has to call itself. It goes depth first
        // through the visual children, so the first match wins when a name occurs twice, and null
        // comes back when there is none. The item still belongs to the scene.
        const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == objectName)
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        return find(app.window()->contentItem());
    }
};

} // namespace

// Runs the same steps for a direct and a group conversation, which post to different routes. The
// push is a second request that follows a successful post, so its absence is read from the
// server's record.
TEST_F(ChatFallas, AFailedMessagePostWarnsAndPushesNothing)
{
    struct Case {
        const char* name;
        bool group;
        QString route;
    };
    for (const Case& c : {Case{"direct", false, Send}, Case{"group", true, GroupSend}}) {
        SCOPED_TRACE(c.name);
        Driver app(fresh());
        open(app);
        if (c.group)
            openGroup(app, Comite);
        else
            openConversation(app, Matias);
        // Set without once(), so a repeated post would fail too. The count of 1 below therefore
        // shows that the app did not try again by itself in the second that follows.
        app.server().fault(c.route, Fault::ServerError());
        typeAndSend(app, u"¿Quién lleva las actas?"_qs);
        ASSERT_TRUE(app.WaitFor(Problem, 3s));
        app.Advance(1s);
        EXPECT_EQ(app.server().all(c.route).size(), 1);
        EXPECT_TRUE(app.server().all(Push).isEmpty()) << "a failed post is not pushed";
        EXPECT_TRUE(app.Shows(u"¿Quién lleva las actas?"_qs)) << "what was typed stays as its echo";
    }
}

// Each block holds back one reply, moves on to another conversation and then waits past the delay.
// Both sides are checked: the content of the open conversation is there, and that of the one left
// behind is not.
TEST_F(ChatFallas, LateRepliesOfAnotherConversationChangeNothing)
{
    // The poll of Matías's conversation answers once Juan Pablo's is open.
    {
        SCOPED_TRACE("the poll");
        Driver app(fresh());
        open(app);
        openConversation(app, Matias);
        // once() limits the delay to the next request. Juan Pablo's messages come over the same
        // route and have to arrive at normal speed, or his conversation would not be open when the
        // late reply lands.
        app.server().fault(Messages, Fault::Late(6s).once());
        // The first request was made by opening the conversation, before the fault was set. The
        // second is the poll, and it takes the delay.
        ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(Messages).size() == 2; }, 6s));
        closeConversation(app);
        openConversation(app, JuanPablo);
        app.Advance(6s);
        EXPECT_TRUE(app.Shows(u"¡Perfecto, Juan Pablo! Queda registrada."_qs));
        EXPECT_FALSE(app.Shows(u"¿Puedes avisar al equipo de Personas?"_qs));
    }
    // The members of the committee answer once the brigade is being opened.
    {
        SCOPED_TRACE("the members");
        Driver app(fresh());
        open(app);
        app.Tap("Grupos");
        app.Advance(0.7s);
        app.server().fault(Members, Fault::Late(2s).once());
        app.Tap(Comite);
        // Time for the committee's request to go out and use up the one late reply, so that the
        // brigade's own members are answered at once.
        app.Advance(0.1s);
        chat()->SelectGrupo(1);
        ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat; }, 5s));
        app.Advance(3s);
        EXPECT_EQ(*chat()->salaTitle, Brigada);
        // Member 10 belongs to the committee and 12 to the brigade. The second check matters as
        // much as the first, because an empty list would also lack member 10.
        EXPECT_EQ(chat()->perfil.comiteUserList.IndexOf("id", 10), -1)
            << "no member of the committee joined the brigade";
        EXPECT_GE(chat()->perfil.comiteUserList.IndexOf("id", 12), 0);
        EXPECT_TRUE(app.Shows(u"Revisé los extintores del casino: todos vigentes."_qs));
    }
    // The committee's messages answer once a direct conversation is being opened.
    {
        SCOPED_TRACE("the messages");
        Driver app(fresh());
        open(app);
        app.Tap("Grupos");
        app.Advance(0.7s);
        app.server().fault(GroupMessages, Fault::Late(2s).once());
        app.Tap(Comite);
        // Lets the opening get as far as asking for the committee's messages, so the delayed reply
        // is under way when the direct conversation is requested.
        app.Advance(0.3s);
        chat()->CheckIfChatExists(2, u"Matías González"_qs, QString(), MatiasToken);
        ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat; }, 5s));
        app.Advance(3s);
        EXPECT_FALSE(*chat()->isComiteChat);
        EXPECT_TRUE(app.Shows(u"¿Puedes avisar al equipo de Personas?"_qs));
        EXPECT_FALSE(app.Shows(u"Confirmo mi asistencia."_qs));
    }
    // A message to Matías whose reply comes once Juan Pablo's conversation is open is pushed to Matías.
    {
        SCOPED_TRACE("a send's push");
        Driver app(fresh());
        open(app);
        openConversation(app, Matias);
        app.server().fault(Send, Fault::Late(3s).once());
        typeAndSend(app, u"Listo, ya les avisé."_qs);
        closeConversation(app);
        openConversation(app, JuanPablo);
        // A push waits for the reply to its post, so the first one marks the moment the late reply
        // was handled. By then Juan Pablo's conversation is open, and the token shows that the
        // recipient was kept from the time of sending.
        ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Push).isEmpty(); }, 4s));
        EXPECT_EQ(app.server().last(Push).value("token"), MatiasToken);
        EXPECT_FALSE(app.Shows(u"Listo, ya les avisé."_qs));
    }
}

// Order is everything here: the partner's message is stored, the poll goes out, the user sends,
// and only then does the poll's reply land, without the user's message. Replacing the list with
// that reply alone would lose the echo.
TEST_F(ChatFallas, APollAskedBeforeASendWasStoredKeepsItsEcho)
{
    // The partner writes, a poll reads the conversation with that message only, and its reply lands after the
    // user has sent: the sent message stays on show, and once a later poll holds it, it shows once.
    struct Case {
        const char* name;
        bool group;
        QString route;
        QString partnerRoute;
        QList<std::pair<QString, QString>> partnerMessage;
    };
    const QString partnerText = u"Ya salí de la garita."_qs;
    const QString sent = u"Te espero en el casino."_qs;
    // The group's message has no id_destinatario, since it goes to the chat and not to one person.
    const QList<Case> cases{
        {"direct",
         false,
         Messages,
         Send,
         {{"id_chat", "1"}, {"id_remitente", "2"}, {"id_destinatario", "1"}, {"texto", partnerText}}},
        {"group", true, GroupMessages, GroupSend, {{"id_chat", "1"}, {"id_remitente", "3"}, {"texto", partnerText}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(fresh());
        open(app);
        if (c.group)
            openGroup(app, Comite);
        else
            openConversation(app, Matias);
        ASSERT_EQ(post(app, c.partnerRoute, c.partnerMessage), "true");
        // Counted just before the fault is set, with no time passing in between, so the first
        // request beyond this number is the delayed one.
        const qsizetype asked = app.server().all(c.route).size();
        app.server().fault(c.route, Fault::Late(1.5s).once());
        ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(c.route).size() > asked; }, 6s));
        typeAndSend(app, sent);
        // The partner's text can only come from the held-back poll, so seeing it proves the reply
        // has landed before the echo is checked.
        ASSERT_TRUE(app.WaitFor(partnerText, 3s)) << "the late poll reply is shown";
        EXPECT_TRUE(app.Shows(sent)) << "the message sent meanwhile is not dropped";
        // Longer than the roughly five seconds between polls, so a poll that holds both messages
        // arrives. A count of 1 then means the stored message took the place of its echo; 2 would
        // mean it was added beside it.
        app.Advance(5.5s);
        EXPECT_EQ(app.Texts().count(sent), 1);
        EXPECT_EQ(app.Texts().count(partnerText), 1);
    }
}

// The first half breaks a load the user asked for, which must warn, hide the indicator and leave
// the panel closed. The second breaks the same routes once a conversation is open, where the user
// asked for nothing and no warning may show.
TEST_F(ChatFallas, FailedLoadsPutTheIndicatorAwayAndWarnWhilePollsStaySilent)
{
    struct Case {
        const char* name;
        QString route;
        Fault fault;
    };
    // Different kinds of bad reply are spread over the routes: an error status, a page of HTML, an
    // empty body and unreadable data. Each has to end in the same warning.
    const QList<Case> cases{
        {"the look-up", Lookup, Fault::ServerError()},
        {"an unreadable look-up", Lookup, Fault::HtmlError()},
        {"the messages", Messages, Fault::Empty()},
        {"the members", Members, Fault::ServerError()},
        {"the group's messages", GroupMessages, Fault::Garbage()},
        {"the people search", Search, Fault::ServerError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(fresh());
        open(app);
        app.server().fault(c.route, c.fault);
        // Picks the action that leads to the faulty route: a search, a tap on a group, or a tap on
        // a person's row. The fault stays on until clearFaults(), so the second attempt below
        // needs that call.
        if (c.route == Search) {
            app.TypeInto("Buscar colega", "Daniela");
            app.Tap("Buscar");
        } else if (c.route == Members || c.route == GroupMessages) {
            app.Tap("Grupos");
            app.Advance(0.7s);
            app.Tap(Comite);
        } else {
            app.Tap(Matias);
        }
        ASSERT_TRUE(app.WaitFor(Problem, 3s));
        EXPECT_FALSE(Loading());
        EXPECT_FALSE(*chat()->direct.isPanelChat);
        // Nothing is blocked: once the service answers again the conversation opens.
        app.server().clearFaults();
        ASSERT_TRUE(WaitForWarningClosed(app));
        // A search opens no conversation, so its case ends once the warning has closed.
        if (c.route == Search)
            continue;
        if (c.route == Members || c.route == GroupMessages)
            openGroup(app, Comite);
        else
            openConversation(app, Matias);
        EXPECT_TRUE(*chat()->direct.isPanelChat);
    }

    for (const bool group : {false, true}) {
        SCOPED_TRACE(group ? "a group's poll" : "a direct poll");
        Driver app(fresh());
        open(app);
        if (group)
            openGroup(app, Comite);
        else
            openConversation(app, Matias);
        app.server().fault(group ? GroupMessages : Messages, Fault::ServerError());
        EXPECT_FALSE(WarnedWithin(app, 11s)) << "a failing poll is silent";
        // The opening load counts as one and polls come about every five seconds, so 11 s bring at
        // least two more. Without this check, a poll that stopped after its first failure would
        // pass as silent.
        EXPECT_GE(app.server().all(group ? GroupMessages : Messages).size(), 3);
        EXPECT_TRUE(*chat()->direct.isPanelChat);
    }
}

// A case without a fault is a successful archive. A refusal, which is a proper reply saying false,
// must end just like a server error: a warning, with the conversation still open.
TEST_F(ChatFallas, ArchivingAConversation)
{
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        bool fromSearch;
    };
    // Juan Pablo (6) has a conversation in the list; Benjamín (25) has none.
    const QList<Case> cases{
        {"from the list", std::nullopt, false},
        {"from the people found, without a row in the list", std::nullopt, true},
        {"refused", Fault::Says("false"), false},
        {"failed", Fault::ServerError(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(fresh());
        open(app);
        if (c.fromSearch) {
            app.TypeInto("Buscar colega", u"Benjamín"_qs);
            app.Tap("Buscar");
            ASSERT_TRUE(app.WaitFor(u"Benjamín Tomás Contreras Fuentealba"_qs, 3s));
            openConversation(app, u"Benjamín Tomás Contreras Fuentealba"_qs);
        } else {
            openConversation(app, JuanPablo);
        }
        // Both values are read before the tap, because a successful archive closes the
        // conversation and changes the list they describe.
        const int chatId = *chat()->direct.chatId;
        const int rows = chat()->recentContactList.Count();
        if (c.fault)
            app.server().fault(Archive, *c.fault);
        app.Tap("Archivar chat");
        app.Advance(0.2s);
        // Compares the raw bytes, so names, order and the absence of further fields all count. For
        // Juan Pablo's chat 2 the query is id_chat=2&id_usuario=1, where 1 is the signed-in user.
        EXPECT_EQ(app.server().last(Archive).rawQuery, QStringLiteral("id_chat=%1&id_usuario=1").arg(chatId).toUtf8());
        if (c.fault) {
            ASSERT_TRUE(app.WaitFor(Problem, 3s));
            EXPECT_TRUE(*chat()->direct.isPanelChat) << "the conversation stays";
            EXPECT_FALSE(Loading());
            continue;
        }
        EXPECT_FALSE(app.Shows(u"¡El chat ha sido\narchivado con éxito!"_qs)) << "the success shows a second later";
        ASSERT_TRUE(app.WaitFor(u"¡El chat ha sido\narchivado con éxito!"_qs, 2s));
        app.Advance(0.6s);
        app.Snap(c.fromSearch ? "archivado-busqueda" : "archivado", "chat");
        EXPECT_FALSE(*chat()->direct.isPanelChat);
        EXPECT_FALSE(Loading());
        // From the list one row goes, so 5 rows would become 4. The person found by search never
        // had a row, so the count must stay as it was and no row for id 25 may have appeared.
        EXPECT_EQ(chat()->recentContactList.Count(), c.fromSearch ? rows : rows - 1);
        EXPECT_EQ(chat()->recentContactList.IndexOf("idUser", c.fromSearch ? 25 : 6), -1);
    }
}

// Checks the two halves of a quiet poll separately: the server answers the same question with the
// same bytes, and the app leaves its model alone when it gets them.
TEST_F(ChatFallas, AnUnchangedPollIsTheSameOnTheWireAndRedrawsNothing)
{
    Driver app(fresh());
    open(app);
    openConversation(app, JuanPablo);
    // Juan Pablo's conversation was read: polling it changes nothing on the server.
    const QList<std::pair<QString, QString>> form{{"uid", "0"}, {"limite", "32"}, {"id_chat", "2"}};
    const QByteArray first = PhonePost(app, Messages, form);
    EXPECT_EQ(PhonePost(app, Messages, form), first);
    // Two identical error replies would also be equal, so the content is checked as well.
    EXPECT_TRUE(first.contains("Queda registrada"));

    // Attached after the conversation has opened, so the reset that may come with its first load
    // is not counted.
    QSignalSpy resets(&chat()->mainChat.messages, &QAbstractItemModel::modelReset);
    const qsizetype polls = app.server().all(Messages).size();
    app.Advance(10.5s);
    // Polls are about five seconds apart, so 10.5 s hold exactly two. This also proves that the
    // absence of resets below is not due to an absence of polls.
    EXPECT_EQ(app.server().all(Messages).size(), polls + 2);
    EXPECT_EQ(resets.size(), 0) << "an unchanged poll does not redraw the pane";
}

TEST_F(ChatFallas, TheEmojiPanelSwitchesSets)
{
    Driver app(fresh());
    open(app);
    openConversation(app, Matias);
    app.Tap("Emojis");
    app.Advance(0.6s);
    EXPECT_EQ(*chat()->mainChat.emojiHeight, ChatPane::EmojiPanelHeight);
    QQuickItem* grid = named(app, "emojis");
    ASSERT_NE(grid, nullptr);
    app.Snap("emojis", "chat");

    // Every set shows exactly its emojis, none more (no empty cells), up to the grid's bound.
    for (int set = GridViewDemoScript::SetCount - 1; set >= 0; --set) {
        SCOPED_TRACE(set);
        app.Tap(QStringLiteral("Emojis %1").arg(set + 1));
        app.Advance(0.2s);
        // A set larger than TotalItemCount is cut at that bound, and a smaller one shows its own
        // size. The model's set and the grid's count are checked apart, since the grid could lag
        // behind the model.
        const int expected =
            std::min<int>(static_cast<int>(GridViewDemoScript::Set(set).size()), GridViewDemoScript::TotalItemCount);
        EXPECT_EQ(chat()->mainChat.emojis.Tipo(), set);
        EXPECT_EQ(grid->property("count").toInt(), expected);
        for (int i = 0; i < expected; ++i)
            EXPECT_FALSE(chat()->mainChat.emojis.GetSpriteEmojiByIndex(i).isEmpty());
    }
    // A picked emoji joins the input as its character; sending it sends the character.
    const QString glyph = GridViewDemoScript::Glyph(GridViewDemoScript::Set(0).value(1));
    app.Tap(glyph);
    app.Advance(0.1s);
    EXPECT_EQ(chat()->mainChat.GetInputText(), glyph);
    // The keyboard then opens with the emoji once, as the box shows it, and cancelling keeps it there.
    app.Tap("Escriba un mensaje");
    GenericChatInputViewer* viewer = GenericChatInputViewer::instance;
    // The instance is read once, right after the tap, and the lambda keeps that pointer. If it is
    // null the wait runs out and the ASSERT ends the test before the pointer is used.
    ASSERT_TRUE(app.AdvanceUntil([&] { return viewer && *viewer->isEnabled && !*viewer->delayEnd; }, 1s));
    EXPECT_EQ((*viewer->mainInput)->property("text").toString(), glyph);
    app.Tap("Cancelar");
    EXPECT_EQ(chat()->mainChat.GetInputText(), glyph);
    chat()->SendChat();
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Send).isEmpty(); }, 2s));
    EXPECT_EQ(app.server().last(Send).value("texto"), glyph);
    // The flag falls at once while the height takes time to shrink, which is why emojiHeight is
    // checked only after a further 0.6 s.
    EXPECT_FALSE(*chat()->mainChat.showEmoji) << "sending closes the panel";
    app.Advance(0.6s);
    EXPECT_EQ(*chat()->mainChat.emojiHeight, 0);
}

TEST_F(ChatFallas, TheButtonBackToTheNewestMessage)
{
    Driver app(fresh());
    // A long conversation with Matías, so that the list is taller than the screen.
    for (int i = 1; i <= 24; ++i)
        PhonePost(app, Send,
                  {{"id_chat", "1"},
                   {"id_remitente", i % 2 ? "2" : "1"},
                   {"id_destinatario", i % 2 ? "1" : "2"},
                   {"texto", QStringLiteral("Parte %1 del informe de turno.").arg(i)}});
    open(app);
    openConversation(app, Matias);
    app.Advance(1s);
    ASSERT_TRUE(app.Shows("Parte 24 del informe de turno."));
    // If the content fitted the screen, the swipe would have nothing to scroll and the checks
    // after it would say nothing about the button.
    ASSERT_TRUE(*chat()->mainChat.contentTaller);
    EXPECT_FALSE(app.Shows("Ir al último mensaje"));

    // The finger moves down the screen, from 500 to 1500, which pulls older messages into view and
    // part 24 out of it.
    app.Swipe({540, 500}, {540, 1500}, 0.3s);
    app.Advance(0.5s);
    EXPECT_TRUE(*chat()->mainChat.resetBtnOn);
    ASSERT_TRUE(app.WaitFor("Ir al último mensaje", 1s));
    EXPECT_FALSE(app.Shows("Parte 24 del informe de turno."));
    app.Snap("ir-al-ultimo", "chat");

    app.Tap("Ir al último mensaje");
    app.Advance(1s);
    EXPECT_TRUE(app.Shows("Parte 24 del informe de turno."));
    EXPECT_FALSE(*chat()->mainChat.resetBtnOn) << "back at the newest end the button goes";
    EXPECT_FALSE(app.Shows("Ir al último mensaje"));
}

TEST_F(ChatFallas, SearchResultsAndAGroupWithoutPicture)
{
    Driver app(fresh());
    open(app);
    app.TypeInto("Buscar colega", "Da");
    app.Tap("Buscar");
    ASSERT_TRUE(app.WaitFor(u"Daniela Paz Torres Díaz"_qs, 3s));
    app.Advance(0.6s);
    app.Snap("busqueda", "chat");
    // Its text cut down to one letter, the search still closes.
    chat()->searchText = QStringLiteral("D");
    app.Tap("Limpiar búsqueda");
    app.Advance(0.3s);
    EXPECT_FALSE(*chat()->isContactSearching);
    EXPECT_TRUE(app.Shows(Matias)) << "the conversations are back";

    openGroup(app, Comite);
    app.Tap("Administrar grupo");
    app.Advance(0.8s);
    app.Snap("perfil-sin-foto", "chat");
}

// Tapping the removal button only marks the member; nothing is saved before Back leaves the
// profile. She is therefore still in the group, and her messages must carry her name instead of
// the label for former members.
TEST_F(ChatFallas, AMemberWhoseRemovalIsPendingStillSignsTheirMessages)
{
    Driver app(fresh());
    open(app);
    openGroup(app, Comite);
    EXPECT_TRUE(app.Shows("Daniela Paz"));
    app.Tap("Administrar grupo");
    app.Advance(0.8s);
    app.Tap("Quitar a Daniela Paz Torres Díaz");
    app.Back();
    app.Advance(0.8s);
    // A new message redraws the conversation.
    ASSERT_EQ(post(app, GroupSend, {{"id_chat", "1"}, {"id_remitente", "3"}, {"texto", "Llego a las 15:10."}}), "true");
    ASSERT_TRUE(app.WaitFor("Llego a las 15:10.", 6s));
    app.Snap("conversacion-grupo", "chat");
    EXPECT_TRUE(app.Shows("Daniela Paz"));
    EXPECT_FALSE(app.Shows(ChatManager::FormerMember));
}

// The profile state lives in one object, chat()->perfil, whichever group is open. A reply to the
// committee's save therefore arrives while that object holds the brigade's pending changes, and
// must neither send them nor close the profile.
TEST_F(ChatFallas, ASaveAnsweredOnceAnotherGroupIsOpenLeavesThatGroupAlone)
{
    Driver app(fresh());
    open(app);
    openGroup(app, Comite);
    chat()->perfil.EnableComitePerfil(true);
    app.Advance(0.7s);
    chat()->perfil.EnableComiteContactSearch(true);
    chat()->perfil.comiteSearchText = QStringLiteral("Nicolás");
    chat()->perfil.SearchComiteContacts();
    ASSERT_TRUE(app.AdvanceUntil([] { return chat()->perfil.comitePerfilSearchList.Count() > 0; }, 3s));
    // Gives the committee a change to save. The search before it has to have returned, because the
    // 0 is a position in its results.
    chat()->perfil.AddComiteMember(0);
    app.server().fault(u"chat/post_edit_grupo.php"_qs, Fault::Late(2s).once());
    chat()->perfil.SaveComite();
    app.Advance(0.1s);

    // The committee's save is under way when the brigade opens and one of its members is set for removal.
    chat()->perfil.EnableComitePerfil(false);
    chat()->SelectGrupo(1);
    ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->salaTitle == Brigada && !Loading(); }, 3s));
    chat()->perfil.EnableComitePerfil(true);
    app.Advance(0.7s);
    app.Tap(u"Quitar a Luis Hernán Bravo Carrasco"_qs);
    // Goes past the 2 s delay, so the committee's reply has been handled before the brigade's
    // state is checked.
    app.Advance(3s);
    EXPECT_EQ(app.server().all(u"chat/post_edit_grupo.php"_qs).size(), 1);
    EXPECT_TRUE(app.server().all(u"chat/post_remove_usuario_grupo.php"_qs).isEmpty())
        << "the brigade's pending removal is not sent with the committee's save";
    // 12 is the id of Luis Hernán Bravo Carrasco, marked above: his removal is still waiting for
    // the brigade's own save.
    EXPECT_EQ(chat()->perfil.PendingRemovals(), QList<int>{12});
    EXPECT_TRUE(*chat()->perfil.isComitePerfil) << "the brigade's profile stays open";
}

// Each Back takes away one layer, from the top: first the gallery, then the profile, with the
// conversation still open beneath. The checks between the two presses show that the first does not
// close both.
TEST_F(ChatFallas, TheBackKeyPutsAwayTheGroupPictureBeingChosenFirst)
{
    Driver app(fresh());
    open(app);
    openGroup(app, Comite);
    app.Tap("Administrar grupo");
    app.Advance(0.7s);
    app.Tap("Cambiar foto");
    app.Advance(0.5s);
    app.Tap("Elegir de la galería");
    app.Advance(0.3s);
    ASSERT_TRUE(*TestDevice::gallery()->picking);
    app.Back();
    app.Advance(0.5s);
    EXPECT_FALSE(*TestDevice::gallery()->picking);
    EXPECT_TRUE(*chat()->perfil.isComitePerfil) << "the profile stays";
    app.Back();
    app.Advance(0.7s);
    EXPECT_FALSE(*chat()->perfil.isComitePerfil);
    EXPECT_TRUE(*chat()->direct.isPanelChat);
}

// Needs no app, as Initials is called without a ChatManager, so this is a plain TEST outside the
// fixture.
TEST(GrupoIniciales, AGroupWithoutPictureShowsTheInitialsOfItsName)
{
    // Four capitalised words still give only two letters, CP. The "de" in the second name is
    // passed over, giving BE. In the third, the first word counts although it is in lower case and
    // its letter is raised to T, while the lower-case words after it add nothing. A name of spaces
    // gives an empty text.
    const QList<std::pair<QString, QString>> cases{
        {u"Comité Paritario Cerro Alto"_qs, "CP"},
        {u"Brigada de Emergencia"_qs, "BE"},
        {u"turno b rajo norte"_qs, "T"},
        {u"  "_qs, ""},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(ChatManager::Initials(name), initials) << name.toStdString();
}

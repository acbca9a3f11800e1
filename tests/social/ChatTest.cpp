#include "ChatJourney.h"

#include "server/Fault.h"

#include <QFont>
#include <QGlyphRun>
#include <QQuickItem>
#include <QRawFont>
#include <QTextLayout>

using namespace ChatRoutes;

namespace {

class Chat : public ChatJourney {
protected:
    /// The next journey starts from a home that has seen no one signed in.
    void TearDown() override
    {
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
};

} // namespace

TEST_F(Chat, TwoColleaguesExchangeMessagesWithThePush)
{
    Driver app(options());
    PartnerPhone matias(app, 2, QStringLiteral("telefono-matias"));
    ASSERT_FALSE(matias.subscription.isEmpty());
    open(app);
    app.Snap("lista", "chat");
    EXPECT_TRUE(app.Shows("Matías Ignacio González Muñoz"));
    EXPECT_TRUE(app.Shows("Sin leer")) << "the conversation with unseen messages is marked";

    openConversation(app, "Matías Ignacio González Muñoz");
    EXPECT_EQ(app.server().last(Lookup).body, "id_remitente=1&id_destinatario=2");
    EXPECT_EQ(app.server().last(Messages).body, "uid=0&limite=32&id_chat=1");
    // The partner wrote last: the seen mark goes, and the home refreshes its badges after it.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Seen).isEmpty(); }, 2s));
    EXPECT_EQ(app.server().last(Seen).body, "id_chat=1&id_usuario=1");
    EXPECT_TRUE(app.Shows("¿Puedes avisar al equipo de Personas?"));
    EXPECT_TRUE(app.Shows("Hace 20 minutos"));
    app.Snap("conversacion", "chat");

    typeAndSend(app, u"Sí, les aviso hoy 👍"_qs);
    EXPECT_TRUE(app.Shows(u"Sí, les aviso hoy 👍"_qs)) << "the local echo";
    {
        // The bubble draws emoji from the colour face, as the emoji panel shows them, also the faces that some
        // system type faces draw in outline.
        QQuickItem* bubble = app.Find(u"Sí, les aviso hoy 👍"_qs, 1);
        ASSERT_TRUE(bubble);
        QTextLayout layout(u"Sí, les aviso hoy 😁"_qs, bubble->property("font").value<QFont>());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun& run : layout.glyphRuns())
            faces << run.rawFont().familyName();
        faces.sort();
        EXPECT_EQ(faces, QStringList({"Inter", "Noto Color Emoji"}));
    }
    EXPECT_TRUE(app.Shows("Hace un momento"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Push).isEmpty(); }, 3s));
    EXPECT_TRUE(app.server().last(Send).body.startsWith("id_chat=1&id_remitente=1&id_destinatario=2&texto="));
    EXPECT_EQ(app.server().last(Send).value("texto"), u"Sí, les aviso hoy 👍"_qs);
    EXPECT_EQ(app.server().last(Push).value("token"), matias.subscription);
    EXPECT_EQ(app.server().last(Push).value("titulo"), "Camila Rojas");
    EXPECT_EQ(app.server().last(Push).value("id_modulo"), "9");
    ASSERT_TRUE(app.WaitOutside([&] { return !matias.notifications().isEmpty(); }));
    EXPECT_EQ(matias.notifications().constLast().value("message").toString(), u"Sí, les aviso hoy 👍"_qs);

    // Matías answers from his phone; the 5-s poll brings it into the open conversation.
    EXPECT_EQ(post(app, Send,
                   {{"id_chat", "1"},
                    {"id_remitente", "2"},
                    {"id_destinatario", "1"},
                    {"texto", "Gracias, Camila. Nos vemos en la garita."}}),
              "true");
    ASSERT_TRUE(app.WaitFor("Gracias, Camila. Nos vemos en la garita.", 7s));
    app.Snap("respuesta", "chat");

    // Back reloads the list and then closes the conversation.
    const qsizetype lists = app.server().all("chat/get_lista_chats.php").size();
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*chat()->direct.isPanelChat; }, 3s));
    EXPECT_EQ(app.server().all("chat/get_lista_chats.php").size(), lists + 1);
    app.Advance(1s);
    const qsizetype polls = app.server().all(Messages).size();
    app.Advance(11s);
    EXPECT_EQ(app.server().all(Messages).size(), polls) << "no poll runs with the conversation closed";
}

// On the desktop's half-size window, as a person sees it there.
TEST_F(Chat, AShortGroupMessageUnderALongNameTakesTheNamesWidth)
{
    Driver::Options halfSize = options();
    halfSize.window = {540, 960};
    Driver app(halfSize);
    open(app);
    app.Tap("Grupos");
    app.Advance(0.7s);
    // Francisca wrote two letters an hour ago, under her name, which is wider than both the text and the time.
    // They are there when the group opens, so that the bubble is made while the pane is still hidden: the name's
    // label is laid out before the bubble reads its width.
    app.server().db().exec("INSERT INTO grupo_mensajes (id_grupo, id_usuario, texto, fecha) VALUES (1, 3, 'Ok', ?)",
                           {Clock::Now().addSecs(-3600).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_qs) + u'Z'});
    app.Tap("Comité Paritario Cerro Alto");
    ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat && *chat()->isComiteChat; }, 5s));
    ASSERT_TRUE(app.WaitFor("Ok", 7s));
    app.Advance(0.5s);
    app.Snap("grupo-nombre-largo", "chat");
    QQuickItem* text = app.Find("Ok", 1); // the first is the row, named for screen readers
    ASSERT_TRUE(text && text->inherits("QQuickText"));
    QQuickItem* bubble = text->parentItem()->parentItem();
    QQuickItem* name = nullptr;
    for (QQuickItem* child : text->parentItem()->childItems())
        if (child != text && child->isVisible() && child->property("text").toString().startsWith(u"Francisca"))
            name = child;
    ASSERT_TRUE(name) << "the sender's name shows over the text";
    EXPECT_GE(name->width(), name->implicitWidth()) << "the name is not cut";
    EXPECT_GT(bubble->width(), text->implicitWidth() * 3);
    app.ExpectNoWarnings();
}

// A message is sent as it was typed: a no-break space, a line separator and a paragraph separator stay what they
// are, beside a plain new line.
TEST_F(Chat, AMessageIsSentAsTyped)
{
    Driver app(options());
    open(app);
    openConversation(app, "Matías Ignacio González Muñoz");
    const QString typed = u"Bus\u00A019:30\u2028andén\u20292\nfila 3"_qs;
    typeAndSend(app, typed);
    // The bubble breaks the line at the paragraph separator, which a text would otherwise draw as nothing.
    EXPECT_TRUE(app.Shows(u"Bus\u00A019:30\u2028andén\n2\nfila 3"_qs));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Send).isEmpty(); }, 3s));
    EXPECT_EQ(app.server().last(Send).value("texto"), typed);
    EXPECT_EQ(app.server().last(Push).value("mensaje"), typed);
}

/*
 * Checks the values cards, the mail link and the message form of this culture section, together
 * with the requests behind them. The first test walks through the screens and back out; the second
 * sends a message with the server answering well, with an error and with nothing; the last spoils
 * a request made at the start. Server answers are changed through `Fault`, set on the path of one
 * request before that request is made.
 */
#include "CorporateJourney.h"

#include "core/profile/ProfileManager.h"
#include "core/ui/GenericLoading.h"
#include "corporate/culturaqn/CulturaQNManager.h"
#include "device/TestDevice.h"
#include "server/Db.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class CulturaQN : public CorporateJourney {
protected:
    // Gives a copy of the row as it is now, so it has to be called again after every tap to see
    // new values.
    static QVariantMap card(CulturaQNManager* section, int row) { return section->valoresButtons.At(row).toMap(); }
    // A fixed time instead of a wait on a flag; it must be longer than the slides, or the next tap
    // meets a moving panel.
    static void settle(Driver& app) { app.Advance(0.7s); }
    static inline const QString envio = u"Cultura/send_cultura_msg.php"_qs;
};

} // namespace

TEST_F(CulturaQN, OpensValuesMailAndFormAndGoesBackInOrder)
{
    Driver app(options());
    auto* section = open<CulturaQNManager>(app, "CulturaQN");
    ASSERT_TRUE(section);
    EXPECT_TRUE(app.Shows(section->mainData.descripcion));
    app.Snap("cultura", "culturaqn");

    app.Tap("Nuestros valores");
    settle(app);
    EXPECT_TRUE(*section->isValores);
    // Several cards may be open at once.
    app.Tap("La vida primero");
    app.Tap("Respeto por el entorno");
    app.Advance(0.3s);
    // Rows 0 and 2 both stand at the section's full height, so opening the second did not shut the
    // first.
    EXPECT_EQ(card(section, 0)["infoHeight"].toDouble(), *section->infoHeight);
    EXPECT_EQ(card(section, 2)["infoHeight"].toDouble(), *section->infoHeight);
    EXPECT_EQ(card(section, 2)["textColor"].toString(), "#FFFFFF");
    EXPECT_EQ(card(section, 0)["textColor"].toString(), "#042C33");
    app.Snap("valores", "culturaqn");
    app.Tap("La vida primero");
    app.Advance(0.3s);
    EXPECT_EQ(card(section, 0)["infoHeight"].toDouble(), 0);
    EXPECT_FALSE(card(section, 0)["isActive"].toBool());

    // The form does not open over the values.
    section->EnableMSGPanel(true);
    EXPECT_FALSE(*section->form.isMSG);
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isValores);

    app.Tap("Escribir un correo");
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    // The fully encoded form is compared because escaping is the point: a bare & would begin
    // another mail field and a bare # would cut the subject off. The accented ó becomes its two
    // UTF-8 bytes, %C3%B3.
    EXPECT_EQ(
        TestDevice::links()->opened.constLast().toString(QUrl::FullyEncoded),
        "mailto:cultura@talvora.cl?subject=Cultura%20Talvora%3A%20mi%20opini%C3%B3n%20%26%20sugerencias%20%232027");

    app.Tap("Envíanos un mensaje");
    settle(app);
    EXPECT_TRUE(*section->form.isMSG);
    // With nothing written yet there is nothing to send.
    EXPECT_FALSE(*section->form.sendEnabled);
    app.Snap("mensaje", "culturaqn");
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->form.isMSG);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(CulturaQN, SendsAMessageAndKeepsItWhenSendingFails)
{
    struct Case {
        const char* name;
        // Empty means the server answers as usual.
        std::optional<Fault> fault;
        QString warning;
        bool closes;
    };
    const QList<Case> cases{
        {"sent", std::nullopt, u"Tu mensaje ha sido enviado exitosamente."_qs, true},
        {"error", Fault::ServerError(), u"Ha ocurrido un problema. Inténtelo nuevamente"_qs, false},
        {"empty", Fault::Empty(), u"Ha ocurrido un problema. Inténtelo nuevamente"_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(options());
        auto* section = open<CulturaQNManager>(app, "CulturaQN");
        ASSERT_TRUE(section);
        if (c.fault)
            app.server().fault(envio, *c.fault);
        app.Tap("Envíanos un mensaje");
        settle(app);
        // The & would split the field if it were sent unescaped; the text must reach the server
        // whole.
        const QString text = u"Propongo una jornada de seguridad con las familias & los hijos"_qs;
        app.TypeInto("Tu mensaje", text);
        EXPECT_EQ(*section->form.msgCounter, text.size());
        EXPECT_FALSE(*section->form.sendEnabled); // until the edit ends
        app.PressKey(Qt::Key_Return);
        EXPECT_TRUE(*section->form.sendEnabled);
        app.Tap("Enviar");
        ASSERT_TRUE(app.WaitFor(c.warning));
        // Checked in all three cases: the request arrives complete even when its answer is
        // spoiled.
        EXPECT_EQ(app.server().last(envio).value("mensaje"), text);
        EXPECT_EQ(app.server().last(envio).value("id_usuario"), QString::number(ProfileManager::GetID()));
        EXPECT_FALSE(*section->loading->isEnabled);
        settle(app);
        // A failure leaves the form open with its text, so the user can try again; success closes
        // it, and the text is then looked up in the database.
        EXPECT_EQ(*section->form.isMSG, !c.closes);
        if (!c.closes)
            EXPECT_EQ(*section->form.msgText, text);
        else
            EXPECT_EQ(app.server().db().scalar("SELECT mensaje FROM cultura_mensajes").toString(), text);
    }
}

TEST_F(CulturaQN, AFailedStartRequestClosesTheSection)
{
    for (const QString& path : {u"Cultura/get_cultura_mail.php"_qs, u"Cultura/get_cultura.php"_qs}) {
        SCOPED_TRACE(path.toStdString());
        Driver app(options());
        // The home is awaited by hand because `open` also expects the section to finish starting,
        // which must not happen here. The fault has to be in place before the scene opens, since
        // these requests go out at its start.
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        app.server().fault(path, Fault::Garbage());
        home()->Open("CulturaQN");
        EXPECT_TRUE(app.AdvanceUntil([] { return HomeStub::calls.contains("error"); }, 3s));
    }
}

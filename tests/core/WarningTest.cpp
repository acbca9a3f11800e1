/*
 * Drives the shared warning panel on a simulated clock and checks when it opens, closes and
 * refuses to close. The fixture waits until the panel's global instance exists, then counts its
 * OnDisableWarning signals. Each test calls SetWarning, advances time by set steps and reads
 * isEnabled, so the sums of those steps carry the meaning. A separate table checks how a message's
 * wording is sorted into good news or a problem.
 */
#include "core/ui/PanelWarning.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

class Warning : public testing::Test {
protected:
    Warning()
        : app(Options())
    {
        app.AdvanceUntil([] { return GenericPanelWarning::instance != nullptr; });
        warning = GenericPanelWarning::instance;
        // Connected before a test shows its first message, so closings starts from zero and tells
        // a single close from a repeated one.
        QObject::connect(warning, &PanelWarning::OnDisableWarning, [this] { ++closings; });
        app.Advance(0.1s);
    }

    static Driver::Options Options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Still.qml")}};
        return options;
    }

    bool Shown() const { return *warning->isEnabled; }

    Driver app;
    PanelWarning* warning = nullptr;
    int closings = 0;
};

} // namespace

TEST_F(Warning, ClosesItselfThreeSecondsAfterItAppeared)
{
    warning->SetWarning("Ha ocurrido un problema.\nInténtelo nuevamente", true, false, false);
    app.Advance(0.3s);
    warning->ForceClose(); // ignored while it opens
    app.Advance(0.2s);
    EXPECT_TRUE(Shown());
    app.Snap("warning", "core");
    // So far 0.5 s have passed, so this step ends at 3.5 s with the panel still up, and the next
    // at 3.6 s with it closed: the three seconds run from the end of the opening, not from
    // SetWarning.
    app.Advance(3.0s);
    EXPECT_TRUE(Shown());
    app.Advance(0.1s);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closings, 1);
    // isEnabled is already false here; the extra second lets the closing play out before the
    // screen itself is searched for the button.
    app.Advance(1s);
    EXPECT_FALSE(app.Shows("Aceptar"));
}

TEST_F(Warning, TheBackButtonClosesItAfterItHasOpened)
{
    warning->SetWarning("Sin conexión", true, false, false);
    app.Advance(0.6s);
    warning->ForceClose();
    app.Advance(Clock::FrameTime * 2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closings, 1);
}

TEST_F(Warning, ASecondMessageTakesTheTextButNotMoreTime)
{
    warning->SetWarning("Primero", true, false, false);
    app.Advance(1s);
    warning->SetWarning("Segundo", true, false, false);
    EXPECT_EQ(*warning->warningText, "Segundo");
    // That makes 3.6 s since the first message but only 2.6 s since the second, so a restarted
    // wait would still show the panel.
    app.Advance(2.6s);
    EXPECT_FALSE(Shown());
    app.Advance(0.6s);

    // The second message's wait is left over; it must not close a later message.
    warning->SetWarning("Tercero", false, true, false);
    // The third message does not close itself, so a close within these three seconds could come
    // only from an earlier wait.
    app.Advance(3s);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closings, 1);
}

TEST_F(Warning, TheLockedFormsWaitForTheirOwner)
{
    warning->SetWarning("Actualice la aplicación", false, true, true);
    app.Advance(1s);
    warning->ForceClose();
    app.Advance(1s);
    EXPECT_TRUE(Shown());
    warning->ClosePanel();
    app.Advance(0.1s);
    EXPECT_FALSE(Shown());

    // With the last flag false the same ForceClose works. No time is advanced before the check, so
    // isEnabled has to drop within the call.
    warning->SetWarning("¿Desea salir?", false, true, false);
    app.Advance(1s);
    warning->ForceClose();
    EXPECT_FALSE(Shown());
}

TEST_F(Warning, AMessageDuringTheCloseIsShownAndKeptItsFullTime)
{
    warning->SetWarning("Primero", true, false, false);
    app.Advance(3.6s); // the first closes now
    EXPECT_FALSE(Shown());
    warning->SetWarning("Segundo", false, true, false);
    app.Advance(1s);
    EXPECT_TRUE(Shown());
    // The first message's closing must not go on pulling these values down under the new message,
    // so both have to end at full size and opacity.
    EXPECT_NEAR(*warning->panel.alpha, 1, 1e-6);
    EXPECT_NEAR(*warning->boxScale, 1, 1e-6);
    app.Advance(5s); // no wait of the first message is left to close it
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closings, 1);
}

TEST_F(Warning, AMessageInTheAppsMarkupIsShownStyledAndAPlainOneAsWritten)
{
    const QString marked =
        QStringLiteral("¿Desea salir\nde la encuesta?<line-height=60%>\n\n<size=60%>(Se perderá todo "
                       "el progreso actual)</size></line-height>");
    warning->SetWarning(marked, false, false, false);
    app.Advance(0.6s);
    EXPECT_TRUE(*warning->richText);
    EXPECT_FALSE(warning->warningHtml->contains(u"size="));
    // 60 % of the label's 48: a size in whole pixels, the only kind that rich text applies.
    EXPECT_TRUE(warning->warningHtml->contains(u"font-size:29px"));
    EXPECT_TRUE(warning->warningHtml->contains(u"(Se perderá todo el progreso actual)"));
    // The label is looked up by the HTML, since that is the text it holds when richText is set.
    const QQuickItem* label = app.Find(*warning->warningHtml);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("textFormat").toInt(), int(Qt::RichText));
    app.Snap("warning-markup", "core");

    // A "<" that opens no tag of the markup is shown as written; a message without one stays plain text.
    warning->SetWarning(u"Quedan <3 cupos"_qs, false, false, false);
    EXPECT_TRUE(warning->warningHtml->contains(u"&lt;3 cupos"));
    warning->SetWarning(u"Ha ocurrido un problema.\nInténtelo nuevamente"_qs, false, false, false);
    EXPECT_FALSE(*warning->richText);
    EXPECT_TRUE(app.Shows("Ha ocurrido un problema.\nInténtelo nuevamente"));
    warning->ClosePanel();
}

// A message that tells of something done shows a tick; one that tells of a problem, or of something not done,
// the warning sign.
TEST(WarningTone, TellsGoodNewsFromProblems)
{
    struct Case {
        const char* text;
        bool good;
    };
    // The last case holds the same success words as the first, but its "no" has to outweigh them.
    for (const Case& c :
         {Case{"La alerta PUSH ha\nsido enviada con éxito", true},
          Case{"Tu mensaje ha sido enviado exitosamente.", true}, Case{"¡El chat ha sido\narchivado con éxito!", true},
          Case{"En los próximos minutos<br>recibirás un correo de recuperación", true},
          Case{"¡Gracias por votar!", true}, Case{"Ha ocurrido un problema.\nInténtelo nuevamente.", false},
          Case{"Ha ocurrido un error, intentelo denuevo", false}, Case{"Faltan campos por rellenar", false},
          Case{"El email ingresado no existe", false}, Case{"La solicitud no ha sido enviada con éxito", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PanelWarning::IsGoodNews(QString::fromUtf8(c.text)), c.good);
    }
}

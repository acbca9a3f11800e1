/*
 * Checks the health self-assessment at two levels: single question areas built without an app, and
 * the whole form filled, sent and left inside a driven one. The form validates its six start
 * areas, then either posts at once or continues through three further pages that end in the same
 * post. Success switches sending off and empties the form, while a failure keeps the answers and
 * leaves sending on. Most results are read from the shared warning, so a test waits for one
 * warning to close before it provokes the next.
 */
#include "SurveysJourney.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "people/health/AutoevaluacionButton.h"
#include "people/health/AutoevaluacionManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"

namespace {

const QString Info = QStringLiteral("autoevaluacion/get_autoevaluacion_info.php");
const QString Send = QStringLiteral("autoevaluacion/post_autoevaluacion_v2.php");
const QString Missing = QStringLiteral("Debes ingresar los\ndatos faltantes.");
const QString NoConnection =
    QStringLiteral("No se pudo enviar tu informacion.\nRevisa tu conexión e inténtalo nuevamente.");
const QString Later = QStringLiteral("No se pudo enviar tu informacion.\nInténtalo mas tarde.");

class Autoevaluacion : public SurveysJourney {
protected:
    static AutoevaluacionManager* health() { return section<AutoevaluacionManager>("AutoevaluacionSalud"); }
    static AutoevaluacionInfoArea* area(int i) { return health()->startInfoArea[i]; }
    // The instance may be null, which counts as not loading.
    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }

    static void openHealth(Driver& app) { openModule(app, "Autoevaluación", "AutoevaluacionSalud"); }

    /// Answers the six questions as a user would, in the section's own data.
    static void answerAll()
    {
        // Areas 2 and 3 are skipped because the form accepts them empty. Button indexes start at
        // zero and answers at one, so button 2 of area 1 stands for answer 3.
        area(0)->buttons[0]->TouchButton();
        area(1)->buttons[2]->TouchButton();
        area(4)->buttons[1]->TouchButton();
        area(5)->buttons[0]->TouchButton();
    }

    // Builds a question with four placeholder buttons. An inputButton of -1 ties the text input to
    // no button; with forceInput any answer opens it instead.
    static AutoevaluacionInfoArea::Setup setup(bool toggle, int inputButton, bool canBeEmpty, bool forceInput)
    {
        AutoevaluacionInfoArea::Setup s;
        s.buttons = {"a", "b", "c", "d"};
        s.isToggle = toggle;
        s.inputButton = inputButton;
        s.canBeEmpty = canBeEmpty;
        s.forceInput = forceInput;
        return s;
    }
};

} // namespace

TEST_F(Autoevaluacion, QuestionsEncodeTheirButtonsAndCheckTheirInput)
{
    // Taps are button indexes applied in order; result and input are what the question would hand
    // to the form afterwards.
    struct Case {
        const char* what;
        AutoevaluacionInfoArea::Setup setup;
        QList<int> taps;
        QString typed;
        bool valid;
        QString result;
        QString input;
    };
    // Answers count from one. Taps on 0 and 2 give "3" for a single choice, where the last one
    // wins, and "1,3" for a toggle question. With nothing chosen a single choice reads "0" but a
    // toggle question reads an empty string.
    const QList<Case> cases = {
        {"one choice", setup(false, -1, false, false), {1}, {}, true, "2", ""},
        {"a choice tapped again is none", setup(false, -1, false, false), {1, 1}, {}, false, "0", ""},
        {"an optional choice left empty", setup(false, -1, true, false), {}, {}, true, "0", ""},
        {"the last choice counts", setup(false, -1, false, false), {0, 2}, {}, true, "3", ""},
        {"several choices", setup(true, -1, false, false), {0, 2}, {}, true, "1,3", ""},
        {"several choices, all off again", setup(true, -1, false, false), {0, 0}, {}, false, "", ""},
        {"optional several left empty", setup(true, -1, true, false), {}, {}, true, "", ""},
        {"the input's button without text", setup(false, 3, false, false), {3}, {}, false, "4", ""},
        {"the input's button with text", setup(false, 3, false, false), {3}, "Turno 4x3", true, "4", "Turno 4x3"},
        {"another button drops the input", setup(false, 3, false, false), {3, 0}, "Turno 4x3", true, "1", ""},
        {"any answer opens a forced input", setup(true, -1, true, true), {1}, {}, false, "2", ""},
        {"a forced input filled", setup(true, -1, true, true), {1, 2}, "Enalapril", true, "2,3", "Enalapril"},
        {"a forced input closes with no answer", setup(true, -1, true, true), {1, 1}, "Enalapril", true, "", ""},
    };
    for (const Case& c : cases) {
        AutoevaluacionInfoArea question(c.setup, nullptr);
        for (int i = 0; i < c.taps.size(); ++i) {
            question.buttons[c.taps[i]]->TouchButton();
            // The text goes in after the first tap, once the input may be open, so later taps act
            // on a filled input. With taps 3 and 0, button 3 opens it, the text is typed, and
            // button 0 drops the text again.
            if (i == 0 && !c.typed.isEmpty())
                question.Edit(c.typed);
        }
        // The validity check runs before the mark is read, and the two must agree in both
        // directions.
        EXPECT_EQ(question.IsValid(), c.valid) << c.what;
        EXPECT_EQ(*question.invalidShown, !c.valid) << c.what;
        EXPECT_EQ(question.ToggleResult(), c.result) << c.what;
        EXPECT_EQ(question.GetInput(), c.input) << c.what;
    }

    AutoevaluacionInfoArea other(setup(false, 3, false, false), nullptr);
    other.buttons[3]->TouchButton();
    EXPECT_FALSE(other.IsValid());
    EXPECT_TRUE(*other.inputMissing) << "an empty input shows the missing colour";
    EXPECT_EQ(*other.titleAlert, 1);
    // Choosing a button without an input takes the missing colour away and locks the input.
    other.buttons[0]->TouchButton();
    EXPECT_FALSE(*other.inputMissing);
    EXPECT_FALSE(*other.inputInteractable);
    // A reset brings the question back to no choice, which a single-choice question reports as
    // "0".
    other.ResetValues();
    EXPECT_EQ(other.ToggleResult(), "0");
    EXPECT_FALSE(*other.buttons[0]->isOn);
}

TEST_F(Autoevaluacion, TheFormMarksWhatIsMissingThenSendsEveryAnswerOnce)
{
    Driver app(options());
    openHealth(app);
    EXPECT_TRUE(app.server().last(Info).rawQuery.isEmpty());
    EXPECT_TRUE(health()->declaracionText->contains("<b>Camila Rojas</b>"));
    app.Snap("formulario", "autoevaluacion");

    // Nothing is answered yet, so the form has to stop at its own check: a warning and no post.
    tapRevealed(app, "Enviar autoevaluación");
    app.Advance(0.8s);
    EXPECT_EQ(sharedWarning(), Missing);
    EXPECT_TRUE(app.server().all(Send).isEmpty());
    QList<bool> missing;
    for (int i = 0; i < 6; ++i)
        missing << *area(i)->invalidShown;
    // Areas 2 and 3 stay unmarked because they may be left empty; the other four are marked
    // together, not one per attempt.
    EXPECT_EQ(missing, QList<bool>({true, true, false, false, true, true})) << "every missing answer at once";
    app.Snap("faltantes", "autoevaluacion");
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.Advance(6.6s);
    EXPECT_EQ(*area(0)->titleAlert, 0) << "the red title fades back";

    tapRevealed(app, "Otro");
    app.TypeInto("Indique su turno", "Turno 4x3");
    tapRevealed(app, "No he viajado");
    tapRevealed(app, "Tos");
    tapRevealed(app, "Dolor de garganta");
    // The first areas are answered by tapping, these two directly: button 1 becomes
    // contacto_covid=2 and button 0 becomes acepto=1.
    area(4)->buttons[1]->TouchButton();
    area(5)->buttons[0]->TouchButton();
    reveal(app, "Enviar autoevaluación");
    app.Snap("declaracion", "autoevaluacion");
    app.Tap("Enviar autoevaluación");
    // Sending is switched off only when the post has succeeded, so this flag serves as the end of
    // the send.
    ASSERT_TRUE(app.AdvanceUntil([] { return !*health()->sendEnabled; }, 5s));
    app.Advance(0.8s);
    EXPECT_EQ(sharedWarning(), "¡La información se ha enviado exitosamente!");
    EXPECT_FALSE(loadingShown());
    app.Snap("enviado", "autoevaluacion");

    const auto request = app.server().last(Send);
    EXPECT_EQ(fieldNames(request),
              QStringList({"id_usuario", "turno", "turno_otro", "viaje_ultimo", "sintomas", "condicion",
                           "enfermedad_cronica", "contacto_covid", "acepto"}));
    QStringList values;
    for (const auto& [name, value] : request.form)
        values << value;
    // The values follow the order of the names above. The fourth shift button gives 4 with its
    // text beside it, the two symptoms give "2,3", and the unanswered optional questions still go
    // out as empty fields.
    EXPECT_EQ(values, QStringList({"1", "4", "Turno 4x3", "3", "2,3", "", "", "2", "1"}));
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM autoevaluacion_respuestas").toInt(), 1);
    // An index of -1 means that no button is chosen.
    EXPECT_EQ(area(0)->currentButton, -1) << "the form is emptied";
    EXPECT_EQ(*area(0)->input, "");

    // Sent once per visit: the buttons stay off and no second post goes.
    answerAll();
    // The form is complete again, so validation cannot be what holds this second send back.
    health()->PrepareFormData();
    app.Advance(1s);
    EXPECT_EQ(app.server().all(Send).size(), 1);
}

TEST_F(Autoevaluacion, SendingFailuresKeepTheAnswers)
{
    // The wait is how long the app runs before the outcome is checked, and the text is the warning
    // expected by then.
    struct Case {
        const char* what;
        StandIn::Fault fault;
        Seconds wait;
        QString text;
    };
    // Replies that arrive with an error need only a second. The other two run past the ten-second
    // limit: a reply due at 12 s is judged at 10.5 s and counts as no connection, just like one
    // that never comes.
    const QList<Case> cases = {
        {"server error", StandIn::Fault::ServerError(), 1s, Later},
        {"empty reply", StandIn::Fault::Empty(), 1s, Later},
        {"no reply", StandIn::Fault::Never(), 10.5s, NoConnection},
        {"a reply after 10 s", StandIn::Fault::Late(12s), 10.5s, NoConnection},
    };
    Driver app(options());
    openHealth(app);
    // Answered once for the whole loop: if a failure lost an answer, the next round would stop at
    // validation and show no loading.
    answerAll();
    for (const Case& c : cases) {
        app.server().fault(Send, c.fault);
        health()->PrepareFormData();
        // The loading cover is up before any time has passed.
        EXPECT_TRUE(loadingShown()) << c.what;
        app.Advance(c.wait);
        EXPECT_FALSE(loadingShown()) << c.what;
        EXPECT_EQ(sharedWarning(), c.text) << c.what;
        EXPECT_TRUE(*health()->sendEnabled) << c.what;
        EXPECT_EQ(area(1)->currentButton, 2) << c.what;
        app.server().clearFaults();
        ASSERT_TRUE(WaitForWarningClosed(app));
        // After the last case this also takes the clock beyond the late reply, since 10.5 + 3 s is
        // more than 12 s, before another send starts.
        app.Advance(3s);
    }
    // A refusal of the server is an HTTP error too.
    area(5)->buttons[0]->TouchButton();
    // The tap above took the acceptance back. Letting the area be empty gets the form past its own
    // check, so that the refusal comes from the server.
    area(5)->canBeEmpty = true;
    health()->PrepareFormData();
    app.Advance(1s);
    EXPECT_EQ(sharedWarning(), Later);
    EXPECT_EQ(app.server().last(Send).status, 400);
}

TEST_F(Autoevaluacion, TheInformationPanelCallsAndTheBackKeyAsksBeforeLeaving)
{
    Driver app(options());
    openHealth(app);
    // Drops links opened earlier, so the list compared below holds just the two taps of this test
    // in their order.
    TestDevice::links()->opened.clear();
    reveal(app, "Completar en pasos");
    app.Tap("Escribir al equipo de salud");
    app.Tap("Información");
    app.Advance(0.8s);
    EXPECT_TRUE(*health()->isInformativoActive);
    ASSERT_EQ(health()->informativoContactoText->size(), 3);
    app.Snap("informacion", "autoevaluacion");
    app.Tap("Enfermera de turno");
    EXPECT_EQ(TestDevice::links()->opened,
              QList<QUrl>({QUrl("mailto:salud.ocupacional@talvora.cl"), QUrl("tel:+56552351215")}));
    // The back key closes the topmost layer first: here the information panel, with no question
    // about leaving.
    app.Back();
    app.Advance(0.8s);
    EXPECT_FALSE(*health()->isInformativoActive);

    // With no panel open the same key brings up the confirmation instead of leaving.
    app.Back();
    app.Advance(0.8s);
    EXPECT_TRUE(*health()->isConfirmActive);
    EXPECT_EQ(*health()->ConfirmWarning()->warningText, "¿Estás seguro que deseas salir?");
    app.Snap("salir", "autoevaluacion");
    app.Back();
    app.Advance(0.8s);
    EXPECT_FALSE(*health()->isConfirmActive) << "the back key closes the confirmation";
    // The confirmation has to come up a second time before it can be accepted.
    app.Back();
    app.Advance(0.8s);
    app.Tap("Sí, salir");
    ASSERT_TRUE(app.AdvanceUntil([] { return !health(); }, 3s));
}

TEST_F(Autoevaluacion, AnInformationRequestThatFailsClosesTheSectionWithTheHomeError)
{
    Driver app(options());
    ArriveHome(app);
    // An HTTP error and an unreadable body must end alike. The second round starts from the home
    // screen that the first one fell back to, which shows that it still works.
    for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::Garbage()}) {
        app.server().fault(Info, fault);
        tapModuleButton(app, "Autoevaluación");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente", 5s));
        ASSERT_TRUE(app.AdvanceUntil([] { return !health(); }, 3s));
        ASSERT_TRUE(WaitForWarningClosed(app));
        app.Advance(1s);
    }
}

TEST_F(Autoevaluacion, ThePagedFormCountsPagesSkipsBackAndEndsInTheSameSend)
{
    Driver app(options());
    openHealth(app);
    // The steps are not open yet: this button runs the same check of the start questions as
    // sending does.
    tapRevealed(app, "Completar en pasos");
    app.Advance(0.8s);
    EXPECT_FALSE(*health()->isFormEnabled) << "the six questions come first";
    EXPECT_EQ(sharedWarning(), Missing);
    ASSERT_TRUE(WaitForWarningClosed(app));
    answerAll();
    tapRevealed(app, "Completar en pasos");
    app.Advance(0.8s);
    ASSERT_TRUE(*health()->isFormEnabled);
    // One counter per page: 1 is the page on show, 2 a finished page and 0 one that is still to
    // do.
    EXPECT_EQ(*health()->pageCounters, QList<int>({1, 0, 0}));

    // An unanswered page holds the form where it is and warns.
    app.Tap("Siguiente");
    app.Advance(0.8s);
    EXPECT_EQ(sharedWarning(), Missing);
    EXPECT_EQ(*health()->pageID, 0);
    ASSERT_TRUE(WaitForWarningClosed(app));
    health()->autoevaluacionPages[0]->pageInfoArea[0]->buttons[0]->TouchButton();
    app.TypeInto("Destino y fecha del viaje", "Santiago, 20 de enero");
    app.Tap("Siguiente");
    app.Advance(0.8s);
    app.Tap("Bien");
    app.Tap("Siguiente");
    app.Advance(0.8s);
    EXPECT_EQ(*health()->pageID, 2);
    // Both earlier pages are finished and the last one is on show, which also fills the progress
    // bar.
    EXPECT_EQ(*health()->pageCounters, QList<int>({2, 2, 1}));
    EXPECT_DOUBLE_EQ(*health()->pageBarProgress, 1.0);
    app.Snap("pasos", "autoevaluacion");

    // Going back to page 0 turns {2, 2, 1} into {1, 2, 0}: page 1 stays finished because it lies
    // before the furthest page, while page 2 was reached but not completed and reads 0.
    health()->SkipPage(0);
    app.Advance(0.8s);
    EXPECT_EQ(*health()->pageID, 0);
    EXPECT_EQ(*health()->pageCounters, QList<int>({1, 2, 0})) << "done are the pages before the furthest";
    // A page that was reached before can be jumped to directly, without passing page 1.
    health()->SkipPage(2);
    app.Advance(0.8s);
    EXPECT_EQ(*health()->pageID, 2);
    // Inside the steps the back key goes one page back instead of closing the form.
    app.Back();
    app.Advance(0.8s);
    EXPECT_EQ(*health()->pageID, 1);
    health()->SkipPage(2);
    app.Advance(0.8s);

    app.Tap("Sí, que me llamen");
    app.Tap("Enviar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*health()->sendEnabled; }, 5s));
    app.Advance(1s);
    EXPECT_EQ(app.server().all(Send).size(), 1);
    // The answers given before the steps travel in the same post: button 0 of the first area is
    // sent as 1.
    EXPECT_EQ(app.server().last(Send).value("turno"), "1");
    EXPECT_FALSE(*health()->isFormEnabled);
}

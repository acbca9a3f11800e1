/*
 * Runs the surveys section through a driven app and a test server, then checks both what the
 * section holds and what it posted. The first test works on the answer views alone, without an
 * app; the others open the section from the home and go through listing, answering, sending,
 * failing and leaving. They read the manager's fields between simulated taps, so time has to be
 * advanced after each tap before a slide or a reply can show. The requests the server recorded are
 * the proof of what was sent, and in what order.
 */
#include "SurveysJourney.h"

#include "device/TestDevice.h"
#include "people/surveys/EncuestaContainer.h"
#include "people/surveys/EncuestaManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"

#include <QJsonObject>

namespace {

const QString List = QStringLiteral("encuesta/get_lista_encuestas.php");
const QString Seen = QStringLiteral("encuesta/post_visto_encuesta.php");
const QString Answer = QStringLiteral("encuesta/post_respuesta_encuesta.php");

// The helpers are static and look the manager up on each call instead of keeping a pointer,
// because the section is destroyed and created again within a test.
class Encuestas : public SurveysJourney {
protected:
    // Gives null once the section is closed, which the waits on !surveys() rely on. The helpers
    // below dereference it unchecked, so they need the section to be open.
    static EncuestaManager* surveys() { return section<EncuestaManager>("Encuesta"); }
    static QString warning() { return *surveys()->PanelWarningValue()->warningText; }
    static bool warningUp() { return surveys()->PanelWarningValue()->IsActive(); }
    static bool warningClosed(Driver& app) { return closed(app, surveys()->PanelWarningValue()); }

    static void openSurveys(Driver& app) { openModule(app, "Encuestas", "Encuesta"); }

    /// Taps the next button and lets the question change.
    static void next(Driver& app)
    {
        // The button is found by the text it shows now, since that text changes from "Siguiente"
        // to "Finalizar" on the last question.
        app.Tap(*surveys()->nextLabel);
        app.Advance(0.7s);
    }

    // Presses the device's back key and waits as long as next does. What the key does depends on
    // the state: it may go one question back, raise or close the confirmation, close a page or
    // leave the section.
    static void back(Driver& app)
    {
        app.Back();
        app.Advance(0.7s);
    }

    /// Answers the two questions of the transport survey and taps the last button.
    static void answerTransport(Driver& app, const QString& text)
    {
        // Needs the survey list on screen, because the survey is opened by tapping its title.
        app.Tap("Transporte de cambio de turno");
        app.Advance(0.7s);
        app.Tap("Bus de las 19:30");
        next(app);
        app.TypeInto("Escriba su respuesta", text);
        // No time is advanced after this tap, so the caller can set its own wait, on isEnd for a
        // sending that succeeds or on failedPost for one that is refused.
        app.Tap("Finalizar");
    }

    /// Whether the shown question marks the option of that text.
    static bool marked(Driver&, const QString& text)
    {
        // Questions take turns in two containers, so the one on show has to be looked up through
        // currentContainer.
        EncuestaContainer& shown = surveys()->Container(surveys()->currentContainer);
        // Both choice views of the container are searched, as either may hold the question. The
        // alpha test leaves out the view that is not on show, whose options may still carry the
        // texts and marks of an earlier question.
        for (EncuestaOptions* view :
             {static_cast<EncuestaOptions*>(&shown.toggle), static_cast<EncuestaOptions*>(&shown.multi)})
            for (EncuestaTogOptionOBJ* option : view->optionList)
                if (*option->shown && *option->title == text && view->panel.alpha == 1)
                    return *option->isTog;
        return false;
    }

    /// The answers posted, as "id_pregunta=texto" in order.
    static QStringList posted(Driver& app)
    {
        QStringList out;
        // Refused posts are left out, so a question that failed once and was sent again appears
        // once.
        for (const auto& request : app.server().all(Answer))
            if (request.status == 200)
                out << request.value("id_pregunta") + "=" + request.value("texto");
        return out;
    }

    // The slot counts from 0 and is not checked against the length of the list.
    static EncuestaTogOptionOBJ* option(EncuestaOptions& view, int slot) { return view.optionList[slot]; }
};

// Builds a question without a server. Each alternative's text is its id, so Question(2, {11, 12})
// offers "11" and "12". The types used here are 1 for text, 2 for a single choice and 3 for
// several.
EncuestaObject::EncuestaStepData Question(int tipo, QList<int> ids)
{
    EncuestaObject::EncuestaStepData question;
    question.tipo = tipo;
    question.texto_pregunta = QStringLiteral("¿Pregunta?");
    for (const int id : ids) {
        EncuestaObject::Alternativa alternativa;
        alternativa.id_alternativa = id;
        alternativa.texto = QString::number(id);
        question.alternativas.append(alternativa);
    }
    return question;
}

} // namespace

// One view object is given several questions in a row, because the views are reused between
// questions and what an earlier one left behind must not reach the next answer.
TEST_F(Encuestas, ChoiceViewsShowOnlyTheirAlternativesAndEncodeTheMarkedIds)
{
    EncuestaToggle single;
    single.SetData(Question(2, {11, 12, 13, 14}), true);
    // Slot 3 is the fourth alternative, hence the answer "14": the answer carries the
    // alternative's id, not its slot.
    option(single, 3)->TogOption();
    EXPECT_EQ(single.GetAnswers(), "14");
    // Fewer alternatives: the further slots go, with their marks.
    single.SetData(Question(2, {21, 22}), true);
    EXPECT_TRUE(*option(single, 1)->shown);
    EXPECT_FALSE(*option(single, 2)->shown);
    EXPECT_FALSE(single.CheckIfHasAnswers());
    option(single, 0)->TogOption();
    option(single, 1)->TogOption();
    EXPECT_FALSE(*option(single, 0)->isTog) << "a single choice keeps one mark";
    EXPECT_EQ(single.GetAnswers(), "22");
    single.SetData(Question(2, {31, 32, 33, 34}), true);
    EXPECT_TRUE(*option(single, 3)->shown);
    // An answer is reloaded from its id: "33" is the third of 31 to 34, so currentOption becomes
    // 2.
    single.ReloadAnswer("33");
    EXPECT_EQ(single.currentOption, 2);
    EXPECT_EQ(single.GetAnswers(), "33");
    // Text that is no number matches no alternative and takes the earlier mark off, instead of
    // leaving 33 chosen.
    single.ReloadAnswer("no es un número");
    EXPECT_EQ(single.currentOption, -1);
    EXPECT_FALSE(single.CheckIfHasAnswers());

    EncuestaMultiOption multi;
    multi.SetData(Question(3, {4, 5, 7, 9}), true);
    EXPECT_FALSE(multi.CheckIfHasAnswers());
    EXPECT_EQ(multi.GetAnswers(), "");
    // Slot 2 (id 7) is marked before slot 0 (id 4), yet the answer reads "4,7", so the order of
    // the taps does not matter.
    option(multi, 2)->TogOption();
    option(multi, 0)->TogOption();
    EXPECT_EQ(multi.GetAnswers(), "4,7") << "slot order, no blanks";
    // A second toggle takes the mark off again, which leaves only id 7.
    option(multi, 0)->TogOption();
    EXPECT_EQ(multi.GetAnswers(), "7");
    // A question with two alternatives after a mark on the fourth slot: the hidden mark does not count.
    option(multi, 3)->TogOption();
    // This unmarks slot 2, so the only mark left is on slot 3, which the next question of two
    // alternatives does not show.
    option(multi, 2)->TogOption();
    multi.SetData(Question(3, {1, 2}), false);
    EXPECT_FALSE(multi.CheckIfHasAnswers());
    // Reloading shows that answer only, whatever the view showed before.
    multi.SetData(Question(3, {4, 5, 7, 9}), false);
    option(multi, 1)->TogOption();
    // The ids come out of order and 99 belongs to no alternative. The result is "4,9": slot order,
    // the unknown id dropped, and the mark just put on id 5 gone.
    multi.ReloadAnswer("9,4,99");
    EXPECT_EQ(multi.GetAnswers(), "4,9");

    EncuestaInput input;
    input.Edit("Más buses");
    // The counter counts characters, not bytes: "Más buses" has 9, though its accented letter
    // takes two bytes in UTF-8.
    EXPECT_EQ(*input.counterText, "9");
    input.SetData(Question(1, {}), true);
    EXPECT_EQ(*input.text, "");
    EXPECT_EQ(*input.counterText, "0");
    input.ReloadAnswer("Hola");
    EXPECT_EQ(*input.counterText, "4");
}

// Walks a survey of five questions that mixes the three question types. Nothing is sent until the
// last button, so an answer can still be changed on the way.
TEST_F(Encuestas, ASurveyIsAnsweredWithGoingBackAndEachQuestionIsPostedOnceInOrder)
{
    Driver app(options());
    openSurveys(app);
    app.Snap("lista", "encuestas");
    EXPECT_EQ(app.server().last(List).body, "is_test=0&id_usuario=1");
    // An assertion that stops the test, since the lines below read rows 0 and 3.
    ASSERT_EQ(surveys()->rows.Size(), 4) << "the answered and the closed surveys are not listed";
    // In this test estado is 1 for a survey not yet seen, 0 for one seen but not completed, and 2
    // for a completed one.
    EXPECT_EQ(surveys()->rows.At(0).value("estado").toInt(), 1);
    EXPECT_EQ(surveys()->rows.At(3).value("estado").toInt(), 0) << "seen before";

    app.Tap("Clima laboral 2027");
    app.Advance(0.7s);
    EXPECT_EQ(app.server().last(Seen).body, "is_test=0&id_usuario=1&id_encuesta=1");
    // Opening the survey posts it as seen and changes its row in the list already loaded, without
    // asking for the list again.
    EXPECT_EQ(surveys()->rows.At(0).value("estado").toInt(), 0);
    EXPECT_EQ(*surveys()->progressText, "0 %");
    EXPECT_EQ(*surveys()->nextLabel, "Siguiente");

    // Next without an answer warns and stays on question 0. A choice and a text question have
    // different warnings, so both are tried in this test.
    next(app);
    EXPECT_EQ(warning(), "Debe seleccionar una\nalternativa antes de continuar");
    EXPECT_EQ(surveys()->currentQuestion, 0);
    ASSERT_TRUE(warningClosed(app));
    app.Tap("Bueno");
    app.Snap("pregunta", "encuestas");
    next(app);
    // One question of five is done, so 1/5 gives 20 %. After three it is 60 %, which the bar keeps
    // while going back.
    EXPECT_EQ(*surveys()->progressText, "20 %");
    app.Tap("Casino");
    app.Tap("Días de permiso");
    next(app);
    app.Tap("Sí");
    next(app);
    next(app);
    EXPECT_EQ(warning(), "Debe escribir algo\nantes de continuar");
    ASSERT_TRUE(warningClosed(app));
    app.TypeInto("Escriba su respuesta", "Más buses de bajada");
    app.Snap("texto", "encuestas");
    app.Tap("¿Qué cambiaría para trabajar mejor en su turno?");

    // Two steps back and forward again: each question shows its own answer.
    back(app);
    EXPECT_TRUE(marked(app, "Sí"));
    back(app);
    EXPECT_TRUE(marked(app, "Casino"));
    EXPECT_TRUE(marked(app, "Días de permiso"));
    EXPECT_FALSE(marked(app, "Gimnasio del campamento"));
    EXPECT_EQ(*surveys()->progressText, "60 %") << "revisiting does not grow the bar";
    next(app);
    EXPECT_TRUE(marked(app, "Sí"));
    // Changes an answer already given. The posts must then hold 13=132 once, with no trace of the
    // first choice.
    app.Tap("No");
    next(app);
    EXPECT_EQ(*surveys()->Container(surveys()->currentContainer).input.text, "Más buses de bajada");
    next(app);
    EXPECT_EQ(*surveys()->nextLabel, "Finalizar");
    app.Tap("App Velunda");
    app.Tap("Charla de inicio de turno");
    app.Tap("Finalizar");
    EXPECT_EQ(*surveys()->progressText, "100 %");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->isEnd; }, 5s));
    app.Advance(0.8s);
    app.Snap("fin", "encuestas");

    EXPECT_EQ(posted(app), QStringList({"11=112", "12=122,124", "13=132", "14=Más buses de bajada", "15=151,154"}));
    // The first 36 characters end right after the first digit of the question's id, so this checks
    // the names and order of the fields for question 15 without repeating the encoded answer.
    EXPECT_EQ(app.server().last(Answer).body.left(36), "is_test=0&id_usuario=1&id_pregunta=1");
    // Only a trivia is timed; a plain survey sends 0.
    EXPECT_EQ(app.server().last(Answer).value("tiempo"), "0");
    // The event counts surveys sent, not posts: five answers give one event.
    EXPECT_EQ(events("Encuestas - Encuesta enviada: "), 1);

    back(app);
    EXPECT_EQ(surveys()->rows.At(0).value("estado").toInt(), 2);
    app.Snap("completada", "encuestas");
    app.Tap("Clima laboral 2027");
    app.Advance(0.7s);
    EXPECT_EQ(warning(), "Esta encuesta ya ha\nsido completada");
    EXPECT_FALSE(surveys()->isEncuesta);
    ASSERT_TRUE(warningClosed(app));

    // Another survey of the same visit posts only its own answers.
    app.Tap("Transporte de cambio de turno");
    app.Advance(0.7s);
    EXPECT_EQ(app.server().all(Seen).size(), 1) << "seen before: no seen post";
    app.Tap("Viajo por mi cuenta");
    next(app);
    app.TypeInto("Escriba su respuesta", "Nada");
    app.Tap("Finalizar");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->isEnd; }, 5s));
    // The first five posts belong to the survey before, so mid(5) leaves those of this one. An
    // answer kept over from the first survey would show up here.
    EXPECT_EQ(posted(app).mid(5), QStringList({"41=413", "42=Nada"}));
}

// The test lets known amounts of time pass on each question, so the pauses are part of the
// expected result. Changing one of them, or a wait inside next or back, can change the times
// posted.
TEST_F(Encuestas, ATriviaTimesEachQuestionAndCannotBeLeftByTheBackKey)
{
    Driver app(options());
    openSurveys(app);
    app.Tap("Trivia de seguridad en faena");
    // This wait covers the slide in, apart from the 2.3 s that are meant to count for the first
    // question.
    app.Advance(0.5s);
    app.Advance(2.3s);
    app.Tap("Sobre 1,8 metros");
    next(app);
    back(app);
    EXPECT_EQ(surveys()->currentQuestion, 1) << "a trivia has no way back";
    EXPECT_FALSE(warningUp());
    app.Advance(0.3s);
    app.Tap("Candado personal");
    app.Tap("Prueba de energía cero");
    app.Snap("trivia", "encuestas");
    next(app);
    app.Advance(3.6s);
    app.Tap("Canal 3");
    app.Tap("Finalizar");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->isEnd; }, 5s));
    QStringList tiempos;
    for (const auto& request : app.server().all(Answer))
        tiempos << request.value("tiempo");
    // 2.3 s + the tap; 0.2 s on the slide that is not counted, 0.5 + 0.3 s; 0.2 + 3.6 s.
    EXPECT_EQ(tiempos, QStringList({"2", "1", "3"}));
    EXPECT_EQ(posted(app), QStringList({"21=211", "22=221,224", "23=232"}));
}

TEST_F(Encuestas, AFailedAnswerStopsTheSendingWhichResumesAtThatPostOrIsLeft)
{
    Driver app(options());
    openSurveys(app);
    // The fault hits one request only, so the first answer is refused and the second try meets a
    // working server.
    app.server().fault(Answer, StandIn::Fault::ServerError().once());
    answerTransport(app, "Que salga a la hora");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->failedPost >= 0; }, 5s));
    app.Advance(0.8s);
    EXPECT_EQ(warning(), "Ha ocurrido un problema. Inténtelo nuevamente");
    // failedPost is the index of the refused post within the survey, so 0 is its first question; a
    // negative value means that none has failed.
    EXPECT_EQ(surveys()->failedPost, 0);
    EXPECT_FALSE(surveys()->isEnd);
    EXPECT_EQ(events("Encuestas - Encuesta enviada: "), 0);
    app.Snap("envio-fallido", "encuestas");
    ASSERT_TRUE(warningClosed(app));

    // The next button sends again from the failed post, with the same answers.
    app.Tap("Finalizar");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->isEnd; }, 5s));
    EXPECT_EQ(posted(app), QStringList({"41=412", "42=Que salga a la hora"}));
    // A first answer stored twice by the second try would raise this count above 3.
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM encuestas_respuestas WHERE id_usuario = 1").toInt(), 3);
}

// While a trivia is being answered the back key does nothing, but once the sending has failed it
// has to offer a way out, or the user would be held there for as long as the server refuses.
TEST_F(Encuestas, AfterAFailedSendingTheBackKeyOffersToLeaveEvenATrivia)
{
    Driver app(options());
    openSurveys(app);
    app.Tap("Trivia de seguridad en faena");
    app.Advance(0.7s);
    app.Tap("Sobre 3 metros");
    next(app);
    app.Tap("Tarjeta de bloqueo");
    next(app);
    app.Tap("Canal 1");
    // Without once() the fault stays, so the sending cannot succeed and leaving is the only way
    // on.
    app.server().fault(Answer, StandIn::Fault::ServerError());
    app.Tap("Finalizar");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->failedPost == 0; }, 5s));
    ASSERT_TRUE(warningClosed(app));
    app.Back();
    app.Advance(0.8s);
    EXPECT_TRUE(warningUp());
    EXPECT_TRUE(*surveys()->warningButtons);
    EXPECT_TRUE(warning().startsWith("¿Desea salir\nde la encuesta?"));
    app.Snap("salir", "encuestas");
    app.Tap("Sí");
    // isEncuesta alone is not enough to wait for: the list must also have faded in completely.
    ASSERT_TRUE(app.AdvanceUntil([] { return !surveys()->isEncuesta && *surveys()->listAlpha == 1; }, 3s));
    app.Advance(0.6s);
    // Leaving drops the answers, so they cannot be sent along with the next survey.
    EXPECT_TRUE(surveys()->answers.isEmpty());
    EXPECT_EQ(surveys()->rows.At(1).value("estado").toInt(), 0) << "not completed";
}

// The first question has none before it, so the back key asks instead of stepping back. The three
// ways to deal with the confirmation are tried in turn: "No", the back key and "Sí".
TEST_F(Encuestas, TheBackKeyOnTheFirstQuestionAsksBeforeLeaving)
{
    Driver app(options());
    openSurveys(app);
    app.Tap("Clima laboral 2027");
    app.Advance(0.7s);
    back(app);
    EXPECT_TRUE(warningUp());
    app.Tap("No");
    app.Advance(0.8s);
    EXPECT_TRUE(surveys()->isEncuesta);
    // The first press raises the confirmation and the second closes it, with the survey still
    // open.
    back(app);
    back(app);
    EXPECT_FALSE(warningUp()) << "the back key closes the confirmation";
    EXPECT_TRUE(surveys()->isEncuesta);
    back(app);
    app.Tap("Sí");
    app.Advance(1s);
    EXPECT_FALSE(surveys()->isEncuesta);
    // With no survey open, the same key closes the section, and the lookup then gives null.
    back(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return !surveys(); }, 3s));
}

// Opens a survey while the panel of the last one is still moving. Both use the same two
// containers, so the old question and its lock must be cleared before the new one is shown.
TEST_F(Encuestas, ASurveyOpenedWhileTheLastOneSlidesAwayShowsOnlyItsOwnQuestion)
{
    Driver app(options());
    openSurveys(app);
    answerTransport(app, "Nada");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->isEnd; }, 5s));
    // The second of two questions sits in container1, which is locked once the survey has been
    // sent. This makes sure there is a lock to clear.
    ASSERT_TRUE(*surveys()->container1.lockShown);
    app.Advance(0.6s);
    app.Back();
    // Kept short on purpose: a longer wait would let the panel finish its way out and the test
    // would no longer meet the overlap.
    app.Advance(0.2s);
    // The list is back at once; the survey panel is still on its way out.
    app.Tap("Clima laboral 2027");
    app.Advance(0.7s);
    ASSERT_TRUE(surveys()->isEncuesta);
    EXPECT_EQ(*surveys()->container1.panel.alpha, 0) << "the last survey's question is gone";
    EXPECT_FALSE(*surveys()->container1.lockShown) << "and its lock with it";
    EXPECT_EQ(*surveys()->container0.toggle.title, "¿Cómo evalúa el ambiente de trabajo en su equipo?");
    app.Tap("Bueno");
    next(app);
    EXPECT_EQ(surveys()->currentQuestion, 1) << "the next button is not locked";
}

TEST_F(Encuestas, AWebSurveyOpensAsAPageThatTheBackKeyCloses)
{
    Driver app(options());
    openSurveys(app);
    app.Tap("Casino y alimentación");
    app.Advance(1.2s);
    EXPECT_EQ(app.server().last(Seen).body, "id_usuario=1&id_encuesta=3") << "no is_test";
    EXPECT_TRUE(surveys()->webUrl->endsWith("people/encuesta-casino.html"));
    app.Snap("web", "encuestas");
    // The key closes only the page: webUrl is emptied and the section stays open.
    back(app);
    EXPECT_FALSE(surveys()->isIFrame);
    EXPECT_TRUE(surveys()->webUrl->isEmpty());
    EXPECT_TRUE(surveys());
}

TEST_F(Encuestas, AOneQuestionSurveyReadsNextAndFinishesOnTheFirstPress)
{
    Driver app(options());
    StandIn::Db& db = app.server().db();
    // The rows go in before the section opens, because the list is asked for on opening. The
    // survey also needs its row in encuestas_lugares to be listed.
    db.exec("INSERT INTO encuestas (id, titulo, info, tipo, url, abierta) VALUES (9, 'Una pregunta', '', 1, '', 1)");
    db.exec("INSERT INTO encuestas_lugares (id_encuesta, id_lugar) VALUES (9, 4)");
    db.exec("INSERT INTO encuestas_preguntas (id, id_encuesta, tipo, texto) VALUES (91, 9, 1, '¿Algo más?')");
    openSurveys(app);
    tapRevealed(app, "Una pregunta");
    app.Advance(0.7s);
    // With a single question the label does not change to "Finalizar", yet the press sends the
    // survey. That is why the tap below names "Siguiente".
    EXPECT_EQ(*surveys()->nextLabel, "Siguiente");
    app.TypeInto("Escriba su respuesta", "No");
    app.Tap("Siguiente");
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys()->isEnd; }, 5s));
    EXPECT_EQ(*surveys()->progressText, "100 %");
    EXPECT_EQ(posted(app), QStringList({"91=No"}));
}

TEST_F(Encuestas, SurveysThatCannotRunWarnAndAnEmptyListShowsItsNotice)
{
    Driver app(options());
    StandIn::Db& db = app.server().db();
    db.exec("INSERT INTO encuestas (id, titulo, info, tipo, url, abierta) VALUES "
            "(7, 'Sin preguntas', '', 1, '', 1), (8, 'Pregunta desconocida', '', 2, '', 1)");
    db.exec("INSERT INTO encuestas_lugares (id_encuesta, id_lugar) VALUES (7, 4), (8, 4)");
    // Survey 7 gets no question at all, and the only question of survey 8 has type 7, which none
    // of the views takes. Both must end in the same warning with no survey opened.
    db.exec("INSERT INTO encuestas_preguntas (id, id_encuesta, tipo, texto) VALUES (81, 8, 7, '¿?')");
    openSurveys(app);
    for (const QString& title : {QStringLiteral("Sin preguntas"), QStringLiteral("Pregunta desconocida")}) {
        tapRevealed(app, title);
        app.Advance(0.8s);
        EXPECT_EQ(warning(), "Esta encuesta no se puede abrir.\nInténtelo más tarde.") << title.toStdString();
        EXPECT_FALSE(surveys()->isEncuesta);
        ASSERT_TRUE(warningClosed(app));
    }
    back(app);
    // The section has to be gone before it is opened again, so that the new one asks for the list
    // after the rows are deleted.
    ASSERT_TRUE(app.AdvanceUntil([] { return !surveys(); }, 3s));

    // Only the links to places are deleted. The surveys remain, but none is listed any more.
    db.exec("DELETE FROM encuestas_lugares");
    app.Tap("Encuestas");
    // The null test comes first because the section does not exist yet just after the tap.
    ASSERT_TRUE(app.AdvanceUntil([] { return surveys() && !*surveys()->isStarting; }, 5s));
    EXPECT_TRUE(*surveys()->noEncuestaWarning);
    EXPECT_TRUE(app.Shows("No hay encuestas por ahora"));
    app.Snap("vacia", "encuestas");
}

/*
 * Tests the challenge form, in which an initiative is entered over eight steps and posted, along
 * with its contact cards and help desk. Each step enables the next one only when its entries are
 * complete, and a step opens only once it has been reached. A successful post closes and empties
 * the form; anything else shows a warning and keeps the answers. Choices are held as zero-based
 * indexes and sent counted from one, whereas ratings are sent as their own value. The rating row
 * is also tested alone, without an app.
 */
#include "SurveysJourney.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "people/challenge/DesafioAusQnManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"

namespace {

const QString Contacts = QStringLiteral("desafio/get_desafio_encargados.php");
const QString Send = QStringLiteral("desafio/post_desafio.php");

class Desafio : public SurveysJourney {
protected:
    static DesafioAusQnManager* challenge() { return section<DesafioAusQnManager>("DesafioAusteridadQN"); }
    // Reads as not loading while no instance exists.
    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }

    static void openChallenge(Driver& app) { openModule(app, "Desafío", "DesafioAusteridadQN"); }

    static void next(Driver& app)
    {
        app.Tap("Siguiente");
        app.Advance(0.2s);
    }

    /// Fills every step through the form's own handlers, first entries and extreme ratings.
    static void fill(Driver& app)
    {
        DesafioAusQnManager* c = challenge();
        // The form must be open before its handlers are used.
        c->EnableDesafio(true);
        app.Advance(0.6s);
        // Edit() takes the place of the answer in the form, counted from zero: 0 and 1 are title
        // and description, 4 the justification, 5 the expected impact and 8 the comment. The
        // places in between belong to the lists and ratings.
        c->Edit(0, "Apagar luminarias de día");
        c->Edit(1, "Sensores de luz en el patio de camiones");
        // Called without a number, SetPanel() moves on to the next step, so the entries above it
        // must already complete the current one.
        c->SetPanel();
        // The value is an index: 2 here is sent as area=3, and 3 in the next list as valor=4.
        c->areaDrop.SetDropValue(2);
        c->areaDrop.TouchDrop();
        c->SetPanel();
        c->valorDrop.SetDropValue(3);
        c->valorDrop.TouchDrop();
        c->Edit(4, "Es una idea nueva");
        c->SetPanel();
        c->Edit(5, "200 kWh al mes");
        c->SetPanel();
        // Ratings run downwards from 5, so toggle 1 is worth 4 and toggle 2, in the row after it,
        // is worth 3.
        c->impactoToggle.toggles[1]->Tap();
        c->SetPanel();
        c->dificultadToggle.toggles[2]->Tap();
        c->SetPanel();
        c->Edit(8, "Sin comentarios");
        c->SetPanel();
    }
};

} // namespace

TEST_F(Desafio, RatingRowsAreWorthTheMostFirstAndKeepOneMark)
{
    // In a row of five the value is five minus the index: toggle 0 is worth 5 and toggle 4 is
    // worth 1.
    DesafioAusToggleGroup group(5, nullptr);
    int fired = 0;
    QObject::connect(&group, &DesafioAusToggleGroup::OnSetToggle, [&] { ++fired; });
    group.toggles[0]->Tap();
    EXPECT_EQ(group.currentValue, 5);
    group.toggles[4]->Tap();
    EXPECT_EQ(group.currentValue, 1);
    EXPECT_EQ(group.currentTog, 4);
    EXPECT_FALSE(*group.toggles[0]->isTog);
    // The third tap hits the toggle that is already marked, so the signal count stays at two and
    // the mark is not taken off.
    group.toggles[4]->Tap();
    EXPECT_EQ(fired, 2) << "a marked toggle does nothing";
    group.ResetToggles();
    EXPECT_EQ(group.currentTog, -1);
    EXPECT_FALSE(*group.toggles[4]->isTog);
}

TEST_F(Desafio, AnInitiativeGoesThroughEightStepsAndIsSentWithItsChoicesCountedFromOne)
{
    Driver app(options());
    openChallenge(app);
    EXPECT_TRUE(app.server().last(Contacts).rawQuery.isEmpty());
    ASSERT_EQ(challenge()->contactos.Size(), 4);
    // The portraits arrive after the cards, so they get time to load before they are checked.
    app.Advance(0.5s);
    EXPECT_FALSE(challenge()->contactos.At(0).value("foto").value<QImage>().isNull());
    EXPECT_FALSE(challenge()->contactos.At(3).value("hasFoto").toBool()) << "no portrait";
    app.Snap("inicio", "desafio");

    app.Tap("Proponer una iniciativa");
    app.Advance(0.6s);
    EXPECT_EQ(*challenge()->idPanel, 0);
    EXPECT_FALSE(*challenge()->nextEnabled);
    app.TypeInto("Nombre de la iniciativa", "Apagar luminarias de día");
    EXPECT_FALSE(*challenge()->nextEnabled) << "the description is missing";
    app.TypeInto("Descripción", "Sensores de luz en el patio de camiones");
    EXPECT_TRUE(*challenge()->nextEnabled);
    app.Snap("paso-1", "desafio");
    next(app);

    EXPECT_FALSE(*challenge()->nextEnabled);
    app.Tap("Elija un área");
    app.Advance(0.3s);
    app.Tap("Mina");
    app.Advance(0.3s);
    // The first area is stored as index 0 and goes out as 1 in the request checked below.
    EXPECT_EQ(challenge()->answerData.area, 0);
    next(app);
    app.Tap("Elija un valor");
    app.Advance(0.3s);
    app.Tap("Seguridad ante todo");
    app.Advance(0.3s);
    EXPECT_FALSE(*challenge()->nextEnabled) << "the justification is missing";
    app.TypeInto("Cuéntenos la relación con el valor", "Menos luz es menos riesgo de fatiga");
    app.Snap("paso-3", "desafio");
    next(app);
    EXPECT_FALSE(*challenge()->nextEnabled);
    app.TypeInto("Ej.: 200 kWh menos al mes", "200 kWh menos al mes");
    next(app);
    // The label names the rating itself, so this tap is sent as 5.
    app.Tap("Nota 5");
    app.Snap("paso-5", "desafio");
    next(app);
    app.Tap("Nota 1");
    next(app);
    app.TypeInto("Escriba un comentario", "Probado en la bodega norte");
    next(app);
    // Panels count from zero, so 7 is the eighth step, the one that sends.
    EXPECT_EQ(*challenge()->idPanel, 7);
    // Every step button is a full touch target inside the screen.
    for (int step = 1; step <= 8; ++step) {
        const QQuickItem* button = app.Find(QStringLiteral("Paso %1").arg(step));
        ASSERT_TRUE(button) << step;
        // The box is taken in scene coordinates, so the size and position compared below are those
        // on the screen.
        const QRectF box = button->mapRectToScene(button->boundingRect());
        // The shorter side decides, so a wide but flat button would not pass.
        EXPECT_GE(std::min(box.width(), box.height()), 144) << step;
        EXPECT_TRUE(QRectF(0, 0, 1080, 1920).contains(box)) << step;
    }

    // A reached step can be revisited and keeps its entries.
    app.Tap("Paso 2");
    app.Advance(0.2s);
    // The button labels count from one and the panels from zero: "Paso 2" is panel 1.
    EXPECT_EQ(*challenge()->idPanel, 1);
    EXPECT_TRUE(*challenge()->nextEnabled);
    app.Tap("Paso 8");
    app.Advance(0.2s);
    app.Snap("enviar", "desafio");
    app.Tap("Enviar iniciativa");
    // The form closes by itself only after a successful send, which makes this the sign that the
    // post was accepted.
    ASSERT_TRUE(app.AdvanceUntil([] { return !*challenge()->isDesafio; }, 5s));
    app.Advance(0.8s);
    EXPECT_EQ(sharedWarning(), "El formulario ha sido enviado con éxito");
    EXPECT_FALSE(loadingShown());
    app.Snap("enviado", "desafio");

    const auto request = app.server().last(Send);
    EXPECT_EQ(fieldNames(request),
              QStringList({"id_usuario", "titulo", "descripcion", "area", "valor", "justificacion_valor",
                           "descripcion_impacto", "impacto", "dificultad", "texto_ad"}));
    QStringList values;
    for (const auto& [name, value] : request.form)
        values << value;
    // The values match the names above in order. Area and valor were both the first entry, index
    // 0, and are sent as 1; the ratings 5 and 1 are sent unchanged.
    EXPECT_EQ(values,
              QStringList({"1", "Apagar luminarias de día", "Sensores de luz en el patio de camiones", "1", "1",
                           "Menos luz es menos riesgo de fatiga", "200 kWh menos al mes", "5", "1",
                           "Probado en la bodega norte"}));
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM desafio_iniciativas").toInt(), 1);
    EXPECT_EQ(events("Desafio Austeridad - "), 1);

    // Everything starts again: the widgets are empty and only the first step can be reached.
    EXPECT_EQ(*challenge()->iniciativaTitulo, "");
    EXPECT_TRUE(*challenge()->areaDrop.dummyTextShown);
    EXPECT_FALSE(*challenge()->impactoToggle.toggles[0]->isTog);
    // Only the first of the eight steps is open again, although the last form had reached them
    // all.
    EXPECT_EQ(*challenge()->stepReached, QList<bool>({true, false, false, false, false, false, false, false}));
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.Tap("Proponer una iniciativa");
    app.Advance(0.6s);
    EXPECT_EQ(*challenge()->idPanel, 0);
    EXPECT_FALSE(*challenge()->nextEnabled);
    // The last step was reached in the form already sent, but that no longer counts for the new
    // one.
    challenge()->SetPanel(7);
    EXPECT_EQ(*challenge()->idPanel, 0) << "unreached steps stay closed";
    // The first press of the back key closes the form and the second one leaves the section.
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*challenge()->isDesafio);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !challenge(); }, 3s));
}

TEST_F(Desafio, ASendThatIsNotTrueWarnsAndKeepsTheAnswers)
{
    Driver app(options());
    openChallenge(app);
    fill(app);
    // Checks the filled form before anything is sent: indexes 2 and 3 must appear as 3 and 4.
    EXPECT_EQ(challenge()->FormData().encoded().contains("area=3&valor=4"), true);
    EXPECT_TRUE(challenge()->FormData().encoded().contains("impacto=4&dificultad=3"));
    // An error status, an empty body and an HTML error page must all count as failures. The form
    // is filled once, so each round also depends on the one before having kept the answers.
    for (const StandIn::Fault& fault :
         {StandIn::Fault::ServerError(), StandIn::Fault::Empty(), StandIn::Fault::HtmlError()}) {
        app.server().fault(Send, fault);
        challenge()->SetFormulario();
        app.Advance(1s);
        EXPECT_EQ(sharedWarning(), "Ha ocurrido un problema.\nInténtelo nuevamente");
        EXPECT_FALSE(loadingShown());
        EXPECT_TRUE(*challenge()->isDesafio);
        EXPECT_EQ(challenge()->answerData.titulo, "Apagar luminarias de día");
        ASSERT_TRUE(WaitForWarningClosed(app));
        app.Advance(3s);
    }
    app.server().clearFaults();
    // The server's own refusal says "false".
    challenge()->answerData.titulo.clear();
    // The title was emptied directly in the answers, so the post still goes out and it is the
    // server that turns it down.
    challenge()->SetFormulario();
    app.Advance(1s);
    // Proves that the request was really made and that the warning does not come from a check in
    // the form.
    EXPECT_EQ(app.server().last(Send).body.isEmpty(), false);
    EXPECT_EQ(sharedWarning(), "Ha ocurrido un problema.\nInténtelo nuevamente");
    ASSERT_TRUE(WaitForWarningClosed(app));
    // Restoring the title is enough for the next send to succeed, since the other answers are
    // still there.
    challenge()->Edit(0, "Apagar luminarias de día");
    challenge()->SetFormulario();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*challenge()->isDesafio; }, 5s));
    // A single row after five sends: none of the failed ones was stored.
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM desafio_iniciativas").toInt(), 1);
}

TEST_F(Desafio, TheHelpDeskShowsTheSameCardsAndAFailedPhotoIsHidden)
{
    Driver app(options());
    // Set before the section opens, because the portraits are requested as the cards load. It hits
    // the contact in row 1, and row 0 must keep its photo.
    app.server().fault("/media/personas/13.png", StandIn::Fault::ServerError());
    openChallenge(app);
    app.Advance(0.5s);
    EXPECT_FALSE(challenge()->contactos.At(1).value("hasFoto").toBool());
    EXPECT_TRUE(challenge()->contactos.At(0).value("hasFoto").toBool());
    app.Tap("Mesa de ayuda");
    app.Advance(0.4s);
    // An alpha of 1 means that the panel has finished fading in; after closing it has to be back
    // at 0.
    EXPECT_EQ(*challenge()->mesaPanel.alpha, 1);
    app.Snap("mesa-de-ayuda", "desafio");
    // Forgets links opened before, so the comparison covers only the two taps below.
    TestDevice::links()->opened.clear();
    const QString mail = challenge()->contactos.At(0).value("email").toString();
    const QString phone = challenge()->contactos.At(0).value("phone").toString();
    // The help desk's card comes after the main list's: its button after its own line of text.
    app.Tap(mail, 3);
    app.Tap(phone, 3);
    QStringList opened;
    for (const QUrl& link : TestDevice::links()->opened)
        opened << link.toString();
    // The device hands "tel://" numbers to the dialler as "tel:".
    EXPECT_EQ(opened, QStringList({"mailto:" + mail, "tel:" + phone})) << opened.join(' ').toStdString();
    tapRevealed(app, "Cerrar");
    app.Advance(0.4s);
    EXPECT_EQ(*challenge()->mesaPanel.alpha, 0);
}

TEST_F(Desafio, AFailedContactListClosesTheSectionWithTheHomeError)
{
    Driver app(options());
    ArriveHome(app);
    // The list answers with an unreadable body, and without contacts the section does not stay
    // open.
    app.server().fault(Contacts, StandIn::Fault::Garbage());
    tapModuleButton(app, "Desafío");
    ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente", 5s));
    ASSERT_TRUE(app.AdvanceUntil([] { return !challenge(); }, 3s));
}

/*
 * Puts the clothing section through failed, unreadable and odd replies, and through the less
 * common paths of its form, pop-ups and back key. Each test signs in, starts a Driver and opens
 * the section from the home screen. A fault for a later request is set after the section has
 * opened; one for the first loads has to be set before the tap that opens it. The checks look at
 * the warning text, the waiting flags and the choices, because a failure must tell the user what
 * happened and leave the section usable.
 */
#include "RopaSection.h"

#include "core/ui/PanelWarning.h"
#include "equipment/clothing/RopaCorporativaPopup.h"
#include "equipment/clothing/RopaCorporativaSolicitudInfo.h"
#include "equipment/clothing/TallasRopa.h"

using StandIn::Fault;

namespace {

// Gives the text only while the panel is on show, and an empty string otherwise. A comparison with
// a message therefore also proves that the panel is open.
QString WarningText()
{
    GenericPanelWarning* warning = GenericPanelWarning::GetInstance();
    return warning && warning->IsActive() ? *warning->warningText : QString();
}

// The garment row at position i of the open section; in these tests 0 is the shirt and 1 the
// trousers. The pointer is good only while the section lives, and i must be within the list.
RopaCorporativaTallaSelector* Row(int i)
{
    return qobject_cast<RopaCorporativaTallaSelector*>(RopaSection::section()->prendas->at(i).value<QObject*>());
}

} // namespace

/// Juan's form filled up to the summary: a shirt M ×2 to room 203 of Los Aromos.
class RopaForm : public RopaSection {
protected:
    // The order matters: the quantity drop does not react until a size is chosen, and each drop is
    // found by the caption it shows before the choice.
    void fill(Driver& app)
    {
        choose(app, "Selecciona tu talla", "Talla M");
        choose(app, "Número de prendas", "2");
        tap(app, "Continuar");
        app.Advance(0.5s);
        choose(app, "Selecciona tu pabellón", "Pabellón Los Aromos");
        choose(app, "Selecciona tu habitación", "203");
        tap(app, "Continuar");
        app.Advance(0.5s);
        // This assertion leaves only the helper, not the test. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_TRUE(*section()->isResumenOpen);
    }
};

TEST_F(RopaForm, AFailedSendKeepsTheSummaryAndSaysWhy)
{
    struct Case {
        const char* name;
        Fault fault;
        QString message;
        // Set for the case without any answer, where there is time to try the back key during the
        // post.
        bool slow = false;
    };
    const Case cases[] = {
        {"server error", Fault::ServerError(), "No se pudo enviar tu solicitud.\nInténtalo mas tarde."},
        {"empty reply", Fault::Empty(), "No se pudo enviar tu solicitud.\nInténtalo mas tarde."},
        {"no answer in 10 s", Fault::Never(),
         "No se pudo enviar tu solicitud.\nRevisa tu conexión e inténtalo nuevamente.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn(Ropa::Juan);
        Driver app(options());
        ASSERT_NO_FATAL_FAILURE(open(app));
        ASSERT_NO_FATAL_FAILURE(fill(app));
        // Set once the form is filled, so that just the send meets the fault.
        app.server().fault(RopaRoute::Enviar, c.fault);
        tap(app, "Enviar solicitud");
        if (c.slow) {
            // Half of the 10 s have passed, so the post is still waiting. Leaving the summary now
            // would let the result arrive at a step that no longer shows it.
            app.Advance(5s);
            app.Back();
            app.Advance(0.5s);
            EXPECT_TRUE(*section()->isResumenOpen) << "the back key waits while the post is out";
        }
        // The 12 s cover the 10 s limit of the unanswered post; the other two cases end much
        // sooner.
        ASSERT_TRUE(app.AdvanceUntil([] { return !*section()->isSendingSolicitud; }, 12s));
        app.Advance(0.1s);
        EXPECT_EQ(WarningText(), c.message);
        EXPECT_FALSE(*section()->loading->isEnabled);
        EXPECT_TRUE(*section()->isResumenOpen);
        EXPECT_EQ(*Row(0)->tallaDrop.caption, "Talla M") << "nothing the user chose is lost";
        // The one request counted is from opening the section.
        EXPECT_EQ(app.server().all(RopaRoute::Estado).size(), 1) << "no order-state check follows a failure";
    }
}

// A send that the server took, followed by a state check that fails or says there is no order, must not leave
// the loading indicator up for good.
TEST_F(RopaForm, AFailedCheckAfterASendEndsTheWait)
{
    struct Case {
        const char* name;
        Fault fault;
        QString message;
    };
    // The send itself works in all three cases. If the check cannot be read, the message says that
    // the request went out but cannot be shown. A readable reply without an order is treated as a
    // failed send, so the user gets the other message.
    const Case cases[] = {
        {"check fails", Fault::ServerError(),
         "Tu solicitud fue enviada, pero no pudimos mostrarla.\nInténtalo mas tarde."},
        {"check unreadable", Fault::Garbage(),
         "Tu solicitud fue enviada, pero no pudimos mostrarla.\nInténtalo mas tarde."},
        {"no order on file", Fault::Says(R"({"ropa":{"id":"","estado":0}})"),
         "No se pudo enviar tu solicitud.\nInténtalo mas tarde."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn(Ropa::Juan);
        Driver app(options());
        ASSERT_NO_FATAL_FAILURE(open(app));
        ASSERT_NO_FATAL_FAILURE(fill(app));
        // The section already asks for the order state when it opens, so this fault has to wait
        // until the form is filled.
        app.server().fault(RopaRoute::Estado, c.fault);
        tap(app, "Enviar solicitud");
        settle(app);
        EXPECT_EQ(WarningText(), c.message);
        EXPECT_FALSE(*section()->isSendingSolicitud);
        EXPECT_FALSE(*section()->loading->isEnabled);
        app.Advance(4s);
        app.Back();
        app.Advance(0.6s);
        EXPECT_FALSE(*section()->isResumenOpen) << "the back key works again";
    }
}

TEST_F(RopaForm, BackKeyWalksTheStepsAndClosesThePopUpFirst)
{
    SignIn(Ropa::Juan);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    ASSERT_NO_FATAL_FAILURE(fill(app));
    app.Back();
    app.Advance(0.3s);
    EXPECT_FALSE(*section()->isResumenOpen);
    EXPECT_TRUE(*section()->isPabellonOpen);
    // The chosen room is now the caption of the drop, and tapping it opens the option pop-up over
    // the step.
    tap(app, "203");
    app.Advance(0.9s);
    ASSERT_TRUE(RopaCorporativaPopup::GetInstance()->GetIsEnabled());
    app.Back();
    app.Advance(0.6s);
    // One press of the back key closes the pop-up alone; the step below stays open and takes the
    // next press.
    EXPECT_FALSE(RopaCorporativaPopup::GetInstance()->GetIsEnabled());
    EXPECT_TRUE(*section()->isPabellonOpen);
    EXPECT_EQ(*section()->pabellonManager.habitacionDrop.caption, "203") << "the drop keeps its choice";
    app.Back();
    app.Advance(0.3s);
    EXPECT_FALSE(*section()->isPabellonOpen);
    EXPECT_EQ(Row(0)->cantidadDrop.caption, "2") << "the choices stay while moving between steps";
    app.Back();
    // A null section means that its scene is gone. Until here each press has undone one level:
    // summary, pop-up, pavilion, garments.
    EXPECT_TRUE(app.AdvanceUntil([] { return section() == nullptr; }, 3s)) << "then the section is left";
}

TEST_F(RopaSection, DropControlsAndTheOptionPopUp)
{
    SignIn(Ropa::Juan);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    // Both rows are kept for the whole test, which is possible because the section is not left in
    // between.
    RopaCorporativaTallaSelector* shirt = Row(0);
    RopaCorporativaTallaSelector* trousers = Row(1);
    EXPECT_FALSE(*shirt->cantidadDrop.interactable) << "the quantity waits for a size";
    // With no size chosen, the row gives this text instead of a size.
    EXPECT_EQ(shirt->GetTallaText(), "ERROR");

    tap(app, "Selecciona tu talla");
    app.Advance(0.9s);
    app.Snap("popup-tallas");
    // The same pop-up serves sizes and quantities; this flag is on for sizes and off for the
    // quantity list opened below.
    EXPECT_TRUE(*RopaCorporativaPopup::GetInstance()->verTallas);
    tapTop(app, "Talla M");
    tapTop(app, "Aceptar");
    app.Advance(0.6s);
    EXPECT_TRUE(*shirt->cantidadDrop.interactable);

    tap(app, "Número de prendas");
    app.Advance(0.9s);
    EXPECT_FALSE(*RopaCorporativaPopup::GetInstance()->verTallas);
    EXPECT_EQ(*RopaCorporativaPopup::GetInstance()->titleText, "Número de camisas");
    EXPECT_EQ(RopaCorporativaPopup::GetInstance()->items->size(), 4) << "limit 3 offers 0 to 3";
    app.Snap("popup-cantidad");
    tapTop(app, "3");
    tapTop(app, "Aceptar");
    app.Advance(0.6s);

    // Reopened, the choice is marked; tapped again and accepted, the drop is empty again.
    tap(app, "Talla M");
    app.Advance(0.9s);
    // Positions count from 0, so size M is the second option.
    EXPECT_EQ(RopaCorporativaPopup::GetInstance()->CurrentIndex(), 1);
    // At this point "Talla M" is both the caption of the drop and an option of the pop-up, and the
    // tap is meant for the option.
    tapTop(app, "Talla M");
    tapTop(app, "Aceptar");
    app.Advance(0.6s);
    EXPECT_EQ(*shirt->tallaDrop.caption, "Selecciona tu talla");
    EXPECT_EQ(*shirt->cantidadDrop.caption, "3") << "a changed size keeps the quantity";
    EXPECT_FALSE(*shirt->cantidadDrop.interactable);

    // The cancel button clears the size and the quantity with it.
    choose(app, "Selecciona tu talla", "Talla L");
    tap(app, "Quitar Talla L");
    // This differs from taking the size away in the pop-up, which kept the quantity of 3 and only
    // locked the drop.
    EXPECT_EQ(*shirt->cantidadDrop.caption, "Número de prendas");
    EXPECT_FALSE(*shirt->cantidadDrop.interactable);

    // Two sizes without quantity: both outlined in one press, red for 10 s, then back in 0.5 s.
    choose(app, "Selecciona tu talla", "Talla S");
    choose(app, "Selecciona tu talla", "Talla 40");
    tap(app, "Continuar");
    EXPECT_EQ(WarningText(), "Debes seleccionar la cantidad de prendas para continuar.");
    EXPECT_TRUE(*shirt->cantidadDrop.isRed);
    EXPECT_TRUE(*trousers->cantidadDrop.isRed);
    app.Advance(0.8s);
    app.Snap("prendas-sin-cantidad");
    // Marked again 0.8 s after the press. After 0.8 + 8.7 = 9.5 s it is still red, and after 10.7
    // s it is not. Had the second mark restarted the 10 s, it would be red until 10.8 s and the
    // check below would fail.
    shirt->cantidadDrop.MarkRed();
    app.Advance(8.7s);
    EXPECT_TRUE(*shirt->cantidadDrop.isRed) << "marking a red drop again does not restart it";
    app.Advance(1.2s);
    EXPECT_FALSE(*shirt->cantidadDrop.isRed);
    // The outline is back at its normal width, so the 0.5 s return has finished and not just the
    // red state.
    EXPECT_DOUBLE_EQ(*shirt->cantidadDrop.outlineWidth, 1);
    EXPECT_FALSE(*section()->isPabellonOpen);
}

TEST_F(RopaSection, PavilionWithoutRoomsIsNotReady)
{
    SignIn(Ropa::Juan);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    choose(app, "Selecciona tu talla", "Talla M");
    choose(app, "Número de prendas", "1");
    tap(app, "Continuar");
    app.Advance(0.5s);
    choose(app, "Selecciona tu pabellón", "Pabellón Los Aromos");
    // A room is chosen first so that the change of pavilion has something to clear. Room 201
    // belongs to the earlier pavilion and must not be carried over.
    choose(app, "Selecciona tu habitación", "201");
    choose(app, "Pabellón Los Aromos", "Pabellón Nuevo");
    EXPECT_EQ(*section()->pabellonManager.habitacionDrop.caption, "Selecciona tu habitación");
    EXPECT_FALSE(*section()->pabellonManager.habitacionDrop.interactable);
    tap(app, "Continuar");
    // A pavilion alone is not enough: without a room the step does not go on, and the user is told
    // which choices it needs.
    EXPECT_EQ(WarningText(), "Debes ingresar tu pabellón y seleccionar una habitación para continuar.");
    EXPECT_FALSE(*section()->isResumenOpen);
}

TEST_F(RopaSection, UserEntitledToNothingSeesAnEmptyForm)
{
    SignIn(Ropa::Felipe);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    EXPECT_TRUE(app.Shows("No tienes prendas disponibles"));
    app.Snap("sin-prendas");
    // The button still reacts on the empty form, and it answers with a warning instead of moving
    // on.
    tap(app, "Continuar");
    EXPECT_EQ(WarningText(), "Debes seleccionar al menos una prenda para continuar.");
}

TEST_F(RopaSection, AnUnreadableFirstReplyClosesTheSection)
{
    struct Case {
        // A reference is enough here, as the users it points to are not made inside the test.
        const RopaUser& user;
        QString route;
    };
    // Each kind of user loads different things at the start: Juan the form, Francisca an order
    // already made, Nicolas a delivery list. Each route is therefore paired with a user whose
    // opening asks for it.
    const Case cases[] = {{Ropa::Juan, RopaRoute::Encargado},      {Ropa::Juan, RopaRoute::Prendas},
                          {Ropa::Juan, RopaRoute::Habitaciones},   {Ropa::Juan, RopaRoute::Estado},
                          {Ropa::Francisca, RopaRoute::Solicitud}, {Ropa::Nicolas, RopaRoute::Reparto},
                          {Ropa::Nicolas, RopaRoute::Lista}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        SignIn(c.user);
        Driver app(options());
        ArriveHome(app);
        // The fault has to be in place before the tap, because the tap starts the loads. That is
        // why the test goes home and taps by itself instead of calling open().
        app.server().fault(c.route, Fault::Garbage());
        app.Tap("Ropa corporativa");
        EXPECT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente", 10s));
        // The message alone is not enough: a section with part of its data must not stay open
        // behind it.
        EXPECT_TRUE(app.AdvanceUntil([] { return section() == nullptr; }, 5s));
    }
}

TEST_F(RopaSection, OddOrdersShowWhatThereIs)
{
    SignIn(Ropa::Francisca);
    Driver app(options());
    ArriveHome(app);
    // The replies combine a state for which the screen has no definite label with an order that
    // has no lines. Both must still give a readable screen, without the button for changing the
    // order.
    app.server().fault(RopaRoute::Estado, Fault::Says(R"({"ropa":{"id":"1","estado":3}})"));
    app.server().fault(RopaRoute::Solicitud,
                       Fault::Says(R"({"contacto":{"nombre":"Marisol","fono":"+56 9 1","mail":"m@t.cl"},)"
                                   R"("solicitud":{"id_solicitud":"1","pabellon":"Pabellón Los Aromos",)"
                                   R"("habitacion":"204","detalles":[]}})"));
    app.Tap("Ropa corporativa");
    // The section is tested for null first, since it does not exist until the tap has loaded it.
    ASSERT_TRUE(app.AdvanceUntil([] { return section() && !*section()->isStarting; }, 10s));
    settle(app);
    EXPECT_TRUE(app.Shows("Estado por confirmar"));
    EXPECT_TRUE(app.Shows("Tu solicitud no tiene prendas registradas."));
    EXPECT_FALSE(app.Shows("Modificar solicitud"));
    app.Snap("pedido-sin-lineas");
}

TEST_F(RopaSection, ReceivedAndProfileValuesAreEscapedInTheQuery)
{
    struct Case {
        // `answered` and `answer` name a route and the reply it gives, `asked` the later route
        // whose query is compared with `query`. The gender comes from the profile, so that case
        // leaves the first two empty.
        const char* what;
        RopaUser user;
        QString answered;
        QByteArray answer;
        QString asked;
        QByteArray query;
    };
    RopaUser odd = Ropa::Juan;
    // Without escaping, this value would end the gender at the & and add a second `turno` to the
    // query. Escaped, & becomes %26 and = becomes %3D, and the whole text stays one value.
    odd.genero = "M&turno=9";
    const Case cases[] = {
        {"gender", odd, {}, {}, RopaRoute::Prendas, "genero=M%26turno%3D9&turno=2&id_usuario=6"},
        {"order id", Ropa::Francisca, RopaRoute::Estado, R"({"ropa":{"id":"1&id_usuario=6","estado":1}})",
         RopaRoute::Solicitud, "id_solicitud=1%26id_usuario%3D6"},
        {"pavilion id", Ropa::Nicolas, RopaRoute::Reparto,
         R"({"encargado":{"id_pabellon":"2&tipo=2","pabellon":"Los Aromos",)"
         R"("habitaciones":{"habitacion_min":"201","habitacion_max":"230"}}})",
         RopaRoute::Lista, "id_usuario=18&id_pabellon=2%26tipo%3D2&tipo=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignIn(c.user);
        Driver app(options());
        ArriveHome(app);
        if (!c.answered.isEmpty())
            app.server().fault(c.answered, Fault::Says(c.answer));
        app.Tap("Ropa corporativa");
        ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().last(c.asked).isValid(); }, 10s));
        // The raw query is compared, because a decoded one would no longer show whether the
        // characters were escaped.
        EXPECT_EQ(app.server().last(c.asked).rawQuery, c.query);
        // Lets the remaining loads finish before this case's Driver is destroyed and the next one
        // starts.
        settle(app);
    }
}

TEST_F(RopaSection, DistributorRecoversFromAFailedListAndDelivery)
{
    SignIn(Ropa::Nicolas);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));

    // The first list has already loaded, so this fault hits the one that the tab asks for.
    app.server().fault(RopaRoute::Lista, Fault::ServerError());
    tap(app, "Pendientes");
    settle(app);
    EXPECT_FALSE(*section()->isLoadingSolicitudes) << "the tabs react again";
    EXPECT_EQ(WarningText(), "No se pudo cargar la lista de entregas.\nInténtalo mas tarde.");
    app.server().clearFaults();
    app.Advance(4s);
    // The same tab is tapped again. If the loading flag had stayed on after the failure, this tap
    // would ask for nothing and the checks below would fail.
    tap(app, "Pendientes");
    settle(app);
    EXPECT_EQ(app.server().last(RopaRoute::Lista).rawQuery, "id_usuario=18&id_pabellon=1&tipo=1");
    EXPECT_TRUE(app.Shows("Habitación 202"));
    EXPECT_FALSE(app.Shows("Entregado"));

    // Set after the list has loaded, so that the failure belongs to the delivery.
    app.server().fault(RopaRoute::Entrega, Fault::ServerError());
    tap(app, "Habitación 202");
    app.Advance(1s);
    tap(app, "Registrar entrega");
    settle(app);
    EXPECT_EQ(WarningText(), "No se pudo concretar la entrega.\nInténtalo mas tarde.");
    EXPECT_TRUE(RopaCorporativaSolicitudInfo::instance->GetIsEnabled()) << "the pop-up stays, with its button";
    // With the flag off and the button still shown, the distributor can try the same delivery
    // again without looking for the room a second time.
    EXPECT_FALSE(*section()->isSendingEntrega);
    EXPECT_TRUE(app.Shows("Registrar entrega"));
}

TEST_F(RopaSection, WomensChartAndAFailedChart)
{
    SignIn(Ropa::Francisca);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    TallasRopa* chart = TallasRopa::GetInstance();
    ASSERT_NE(chart, nullptr);
    app.server().fault(RopaRoute::Tallas, Fault::ServerError());
    // The chart is asked for directly and not through a button, first with the fault and then
    // without it. The second call shows that a failure does not block later attempts.
    chart->LoadTallas();
    settle(app);
    EXPECT_FALSE(*chart->isOpen) << "a failed chart opens nothing";
    app.server().clearFaults();
    chart->LoadTallas();
    settle(app);
    EXPECT_TRUE(*chart->isOpen);
    EXPECT_FALSE(*chart->hombre);
    EXPECT_EQ(chart->tallasMujer->at(1), "64-67 cm");
    EXPECT_TRUE(app.Shows("Mujer"));
    app.Snap("tallas-mujer");
    tap(app, "Micropolar XS");
    // Changing the garment replaces the measures it has. The fleece offers no value for position
    // 3, so that text stays from the garment shown before.
    EXPECT_EQ(chart->tallasMujer->at(0), "82-86 cm");
    EXPECT_EQ(chart->tallasMujer->at(3), "98-99 cm") << "the fleece has no length row: the text stays";
}

TEST_F(RopaSection, AFailedEditStaysInEditMode)
{
    SignIn(Ropa::Francisca);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    app.server().fault(RopaRoute::Editar, Fault::ServerError());
    tap(app, "Modificar solicitud");
    // Sent without changing anything, because the test is about the failed reply and not about the
    // content.
    tap(app, "Enviar cambios");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*section()->isSendingEdit; }, 12s));
    app.Advance(0.1s);
    EXPECT_EQ(WarningText(), "No se pudo modificar la solicitud.\nInténtalo mas tarde.");
    // Staying in edit mode leaves the button in place, so the changes can be sent again.
    EXPECT_TRUE(*section()->isEditSolicitud);
    EXPECT_TRUE(app.Shows("Enviar cambios"));
    EXPECT_FALSE(*section()->loading->isEnabled);
}

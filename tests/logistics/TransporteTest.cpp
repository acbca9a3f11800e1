/*
 * Drives the transport section through taps on its captions, against the server and database that
 * the Driver carries, and compares what the screen and the section's properties show with the form
 * fields posted and the rows left behind. A typical test builds a Driver, arranges rows, calls
 * open() and walks the wizard: step 1 for shift, team and day, step 2 for leg, seat and trip kind,
 * step 3 for the review and the sending. What the start has to read, such as a request already
 * made or a closed period, must be in the database before open(), while faults for later requests
 * are set after it. The parameterised suites run one walk over several replies, days or changes of
 * mind. The date parsers are tested on their own at the end, without an app.
 */
#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "logistics/transport/TransporteQNManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"
#include "support/Reveal.h"

#include <QDate>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantList>
#include <QVariantMap>

namespace {

// These paths serve both to look up recorded requests and to choose which request a fault hits, so
// a path that differs from the one the app posts to would find no request and disturb none.
const QString Eligible = QStringLiteral("transporte/esSolicitableNew.php");
const QString Send = QStringLiteral("transporte/new/guardarSolicitudNew.php");
const QString Edit = QStringLiteral("transporte/new/EditarSolicitudActualizada.php");
const QString Cancel = QStringLiteral("transporte/new/cancelarSolicitudActualizada.php");
const QString View = QStringLiteral("transporte/new/verSolicitudActualizada.php");
const QString Legs = QStringLiteral("transporte/getTipoTramoViaje.php");
// The general message, expected for server errors and for replies that are empty or unreadable. An
// unreadable reply to a cancellation is the exception and has a message of its own.
const QString ErrorText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");

/// The fields of a recorded post as "key=value" lines, decoded, in the order sent.
QStringList Fields(const StandIn::RecordedRequest& request)
{
    // The sending order is kept on purpose: tests compare whole lists and also pick fields by
    // position, such as index 1 for id_tramo in a new request.
    QStringList lines;
    for (const auto& [key, value] : request.form)
        lines << key + u'=' + value;
    return lines;
}

/// The caption of the row that a picker marks; empty when it marks none.
QString Marked(const QVariantList& rows)
{
    // The search stops at the first marked row, so a second mark would go unnoticed here.
    for (const QVariant& row : rows) {
        if (row.toMap().value(u"selected"_qs).toBool())
            return row.toMap().value(u"caption"_qs).toString();
    }
    return {};
}

// The caption of a day in the travel day picker. The date comes from Clock, the same source that
// the expected dates in the tests are counted from.
QString Weekday(int daysFromToday)
{
    static const QStringList names = {u"Lunes"_qs,   u"Martes"_qs, u"Miércoles"_qs, u"Jueves"_qs,
                                      u"Viernes"_qs, u"Sábado"_qs, u"Domingo"_qs};
    // QDate counts Monday as 1 and Sunday as 7, so one is taken off to index the list: a Wednesday
    // gives 3, index 2, "Miércoles".
    return names[Clock::Today().addDays(daysFromToday).dayOfWeek() - 1];
}

// Holds the walks that the tests share. The helpers are static and keep no state: they act on the
// Driver handed in and look the section up afresh on each call.
class Transport : public FromHome {
protected:
    static TransporteQNManager* section()
    {
        // Gives null when the root found is not a transport section or there is none. open() waits
        // for it to stop being null, and tests compare it with nullptr to tell whether the section
        // was left.
        return qobject_cast<TransporteQNManager*>(Scenes::Instance()->Root("Transporte"));
    }

    /// Opens transport from the home screen and waits for the start chain to settle.
    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Transporte");
        // A fatal assertion needs a function that returns void and leaves just that function, so
        // the caller goes on after a failure here.
        ASSERT_TRUE(app.AdvanceUntil([] { return section() != nullptr; }, 5s));
        // The start is a chain of requests, each started by the previous reply: settle until none follows.
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.1s);
            quiet = Http::InFlight() == 0 && !*section()->isLoadingShown ? quiet + 1 : 0;
        }
        app.Advance(0.5s);
    }

    static QQuickItem* anywhere(Driver& app, const QString& text) { return FindAnywhere(app, text); }
    static void tap(Driver& app, const QString& text, int nth = 0) { TapRevealed(app, text, nth); }
    static void reveal(Driver& app, const QString& text) { Reveal(app, text); }

    /// Step 1 filled in with the first shift, its first team and the travel day `day` days from today.
    static void stepOne(Driver& app, int day)
    {
        tap(app, "Solicitar transporte");
        app.Advance(0.6s);
        tap(app, "Comenzar");
        app.Advance(0.6s);
        // The shift comes before the team because the team list depends on it. In the seeded data
        // "Turno A 7x7" is id_turno 1 and "Team Chancado" is id_team 11, the values that the sent
        // forms are checked for.
        tap(app, "Turno");
        tap(app, "Turno A 7x7");
        tap(app, "Confirmar");
        tap(app, "Team");
        // Gives the team list time to arrive before one of its rows is tapped.
        app.Advance(0.5s);
        tap(app, "Team Chancado");
        tap(app, "Confirmar");
        tap(app, "Día de viaje");
        tap(app, Weekday(day));
        tap(app, "Confirmar");
        app.Snap("paso-1");
        tap(app, "Continuar");
        app.Advance(0.5s);
    }

    /// Step 2 on land: the first leg, seat 4, one way, confirmed and on to the review.
    static void landLegToReview(Driver& app)
    {
        tap(app, "Terrestre");
        app.Advance(0.3s);
        // The order matters: choosing a leg clears the seat and the trip kind, and the leg can be
        // confirmed once both have been chosen for it.
        tap(app, "Antofagasta/Rajo Norte");
        tap(app, "Elegir este tramo");
        tap(app, "Asiento 4");
        tap(app, "Solo ida");
        tap(app, "Confirmar tramo");
        tap(app, "Revisar solicitud");
    }

    /// A land request filled in up to its review, then taken back to step 1 through the steps' own buttons.
    static void reviewedThenBackToStepOne(Driver& app)
    {
        open(app);
        stepOne(app, 2);
        landLegToReview(app);
        // Two steps back: "Modificar tramo" leads from the review to step 2 and "Atrás" from there
        // to step 1. The confirmed leg is still held at this point, which the tests built on this
        // helper rely on.
        tap(app, "Modificar tramo");
        tap(app, "Atrás");
    }
};

// Follows one land request from the start to the way home and compares the complete form, so an
// added, dropped or reordered field fails here first.
TEST_F(Transport, LandRoundTripIsReviewedAndSentWithEveryField)
{
    Driver app(options());
    open(app);
    EXPECT_TRUE(app.Shows("Camila Andrea Rojas Tapia"));
    EXPECT_TRUE(app.Shows("Solicitar transporte"));
    EXPECT_EQ(Fields(app.server().last(Eligible)), QStringList{"id_usuario=1"});
    app.Snap("inicio");

    stepOne(app, 2);
    EXPECT_TRUE(app.Shows("Terrestre"));
    EXPECT_TRUE(app.Shows("Aéreo"));
    app.Snap("paso-2");
    tap(app, "Terrestre");
    app.Advance(0.3s);
    tap(app, "Antofagasta/Rajo Norte");
    app.Snap("tramos");
    tap(app, "Elegir este tramo");
    tap(app, "Asiento 4");
    app.Snap("asientos");
    tap(app, "Ida y regreso");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    app.Snap("revision");
    const QDate ida = Clock::Today().addDays(2);
    EXPECT_EQ(*section()->step3_tramo, u"<b>Tramo: </b>Antofagasta/Rajo Norte"_qs);
    EXPECT_EQ(*section()->step3_asiento, u"<b>Asiento: </b>4"_qs);
    EXPECT_EQ(*section()->step3_horario, u"<b>Hora: </b>06:30"_qs);
    // The return texts are read by position: 1 is the date, 2 the leg and 4 the time. The return
    // lies 7 days after the outward trip, so leaving in 2 days shows the date 9 days from today,
    // with the two ends of the leg swapped.
    EXPECT_EQ(section()->packTextroRegreso->at(1), u"<b>Fecha: </b>"_qs + ida.addDays(7).toString(u"dd-MM-yyyy"_qs));
    EXPECT_EQ(section()->packTextroRegreso->at(2), u"<b>Tramo: </b>Rajo Norte/Antofagasta"_qs);
    EXPECT_EQ(section()->packTextroRegreso->at(4), u"<b>Hora: </b>20:00"_qs);

    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 5s));
    app.Snap("enviada");
    // Two fields look alike but differ: id_tipo is the kind of transport, 2 for land and 3 for
    // air, while tipo_traslado is 1 for one way and 2 for a round trip. Without a connecting bus,
    // the four connection fields are sent as 0 and not left out.
    EXPECT_EQ(
        Fields(app.server().last(Send)),
        (QStringList{"id_usuario=1", "id_tramo=1", "id_asiento=4", "id_tipo=2", "bus_conexion=0", "id_ciudad_con=0",
                     "id_asiento_con=0", "id_team=11", "id_turno=1", "correo=camila.rojas@talvora.cl",
                     "telefono=+56 9 6123 4587", "tipo_traslado=2", "codigo_tramo=TR-101", "nombre_asiento=4",
                     "nombre_asiento_con=0", "codigo_capacidad=CAP-42"}));
    EXPECT_EQ(app.server().db().scalar("SELECT disponible FROM tr_asientos WHERE id = 4").toInt(), 0);
    // A round trip is stored as two rows, one for each way, though it was sent as a single form.
    EXPECT_EQ(app.server().db().scalar("SELECT COUNT(*) FROM tr_solicitudes WHERE id_usuario = 1").toInt(), 2);
    tap(app, "Volver al inicio");
    app.Advance(1s);
    // Leaving takes the section's root away, so the lookup gives null and a pointer kept from
    // before must not be used.
    EXPECT_EQ(section(), nullptr);
}

// On a flight the worker picks no seat: the section takes the last free one itself. The seat that
// is tapped belongs to the connecting bus.
TEST_F(Transport, FlightWithConnectionSendsTheLastFreeSeatAndTheConnectionSeat)
{
    Driver app(options());
    open(app);
    stepOne(app, 2);
    tap(app, "Aéreo");
    app.Advance(0.3s);
    tap(app, "Santiago/Calama");
    tap(app, "Elegir este tramo");
    EXPECT_FALSE(app.Shows("Elige tu asiento"));
    // Answering "Si" opens the choice of a city and then of a seat on the bus to it; both end up
    // in the connection fields of the form.
    tap(app, "Si");
    tap(app, "Calama");
    tap(app, "Conexión 3");
    tap(app, "Solo ida");
    app.Snap("conexion");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    // The 3 shown here is the seat on the connecting bus. The seat on the plane does not appear in
    // this line.
    EXPECT_EQ(*section()->step3_asiento, u"<b>Asiento: </b>3"_qs);
    EXPECT_EQ(*section()->step3_horario, u"<b>Hora: </b>11:30\n<b>Bus conexión: </b>Calama"_qs);
    app.Snap("revision-vuelo");
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 5s));
    StandIn::Db& db = app.server().db();
    // The request has already been stored, so the seat it took no longer counts as free. AND binds
    // tighter than OR, so the query reads "free seats of leg 4, or the seat of this request". If
    // seat id 90 was sent, the first half alone would give a lower id; the second half brings 90
    // back as the maximum.
    const int lastFree = db.scalar("SELECT MAX(id) FROM tr_asientos WHERE id_tramo = 4 AND disponible = 1 OR id = "
                                   "(SELECT id_asiento FROM tr_solicitudes WHERE id_usuario = 1)")
                             .toInt();
    // Holds the id of the connection row, not a city's name. It is the expected id_ciudad_con and
    // also the key under which the bus seats are found next.
    const int ciudad = db.scalar("SELECT id FROM tr_conexiones WHERE id_tramo = 4 AND ciudad = 'Calama'").toInt();
    const int asientoCon =
        db.scalar("SELECT id FROM tr_asientos_con WHERE id_conexion = ? AND nombre = '3'", {ciudad}).toInt();
    const QString seatName = db.scalar("SELECT nombre FROM tr_asientos WHERE id = ?", {lastFree}).toString();
    EXPECT_EQ(
        Fields(app.server().last(Send)),
        (QStringList{"id_usuario=1", "id_tramo=4", u"id_asiento=%1"_qs.arg(lastFree), "id_tipo=3", "bus_conexion=1",
                     u"id_ciudad_con=%1"_qs.arg(ciudad), u"id_asiento_con=%1"_qs.arg(asientoCon), "id_team=11",
                     "id_turno=1", "correo=camila.rojas@talvora.cl", "telefono=+56 9 6123 4587", "tipo_traslado=1",
                     "codigo_tramo=TR-104", u"nombre_asiento=%1"_qs.arg(seatName), "nombre_asiento_con=3",
                     "codigo_capacidad=CAP-60"}));
}

/// Moves the seeded land round trip of user 2 to the test user, whose period stays open.
void GiveRoundTrip(Driver& app)
{
    // Call it before open(), because the start reads the request. Both rows of the trip move at
    // once. It is a plain function taking the Driver so that it can also stand as the arrange step
    // of an eligibility case.
    app.server().db().exec("UPDATE tr_solicitudes SET id_usuario = 1 WHERE id_usuario = 2");
}

// Covers a request already made: how it is shown, how it prefills the wizard, and an edit that
// first meets a taken seat and then goes through with another.
TEST_F(Transport, RequestMadeIsShownAndEditedPastASeatConflict)
{
    Driver app(options());
    GiveRoundTrip(app);
    // The lower id is the outward trip. It is read before the edit because the edited request is
    // expected to be sent under this id.
    const int first = app.server().db().scalar("SELECT MIN(id) FROM tr_solicitudes WHERE id_usuario = 1").toInt();
    open(app);
    ASSERT_TRUE(*section()->solicitud.botoneditar);
    EXPECT_FALSE(*section()->canSolicitar);
    EXPECT_EQ(*section()->solicitud.data_posted_tramo, u"<b>Tramo: </b>Antofagasta/Rajo Norte"_qs);
    EXPECT_EQ(*section()->solicitud.data_posted_asiento, u"<b>Asiento: </b>10"_qs);
    // The return of a stored request has labels with the space before the colon, "Tramo :", unlike
    // the outward texts above. Here position 0 is the leg and 5 the date.
    EXPECT_EQ(section()->solicitud.packInfoSolicitada->at(0), u"<b>Tramo :</b>Rajo Norte/Antofagasta"_qs);
    // The label is exactly 14 characters long, tags included, so this checks that the line starts
    // with it and leaves the date itself uncompared.
    EXPECT_EQ(section()->solicitud.packInfoSolicitada->at(5).left(14), u"<b>Fecha :</b>"_qs.left(14));
    EXPECT_EQ(*section()->turnos.turno_text, u"Turno A 7x7"_qs);
    EXPECT_EQ(*section()->turnos.teams_text, u"Team Chancado"_qs);
    EXPECT_EQ(*section()->turnos.diaviaje_text, Weekday(2));
    EXPECT_TRUE(app.Shows("Tramo: Antofagasta/Rajo Norte -- Bus conexión: No"));
    app.Snap("solicitud-hecha");

    // The edit goes through the prefilled wizard.
    tap(app, "Editar solicitud");
    app.Advance(0.6s);
    tap(app, "Comenzar");
    app.Advance(0.6s);
    // Its pickers open on the request's shift and day.
    tap(app, "Turno");
    EXPECT_EQ(Marked(*section()->turnos.turnoRows), u"Turno A 7x7"_qs);
    // Closing without "Confirmar" leaves the prefilled shift as it is. The team is not opened at
    // all, so "Continuar" below has to accept the prefilled one.
    section()->turnos.closePicker();
    tap(app, "Día de viaje");
    EXPECT_EQ(Marked(*section()->turnos.diaRows), Weekday(2));
    section()->turnos.closePicker();
    tap(app, "Continuar");
    app.Advance(0.5s);
    tap(app, "Terrestre");
    app.Advance(0.3s);
    tap(app, "Calama/Rajo Norte");
    tap(app, "Elegir este tramo");
    tap(app, "Asiento 6");
    tap(app, "Solo ida");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    // Someone takes seat 6 meanwhile: the same "0" that refuses a new request reads as a taken seat here.
    app.server().db().exec("UPDATE tr_asientos SET disponible = 0 WHERE id = 48");
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("El asiento solicitado ya fue reservado. Inténtelo nuevamente", 5s));
    app.Advance(0.6s);
    app.Snap("edicion-asiento-tomado");
    // The refused edit must leave both ways of the old trip in place; an edit that removed rows
    // before checking the seat would show up here.
    EXPECT_EQ(app.server().db().scalar("SELECT COUNT(*) FROM tr_solicitudes WHERE id_usuario = 1").toInt(), 2);
    app.Advance(4s);
    // Back to step 2: the legs are asked for again and another seat is chosen.
    tap(app, "Modificar tramo");
    tap(app, "Terrestre");
    app.Advance(0.3s);
    tap(app, "Calama/Rajo Norte");
    tap(app, "Elegir este tramo");
    tap(app, "Asiento 7");
    tap(app, "Solo ida");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 5s));
    const QStringList sent = Fields(app.server().last(Edit));
    // An edit posts the 16 fields of a new request with id_solicitud in front, so each position is
    // one higher than in a new one: id_team is at 8 instead of 7. The size is asserted first
    // because the list is indexed below.
    ASSERT_EQ(sent.size(), 17);
    // A round trip is edited through its first leg.
    EXPECT_EQ(sent[0], u"id_solicitud=%1"_qs.arg(first));
    // The seat ids run on from leg to leg. The first leg's coach has 42 seats, so seat 7 of leg 2
    // has id 42 + 7 = 49, and seat 6, taken above, has 42 + 6 = 48.
    EXPECT_EQ(sent.mid(1, 4), (QStringList{"id_usuario=1", "id_tramo=2", "id_asiento=49", "id_tipo=2"}));
    EXPECT_EQ(sent.mid(8, 2), (QStringList{"id_team=11", "id_turno=1"}));
    EXPECT_EQ(sent[12], u"tipo_traslado=1"_qs);
    EXPECT_EQ(sent[14], u"nombre_asiento=7"_qs);
    // The round trip became a one-way trip, so the row of the return is gone and one remains.
    EXPECT_EQ(app.server().db().scalar("SELECT COUNT(*) FROM tr_solicitudes WHERE id_usuario = 1").toInt(), 1);
}

TEST_F(Transport, RoundTripIsCancelledWithBothIds)
{
    Driver app(options());
    GiveRoundTrip(app);
    open(app);
    // The ids are read before the cancellation because the rows are gone afterwards. Sorting puts
    // the outward trip first, the order expected in the single field: rows 7 and 8 would be sent
    // as "7,8".
    const auto ids = app.server().db().query("SELECT id FROM tr_solicitudes WHERE id_usuario = 1 ORDER BY id");
    ASSERT_EQ(ids.size(), 2);
    reveal(app, "Cancelar solicitud");
    app.Snap("solicitud-hecha-regreso");
    tap(app, "Cancelar solicitud");
    ASSERT_TRUE(app.WaitFor("Solicitud cancelada", 5s));
    app.Snap("cancelada");
    EXPECT_EQ(Fields(app.server().last(Cancel)),
              QStringList{u"id_solicitud=%1,%2"_qs.arg(ids[0]["id"].toInt()).arg(ids[1]["id"].toInt())});
    EXPECT_EQ(app.server().db().scalar("SELECT COUNT(*) FROM tr_solicitudes WHERE id_usuario = 1").toInt(), 0);
}

// The refusal of a new request. It has another message than a refused edit, and the review stays
// open with its values so that the worker can go back and change the seat.
TEST_F(Transport, SeatTakenMeanwhileIsRefusedAndTheWizardKeepsItsValues)
{
    Driver app(options());
    open(app);
    stepOne(app, 2);
    tap(app, "Terrestre");
    app.Advance(0.3s);
    tap(app, "Antofagasta/Rajo Norte");
    tap(app, "Elegir este tramo");
    tap(app, "Asiento 7");
    tap(app, "Solo ida");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    // Someone else takes seat 7 while the worker reviews.
    app.server().db().exec("UPDATE tr_asientos SET disponible = 0 WHERE id = 7");
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("Su solicitud no pudo ser procesada. Inténtelo nuevamente", 5s));
    app.Advance(0.6s);
    app.Snap("asiento-tomado");
    EXPECT_FALSE(app.Shows("¡Solicitud enviada!"));
    EXPECT_FALSE(*section()->isLoadingShown);
    EXPECT_TRUE(app.Shows("Enviar solicitud"));
    EXPECT_EQ(*section()->step3_asiento, u"<b>Asiento: </b>7"_qs);
}

// One state of the server and what the main view must then offer. The cases are filled by position
// and five of the fields are bools in a row, so swapping two of them still compiles and changes
// the meaning.
struct EligibilityCase {
    const char* name;
    // Runs after the Driver exists, since it needs its server, and before the section is opened,
    // so that the first eligibility request already meets the rows or the fault.
    std::function<void(Driver&)> arrange;
    bool button;
    // Expected state of the panel for a closed period, which an unreadable reply opens too.
    bool closed;
    bool made;
    // Counts only together with "made": the edit button is looked at when the panel of the
    // existing request is shown.
    bool edit;
    bool warns;
};

class Eligibility : public Transport, public testing::WithParamInterface<EligibilityCase> {};

TEST_P(Eligibility, DecidesWhatTheMainViewOffers)
{
    Driver app(options());
    GetParam().arrange(app);
    open(app);
    EXPECT_EQ(app.Shows("Solicitar transporte"), GetParam().button);
    EXPECT_EQ(*section()->paneldatanotavailable, GetParam().closed);
    EXPECT_EQ(*section()->solicitud.panelSolicitudexistente, GetParam().made);
    // The second property is not read when the panel is hidden, so whatever value the button holds
    // then does not matter.
    EXPECT_EQ(*section()->solicitud.panelSolicitudexistente && *section()->solicitud.botoneditar, GetParam().edit);
    EXPECT_EQ(app.Shows(ErrorText), GetParam().warns);
    // Only an open period or a request made goes on to the lists.
    EXPECT_EQ(!app.server().all("transporte/getTurnos.php").isEmpty(), GetParam().button || GetParam().made);
    EXPECT_FALSE(*section()->isLoadingShown);
    app.Snap(QString::fromLatin1(GetParam().name));
}

// Closes the period for the test user. With a request already made it does not bring up the closed
// panel; it takes the editing away.
const auto Close = [](Driver& app) { app.server().db().exec("INSERT INTO tr_cerrado (id_usuario) VALUES (1)"); };

// The two broken replies are expected to differ: an unreadable one warns and shows the closed
// panel, an empty one warns and shows neither panel. In "hecha-sin-editar" the request made wins
// over the closed period, so "closed" is false there.
INSTANTIATE_TEST_SUITE_P(
    Replies, Eligibility,
    testing::Values(EligibilityCase{"abierto", [](Driver&) {}, true, false, false, false, false},
                    EligibilityCase{"cerrado", Close, false, true, false, false, false},
                    EligibilityCase{"hecha-sin-editar",
                                    [](Driver& app) {
                                        Close(app);
                                        GiveRoundTrip(app);
                                    },
                                    false, false, true, false, false},
                    EligibilityCase{"hecha-editable", GiveRoundTrip, false, false, true, true, false},
                    EligibilityCase{"respuesta-ilegible",
                                    [](Driver& app) { app.server().fault(Eligible, StandIn::Fault::Garbage()); }, false,
                                    true, false, false, true},
                    EligibilityCase{"sin-respuesta",
                                    [](Driver& app) { app.server().fault(Eligible, StandIn::Fault::Empty()); }, false,
                                    false, false, false, true}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so the dashes are
        // taken out: "hecha-sin-editar" becomes "hechasineditar". The snapshot keeps the dashed
        // name.
        QString name = QString::fromLatin1(info.param.name);
        return name.remove(u'-').toStdString();
    });

TEST_F(Transport, ClosedPanelOpensMailAndDialler)
{
    Driver app(options());
    app.server().db().exec("INSERT INTO tr_cerrado (id_usuario) VALUES (1)");
    open(app);
    ASSERT_TRUE(*section()->paneldatanotavailable);
    EXPECT_TRUE(section()->currentwAvailableText->contains(u'|'));
    app.Snap("cerrado");
    tap(app, "Correo 1");
    tap(app, "Llamar 2");
    const QList<QUrl> opened = TestDevice::links()->opened;
    ASSERT_EQ(opened.size(), 2);
    // The address is compared fully encoded because the default text form of a QUrl turns %20 back
    // into spaces and would not match.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
              u"mailto:transporte@talvora.cl?subject=Duda%20con%20la%20seccion%20Transporte%20de%20la%20app%20"
              "Velunda&body="_qs);
    EXPECT_EQ(opened[1].toString(), u"tel:+56552000150"_qs);
}

TEST_F(Transport, MailAndCallsThatTheDeviceCannotMakeAreTold)
{
    Driver app(options());
    app.server().db().exec("INSERT INTO tr_cerrado (id_usuario) VALUES (1)");
    open(app);
    // From here on the device refuses to open links. The section is already open, so just the two
    // taps below are affected.
    TestDevice::links()->opens = false;
    struct Case {
        const char* control;
        QString told;
    };
    for (const Case& c :
         {Case{"Correo 1", u"No se pudo abrir el correo.\nEste dispositivo no tiene una aplicación de correo"_qs},
          Case{"Llamar 2", u"No se pudo llamar.\nEste dispositivo no puede hacer llamadas"_qs}}) {
        SCOPED_TRACE(c.control);
        tap(app, c.control);
        ASSERT_TRUE(app.WaitFor(c.told, 2s));
        app.Advance(0.6s); // the box springs open
        app.Tap("Aceptar");
        // The box has to be gone before the next control is tapped, and its text must not linger
        // into the next pass.
        ASSERT_TRUE(app.AdvanceUntil([&] { return !app.Shows(c.told); }, 2s));
    }
    EXPECT_TRUE(TestDevice::links()->opened.isEmpty());
    // The switch is reached through a static of TestDevice and not through this test's Driver, so
    // it is set back by hand.
    TestDevice::links()->opens = true;
}

// Pins the limit for the telephone: eight characters keep the panel shut with a message, nine let
// it open.
TEST_F(Transport, ShortContactDataKeepsThePanelClosed)
{
    Driver app(options());
    open(app);
    section()->fono_input = u"12345678"_qs;
    tap(app, "Solicitar transporte");
    EXPECT_TRUE(app.WaitFor("Debes colocar un teléfono válido y un correo para avanzar.", 2s));
    // The panel's position tells whether it is open: 0 is in view, and 1080 is the resting place
    // outside it. Anything above 1000 means that it has not come in.
    EXPECT_GT(*section()->solicitaX, 1000);
    app.Advance(5s);
    section()->fono_input = u"123456789"_qs;
    section()->email_input = u"a@b."_qs;
    tap(app, "Solicitar transporte");
    app.Advance(0.6s);
    EXPECT_EQ(*section()->solicitaX, 0);
}

// The RUT and company line shows what the profile has, with no separator left hanging.
TEST_F(Transport, OwnDataShowsOnlyTheRutAndCompanyThatExist)
{
    const std::pair<const char*, const char*> cases[] = {{"16589669-6", ""}, {"", ""}};
    for (const auto& [rut, sociedad] : cases) {
        SCOPED_TRACE(rut);
        // The profile is replaced before the Driver is built, and each pass builds a new one, so
        // the section opens with this pass's data.
        ProfileManager::Clear();
        ProfileData profile;
        profile.id = 1;
        profile.nombres = {u"Camila"_qs};
        profile.apellidos = {u"Rojas"_qs};
        profile.rut = QString::fromLatin1(rut);
        profile.sociedad = QString::fromLatin1(sociedad);
        ProfileManager::SetProfileData(profile);
        ProfileManager::SetModulos(u"{\"modulos\":[4]}"_qs);
        Driver app(options());
        open(app);
        // With an empty RUT, the text looked for is the bare separator, so the same line covers
        // both cases.
        EXPECT_FALSE(app.Shows(QString::fromLatin1(rut) + u"  ·  "_qs));
        // Skips the empty RUT, whose first character is the terminating zero: there is no text to
        // look for.
        if (*rut) {
            EXPECT_TRUE(app.Shows(QString::fromLatin1(rut)));
        }
    }
}

// Separates what is tapped from what is confirmed. Labels, ids and the date change on "Confirmar",
// while the list of teams already changes on the tap.
TEST_F(Transport, OnlyAConfirmedRowSetsTheLabelTheIdAndTheDate)
{
    Driver app(options());
    open(app);
    tap(app, "Solicitar transporte");
    app.Advance(0.6s);
    tap(app, "Comenzar");
    app.Advance(0.6s);
    // Confirming with no row marked does nothing.
    tap(app, "Turno");
    tap(app, "Confirmar");
    EXPECT_EQ(*section()->turnos.turno_text, u"Seleccionar..."_qs);
    tap(app, "Turno B 7x7");
    tap(app, "Confirmar");
    tap(app, "Día de viaje");
    tap(app, Weekday(2));
    tap(app, "Confirmar");
    // Kept after the confirmation and compared again once other rows have been tapped and the
    // pickers closed without confirming.
    const QString fecha = section()->eleccion.fechaIda;
    const int viaje = section()->eleccion.idDia;
    // A shift and a day tapped but left unconfirmed change nothing that is shown or sent...
    tap(app, "Turno");
    tap(app, "Turno C 4x4");
    section()->turnos.closePicker();
    tap(app, "Día de viaje");
    tap(app, Weekday(3));
    section()->turnos.closePicker();
    app.Advance(0.1s);
    EXPECT_EQ(*section()->turnos.turno_text, u"Turno B 7x7"_qs);
    EXPECT_EQ(section()->eleccion.fechaIda, fecha);
    EXPECT_EQ(section()->eleccion.idDia, viaje);
    // Opened again, a picker marks the row that its box shows.
    tap(app, "Día de viaje");
    EXPECT_EQ(Marked(*section()->turnos.diaRows), Weekday(2));
    section()->turnos.closePicker();
    tap(app, "Turno");
    EXPECT_EQ(Marked(*section()->turnos.turnoRows), u"Turno B 7x7"_qs);
    section()->turnos.closePicker();
    // ...but the team list follows the last tapped shift.
    tap(app, "Team");
    app.Advance(0.5s);
    // "Turno C 4x4" has id 3 and was tapped but not confirmed, while the box still shows shift B,
    // id 2. Opening the shift picker once more and closing it did not undo the tap.
    EXPECT_EQ(Fields(app.server().last("transporte/getTeams.php")), QStringList{"id_turno=3"});
    EXPECT_TRUE(app.Shows("Team Despacho"));
    app.Snap("equipos");
}

// A new shift and team leave the leg valid because the day stays the same. The opposite case,
// another day, is tested next.
TEST_F(Transport, AShiftAndTeamChosenAgainAreSentAsTheReviewShowsThem)
{
    Driver app(options());
    reviewedThenBackToStepOne(app);
    // Back on step 1, another shift and another team, and straight on: the leg chosen still stands.
    tap(app, "Turno");
    tap(app, "Turno B 7x7");
    tap(app, "Confirmar");
    tap(app, "Team");
    app.Advance(0.5s);
    tap(app, "Team Mantención");
    tap(app, "Confirmar");
    tap(app, "Continuar");
    app.Advance(0.5s);
    tap(app, "Revisar solicitud");
    // Reaching the review without touching step 2 shows that the leg, its seat and the trip kind
    // were kept. It is fatal since the texts below belong to step 3.
    ASSERT_EQ(*section()->step, 3);
    EXPECT_EQ(*section()->step3_turno, u"Turno B 7x7"_qs);
    EXPECT_EQ(*section()->step3_team, u"Team Mantención"_qs);
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 5s));
    const QStringList sent = Fields(app.server().last(Send));
    // Shift B has id 2 and "Team Mantención" id 21. The values of the first pass, 1 and 11, must
    // not be sent under the new captions.
    EXPECT_EQ(sent.mid(7, 2), (QStringList{"id_team=21", "id_turno=2"}));
    EXPECT_EQ(sent[1], u"id_tramo=1"_qs);
}

TEST_F(Transport, AnotherDayChosenAgainAsksForTheLegOfThatDay)
{
    Driver app(options());
    reviewedThenBackToStepOne(app);
    tap(app, "Día de viaje");
    tap(app, Weekday(3));
    tap(app, "Confirmar");
    tap(app, "Continuar");
    app.Advance(0.5s);
    // The leg, the seat and the trip kind were of the other day: none of them is left to review or send.
    EXPECT_FALSE(*section()->tramos.button_step2);
    EXPECT_EQ(*section()->tramos.seatLayout, 0);
    EXPECT_EQ(anywhere(app, "Asiento 4"), nullptr);
    app.Snap("otro-dia");
    landLegToReview(app);
    EXPECT_EQ(*section()->step3_diaviaje, u"<b>Fecha: </b>"_qs + Clock::Today().addDays(3).toString(u"dd-MM-yyyy"_qs));
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 5s));
    const QStringList sent = Fields(app.server().last(Send));
    // The day three days ahead is id_viaje 2, and id_tipo 2 is land. The leg has the same caption
    // as the one chosen before but its own id, so the id and not the name proves that the new
    // day's leg was sent.
    const int tramo = app.server().db().scalar("SELECT id FROM tr_tramos WHERE id_viaje = 2 AND id_tipo = 2").toInt();
    EXPECT_EQ(sent[1], u"id_tramo=%1"_qs.arg(tramo));
}

// Checks that seat and trip kind belong to the leg they were chosen on. Two flags are watched:
// botonTramo for a leg ready to be confirmed, botonDeLosTramos for a leg that may be chosen at
// all.
TEST_F(Transport, AnotherLegClearsWhatWasReadyAndAFullLegCannotBeChosen)
{
    Driver app(options());
    open(app);
    stepOne(app, 2);
    tap(app, "Terrestre");
    app.Advance(0.3s);
    tap(app, "Antofagasta/Rajo Norte");
    tap(app, "Elegir este tramo");
    tap(app, "Asiento 4");
    tap(app, "Ida y regreso");
    EXPECT_TRUE(*section()->tramos.botonTramo);
    tap(app, "Cambiar tramo");
    tap(app, "Calama/Rajo Norte");
    EXPECT_FALSE(*section()->tramos.botonTramo);
    // A mark of -1 means that neither "Solo ida" nor "Ida y regreso" is chosen.
    EXPECT_EQ(*section()->tramos.idaregresoMark, -1);
    tap(app, "Elegir este tramo");
    // A seat alone is not enough: the trip kind must be tapped again on this leg.
    tap(app, "Asiento 3");
    EXPECT_FALSE(*section()->tramos.botonTramo);
    tap(app, "Cambiar tramo");
    tap(app, "Tocopilla/Rajo Norte");
    ASSERT_TRUE(app.WaitFor("Lo sentimos, ya no quedan asientos disponibles, por favor selecciona otro día.", 2s));
    EXPECT_FALSE(*section()->tramos.botonDeLosTramos);
    app.Advance(0.6s);
    app.Snap("tramo-lleno");
}

// A leg with no seats at all is not the same as a full one: neither may be chosen, but the message
// about taken seats belongs to the full leg alone.
TEST_F(Transport, ALegWithoutSeatsShowsNoMapAndCannotBeChosen)
{
    Driver app(options());
    app.server().db().exec("DELETE FROM tr_asientos WHERE id_tramo = 2");
    open(app);
    stepOne(app, 2);
    tap(app, "Terrestre");
    app.Advance(0.3s);
    tap(app, "Antofagasta/Rajo Norte");
    ASSERT_TRUE(*section()->tramos.botonDeLosTramos);
    // The leg with seats is tapped first so that there is a map to clear. Layout 2 is the coach of
    // 42, and 0 means that no map is shown.
    ASSERT_EQ(*section()->tramos.seatLayout, 2);
    // No seat of the previous leg stays behind to be chosen, and the leg cannot be confirmed.
    tap(app, "Calama/Rajo Norte");
    EXPECT_EQ(*section()->tramos.seatLayout, 0);
    EXPECT_TRUE(section()->tramos.seats->isEmpty());
    EXPECT_FALSE(*section()->tramos.botonDeLosTramos);
    EXPECT_FALSE(app.Shows("Lo sentimos, ya no quedan asientos disponibles, por favor selecciona otro día."));
}

// Replies may arrive out of order. An availability check answered after the worker has chosen a
// kind must not put its own legs in place of the ones listed.
TEST_F(Transport, ALateAvailabilityReplyLeavesTheLegsOfTheChosenKind)
{
    Driver app(options());
    open(app);
    stepOne(app, 2);
    tap(app, "Atrás");
    // Step 2 entered again: the first of its two availability checks is answered late.
    app.server().fault(Legs, StandIn::Fault::Late(3s).once());
    tap(app, "Continuar");
    const QList<StandIn::RecordedRequest> checks = app.server().all(Legs);
    // Two checks from the first visit and two from the second, recorded although one reply is
    // still held back. Index 2 is therefore the delayed one, and the size must hold before it is
    // read.
    ASSERT_EQ(checks.size(), 4);
    // The worker chooses the other kind; the late answer comes once its legs are listed.
    const bool air = checks[2].value("id_tipo") == u"2";
    tap(app, air ? "Aéreo" : "Terrestre");
    app.Advance(0.3s);
    const QString leg = air ? u"Santiago/Calama"_qs : u"Antofagasta/Rajo Norte"_qs;
    ASSERT_TRUE(app.Shows(leg));
    app.Advance(3.5s);
    // Makes sure that the late reply has been delivered; otherwise the taps below would prove
    // nothing about it.
    ASSERT_EQ(app.server().heldCount(), 0);
    tap(app, leg);
    // The seat map is the tapped leg's own: a coach of 60 for the flight, of 42 for the bus.
    EXPECT_EQ(*section()->tramos.seatLayout, air ? 4 : 2);
    tap(app, "Elegir este tramo");
    // A flight has no seat map of its own, so the question about the connecting bus is answered
    // instead.
    if (air)
        tap(app, "No");
    else
        tap(app, "Asiento 4");
    tap(app, "Solo ida");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    const int tramo = air ? 4 : 1;
    // Read before sending, while the seat is still free, so this query needs no second half to
    // find a seat already taken.
    const int seat = air
        ? app.server().db().scalar("SELECT MAX(id) FROM tr_asientos WHERE id_tramo = 4 AND disponible = 1").toInt()
        : app.server().db().scalar("SELECT id FROM tr_asientos WHERE id_tramo = 1 AND nombre = '4'").toInt();
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 5s));
    const QStringList sent = Fields(app.server().last(Send));
    EXPECT_EQ(sent[1], u"id_tramo=%1"_qs.arg(tramo));
    EXPECT_EQ(sent[2], u"id_asiento=%1"_qs.arg(seat));
    EXPECT_EQ(sent[12], u"codigo_tramo=TR-10%1"_qs.arg(tramo));
}

TEST_F(Transport, TheBackKeyClosesOnlyAPanelThatEnableValorOpened)
{
    Driver app(options());
    open(app);
    // The request button opens the panel without marking it open: the back key leaves it where it is.
    tap(app, "Solicitar transporte");
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    EXPECT_EQ(*section()->solicitaX, 0);
    section()->backToStart();
    app.Advance(0.6s);
    // Opens the same panel as the button but also marks it as open, which is what the back key
    // goes by.
    section()->EnableValor(true);
    app.Advance(0.6s);
    ASSERT_EQ(*section()->solicitaX, 0);
    app.Back();
    app.Advance(0.6s);
    // The panel is back at its resting place and faded out, and the main view is fully visible
    // again.
    EXPECT_EQ(*section()->solicitaX, 1080);
    EXPECT_EQ(*section()->solicitaAlpha, 0);
    EXPECT_EQ(*section()->mainAlpha, 1);
    // On the main view the back key does nothing: the section leaves by its own back control.
    app.Back();
    app.Advance(1s);
    ASSERT_NE(section(), nullptr);
    EXPECT_EQ(app.TopScene(), u"Transporte"_qs);
}

// A travel day and the kinds of transport that have legs on it. The offset from today and the id
// are separate numbers: the day 5 days ahead has id 3.
struct DayKinds {
    const char* name;
    int day;   ///< days from today
    int viaje; ///< its id
    bool land;
    bool air;
};

class DaysOfTravel : public Transport, public testing::WithParamInterface<DayKinds> {};

TEST_P(DaysOfTravel, OfferOnlyTheKindsThatHaveLegs)
{
    Driver app(options());
    open(app);
    stepOne(app, GetParam().day);
    // Both checks ask for the confirmed day, one for each kind.
    QStringList checks;
    for (const StandIn::RecordedRequest& check : app.server().all(Legs))
        checks << Fields(check).join(u'&');
    // Sorting makes the check independent of which kind is asked first. For the day with id 2 the
    // joined text is "id_viaje=2&id_tipo=2, id_viaje=2&id_tipo=3".
    checks.sort();
    const QString viaje = u"id_viaje=%1&id_tipo="_qs.arg(GetParam().viaje);
    EXPECT_EQ(checks.join(u", "), viaje + u"2, "_qs + viaje + u"3"_qs);
    EXPECT_EQ(*section()->tramos.btnModeTerrestreShown, GetParam().land);
    EXPECT_EQ(*section()->tramos.btnModeAereoShown, GetParam().air);
    // The message belongs to a day with neither kind; one kind alone is enough to keep it away.
    EXPECT_EQ(app.Shows("No hay buses ni vuelos para este día."), !GetParam().land && !GetParam().air);
    app.Snap(u"paso-2-"_qs + QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Replies, DaysOfTravel,
                         testing::Values(DayKinds{"solo-bus", 3, 2, true, false},
                                         DayKinds{"solo-vuelo", 5, 3, false, true},
                                         DayKinds{"sin-tramos", 6, 4, false, false}),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.remove(u'-').toStdString();
                         });

/// What the worker does after choosing a connecting bus, its city and a seat on it.
enum class Change { AnswerNo, AnotherCity, AnotherLeg, LeaveTheWizard };

// One change of mind after a connection seat was chosen, with the connection fields that must then
// be sent.
struct ConnectionChange {
    const char* name;
    Change change;
    QStringList sent; ///< bus_conexion, id_ciudad_con, id_asiento_con and nombre_asiento_con
    QString horario;  ///< the review's time line, where the case shows one of its own
};

class ConnectionChanges : public Transport, public testing::WithParamInterface<ConnectionChange> {};

TEST_P(ConnectionChanges, SendNothingOfTheSeatLeftBehind)
{
    Driver app(options());
    open(app);
    stepOne(app, 2);
    tap(app, "Aéreo");
    app.Advance(0.3s);
    tap(app, "Santiago/Calama");
    tap(app, "Elegir este tramo");
    tap(app, "Si");
    tap(app, "Calama");
    tap(app, "Conexión 3");
    // Each branch ends with a leg chosen and the trip kind still open, so the steps after the
    // switch are the same for all of them.
    switch (GetParam().change) {
    case Change::AnswerNo:
        tap(app, "No");
        break;
    case Change::AnotherCity:
        tap(app, "Rajo Norte");
        break;
    case Change::AnotherLeg:
        tap(app, "Cambiar tramo");
        tap(app, "La Serena/Calama");
        tap(app, "Elegir este tramo");
        break;
    case Change::LeaveTheWizard:
        // Leaves the wizard by the section's own method. The values of step 1 survive, which is
        // why "Continuar" is tapped below without picking shift, team or day again.
        section()->backToProceed();
        app.Advance(0.6s);
        tap(app, "Comenzar");
        app.Advance(0.6s);
        tap(app, "Continuar");
        app.Advance(0.5s);
        tap(app, "Aéreo");
        app.Advance(0.3s);
        tap(app, "La Serena/Calama");
        tap(app, "Elegir este tramo");
        break;
    }
    tap(app, "Solo ida");
    tap(app, "Confirmar tramo");
    tap(app, "Revisar solicitud");
    // An empty time means that the case does not check the review texts. It is so for the other
    // city, where the bus is still wanted but has no seat.
    if (!GetParam().horario.isEmpty()) {
        EXPECT_EQ(*section()->step3_asiento, QString());
        EXPECT_EQ(*section()->step3_horario, GetParam().horario);
    }
    tap(app, "Enviar solicitud");
    // Waits for the request to be recorded and not for a success message, because the test is
    // about what is sent and not about how it is answered.
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().last(Send).isValid(); }, 5s));
    const QStringList sent = Fields(app.server().last(Send));
    // The first three connection fields stand together from position 4, while the name of the seat
    // comes much later, at 14, and is added to them for the comparison.
    EXPECT_EQ((sent.mid(4, 3) << sent[14]).join(u", "), GetParam().sent.join(u", "));
}

// What is sent without a connecting bus: zeros in all four fields, the name of the seat included.
const QStringList NoConnection = {"bus_conexion=0", "id_ciudad_con=0", "id_asiento_con=0", "nombre_asiento_con=0"};

INSTANTIATE_TEST_SUITE_P(
    Replies, ConnectionChanges,
    testing::Values(
        // "No" drops the city and the seat.
        ConnectionChange{"respuesta_no", Change::AnswerNo, NoConnection, u"<b>Hora: </b>08:10"_qs},
        // Another city: the question stays answered, but no seat of the first city goes with it.
        ConnectionChange{"otra_ciudad", Change::AnotherCity,
                         QStringList{"bus_conexion=1", "id_ciudad_con=0", "id_asiento_con=0", "nombre_asiento_con=0"},
                         QString()},
        // Another leg, or leaving the wizard: the answer goes too.
        ConnectionChange{"otro_tramo", Change::AnotherLeg, NoConnection, u"<b>Hora: </b>09:30"_qs},
        ConnectionChange{"salir_del_asistente", Change::LeaveTheWizard, NoConnection, u"<b>Hora: </b>09:30"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transport, PrefillUsesTheShiftAndDropsATeamNameThatNoRowHas)
{
    Driver app(options());
    GiveRoundTrip(app);
    // Runs after the trip was given to user 1, since it selects the rows by that user. Shift 2 is
    // "Turno B 7x7" and team 21 is "Team Mantención".
    app.server().db().exec("UPDATE tr_solicitudes SET id_turno = 2, id_team = 21 WHERE id_usuario = 1");
    // The list of the worker's own shift has no "Team Mantención".
    open(app);
    EXPECT_EQ(*section()->turnos.turno_text, u"Turno B 7x7"_qs);
    EXPECT_EQ(*section()->turnos.teams_text, u"Seleccionar..."_qs);
    // Label and id are dropped together, so no team id is left behind a box that asks for a
    // choice.
    EXPECT_EQ(section()->eleccion.def.idteam, QString());
    tap(app, "Editar solicitud");
    app.Advance(0.6s);
    tap(app, "Comenzar");
    app.Advance(0.6s);
    tap(app, "Team");
    app.Advance(0.5s);
    // On opening, the picker asks for the teams of the request's shift, 2, and so can offer the
    // team that the prefill could not find.
    EXPECT_EQ(Fields(app.server().last("transporte/getTeams.php")), QStringList{"id_turno=2"});
    section()->turnos.closePicker();
    tap(app, "Continuar");
    // The picker was closed without a choice, so the wizard has to stop on step 1 and ask for the
    // missing team.
    EXPECT_TRUE(app.WaitFor("Debes seleccionar un Turno, un Team y un Día de viaje para avanazar.", 2s));
}

// One broken reply and the message it must bring up. The path decides both where the fault is set
// and which of the two walks is taken.
struct SendFailure {
    const char* name;
    QString path;
    StandIn::Fault fault;
    QString message;
};

class ReplyFailures : public Transport, public testing::WithParamInterface<SendFailure> {};

TEST_P(ReplyFailures, ShowTheirMessageAndKeepTheRequest)
{
    Driver app(options());
    // The two walks need opposite starts: a cancellation needs a request already made, while a new
    // one can be sent only without it. The fault is tied to its path, so the requests before it
    // are answered as usual.
    if (GetParam().path == Cancel) {
        GiveRoundTrip(app);
        open(app);
        app.server().fault(Cancel, GetParam().fault);
        tap(app, "Cancelar solicitud");
    } else {
        open(app);
        app.server().fault(Send, GetParam().fault);
        stepOne(app, 2);
        landLegToReview(app);
        tap(app, "Enviar solicitud");
    }
    ASSERT_TRUE(app.WaitFor(GetParam().message, 5s));
    // Neither success text may appear whichever walk was taken, and the loading mark must be gone
    // so that the worker can try again.
    EXPECT_FALSE(app.Shows("¡Solicitud enviada!"));
    EXPECT_FALSE(app.Shows("Solicitud cancelada"));
    EXPECT_FALSE(*section()->isLoadingShown);
}

// Sending shows the general message for all three faults. Cancelling shows it for a server error
// but has its own text for a reply that cannot be read. The underscores in the names are allowed,
// so the names are used unchanged.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyFailures,
    testing::Values(SendFailure{"envio_caido", Send, StandIn::Fault::ServerError(), ErrorText},
                    SendFailure{"envio_ilegible", Send, StandIn::Fault::Garbage(), ErrorText},
                    SendFailure{"envio_vacio", Send, StandIn::Fault::Empty(), ErrorText},
                    SendFailure{"cancelar_caido", Cancel, StandIn::Fault::ServerError(), ErrorText},
                    SendFailure{"cancelar_ilegible", Cancel, StandIn::Fault::Garbage(),
                                u"Hubo un error al cancelar tu solicitud. Inténtelo nuevamente"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// The three parsers are static and take the reply's text and the index of a date, so no Driver is
// needed.
TEST(TransportDates, DayPartsAndMonthNames)
{
    const QString json = uR"({"fechas":[{"fecha_formato":"05-03-2024"},{"fecha_formato":"10-12-2024"},)"
                         uR"({"fecha_formato":"09-01-2025"},{"fecha_formato":"00-+3-2025"}]})"_qs;
    // Joins the three parts of entry n into one line, so that a single comparison covers day,
    // month and year: "05-03-2024" gives "5 de marzo 2024", without the leading zero.
    const auto shown = [&](int n) {
        return TransporteQNManager::diaparser(json, n) + u" de "_qs + TransporteQNManager::mesparser(json, n) + u" "_qs
            + TransporteQNManager::anioparser(json, n);
    };
    EXPECT_EQ(shown(0), u"5 de marzo 2024"_qs);
    EXPECT_EQ(shown(1), u"10 de diciembre 2024"_qs);
    EXPECT_EQ(shown(2), u"9 de enero 2025"_qs);
    // Other values are shown as they came.
    EXPECT_EQ(shown(3), u"00 de +3 2025"_qs);
    // The list has four dates, so index 7 lies past its end and must give an empty text instead of
    // failing.
    EXPECT_EQ(TransporteQNManager::diaparser(json, 7), QString());
}

} // namespace

/*
 * Drives the safety section from the home screen against the test server and checks its four
 * branches: incidents, campaigns, the committee and the observers. Two numbers on the manager tell
 * what is open: currentList for a list and currentContent for a detail or panel, each -1 when
 * there is none. Tests wait for these to change before they read the data, and count the recorded
 * requests to tell a kept reply from a new one. Some tests also set fields or call methods of the
 * manager directly, to reach states that taps alone would not give.
 */
#include "PeopleJourney.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"

#include "people/safety/SeguridadManager.h"
#include "server/Fault.h"
#include "server/Server.h"
#include <QJsonObject>

namespace {

const QString Incidentes = QStringLiteral("Seguridad/get_lista_incidentes.php");
const QString Detalle = QStringLiteral("Seguridad/get_incidente_detalle.php");
const QString Comite = QStringLiteral("Seguridad/seguridad_representantes.php");
const QString Observadores = QStringLiteral("Seguridad/seguridad_observadores.php");
const QString Mensaje = QStringLiteral("Cultura/send_cultura_msg.php");

class Safety : public PeopleJourney {
protected:
    // Gives null when the section is not open, which the first test uses to see that the last back
    // press closed it.
    static SeguridadManager* safety() { return section<SeguridadManager>("Seguridad"); }
    // The indicator may not have been created yet, so a missing instance counts as not shown.
    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }
    // The whole name has to match, not just its start, so the trailing " - " in "Seguridad -
    // Campañas - " is part of the name looked for.
    static int events(const QString& name)
    {
        int count = 0;
        for (const QJsonObject& event : TestDevice::analytics()->events)
            count += event.value("name").toString() == name ? 1 : 0;
        return count;
    }
};

} // namespace

// Goes down from the section to the list and the detail, then back one level per key press.
// Opening the same things twice shows which replies are kept, by the number of requests.
TEST_F(Safety, IncidentsOpenTheirDetailOnceAndTheBackKeyWalksBack)
{
    Driver app(options());
    open(app, "Seguridad", "Seguridad");
    app.Snap("inicio", "seguridad");
    app.Tap("Incidentes");
    ASSERT_TRUE(app.WaitFor("Atrapamiento de mano en correa transportadora", 3s));
    app.Advance(0.6s);
    app.Snap("incidentes", "seguridad");

    app.Tap("Atrapamiento de mano en correa transportadora");
    // Content 0 is the incident's detail; the committee is 2 and the observers are 3.
    ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 0; }, 3s));
    app.Advance(0.6s);
    EXPECT_EQ(app.server().last(Detalle).body, "id_incidente=1");
    EXPECT_EQ(safety()->acciones->size(), 3);
    EXPECT_TRUE(safety()->acciones->at(0).toMap().value("bullet").toBool());
    EXPECT_FALSE(safety()->posteriorAcciones->at(0).toMap().value("bullet").toBool()) << "a lone row has no bullet";
    EXPECT_EQ(*safety()->hora, "08:30 hrs");
    EXPECT_FALSE(safety()->fecha->isEmpty());
    EXPECT_FALSE(safety()->incidentePic->isNull());
    app.Snap("detalle", "seguridad");
    // The text is taken from the loaded data, so the check on screen does not depend on its
    // wording.
    const QString causa = safety()->posteriorCausas->at(0).toMap().value("texto").toString();
    // Drags upwards to bring the lower blocks into view. Without it, the text could be missing for
    // being off screen and not for the block being closed.
    app.Swipe({540, 1700}, {540, 300});
    app.Advance(1.5s);
    EXPECT_FALSE(app.Shows(causa)) << "the block starts closed";
    app.Tap("Causas y acciones posteriores");
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(causa));
    app.Snap("detalle-acciones", "seguridad");

    app.Back();
    app.Advance(0.6s);
    EXPECT_EQ(*safety()->currentContent, -1);
    EXPECT_EQ(*safety()->currentList, 0);
    // The same incident again: no new request.
    app.Tap("Atrapamiento de mano en correa transportadora");
    app.Advance(1s);
    // The count stays at 1 because the incident loaded last is still held.
    EXPECT_EQ(app.server().all(Detalle).size(), 1);
    app.Back();
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    EXPECT_EQ(*safety()->currentList, -1);
    // The list had status 1: kept for the visit.
    app.Tap("Incidentes");
    app.Advance(0.8s);
    // Returning to the list sends nothing either, even though it had been closed in between.
    EXPECT_EQ(app.server().all(Incidentes).size(), 1);
    app.Back();
    app.Advance(0.6s);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !safety(); }, 3s));
}

// Covers two kinds of failure, a server error on the list and an empty reply on the detail. In
// both the loading indicator must go away and nothing may open.
TEST_F(Safety, FailuresTakeTheIndicatorDownAndAFailedDetailIsAskedForAgain)
{
    Driver app(options());
    open(app, "Seguridad", "Seguridad");
    // The fault stays until clearFaults is called, so each failing request needs that call before
    // the next try.
    app.server().fault(Incidentes, StandIn::Fault::ServerError());
    app.Tap("Incidentes");
    app.Advance(1s);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(*safety()->currentList, -1);
    app.Advance(4s);
    app.server().clearFaults();
    app.Tap("Incidentes");
    ASSERT_TRUE(app.WaitFor("Atrapamiento de mano en correa transportadora", 3s));
    app.Advance(0.6s);

    app.server().fault(Detalle, StandIn::Fault::Empty());
    app.Tap("Atrapamiento de mano en correa transportadora");
    app.Advance(1s);
    EXPECT_FALSE(loadingShown());
    // The id goes back to -1, so the next tap on this incident asks the server again. Had it been
    // kept, the incident would pass for one already loaded and its empty detail would stay.
    EXPECT_EQ(safety()->lastIncidenteID, -1);
    EXPECT_EQ(*safety()->currentContent, -1);
    app.Advance(4s);
    app.server().clearFaults();
    app.Tap("Atrapamiento de mano en correa transportadora");
    ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 0; }, 3s));
    // Two requests: the one with the empty reply and the one that worked.
    EXPECT_EQ(app.server().all(Detalle).size(), 2);
    EXPECT_FALSE(safety()->resumen->isEmpty());
}

// The same list leads to two kinds of campaign: the .html one fills iFramePdf and shows inside the
// section, the .pdf one goes out as a link and leaves iFramePdf empty.
TEST_F(Safety, CampaignsOpenAsAPageInsideOrADocumentOutside)
{
    Driver app(options());
    open(app, "Seguridad", "Seguridad");
    app.Tap("Campañas");
    ASSERT_TRUE(app.WaitFor("Cuidemos nuestras manos", 3s));
    app.Advance(0.6s);
    app.Snap("campanias", "seguridad");
    app.Tap("Cuidemos nuestras manos");
    app.Advance(1.2s);
    EXPECT_TRUE(safety()->iFramePdf->endsWith("people/campania-manos.html"));
    EXPECT_EQ(events("Seguridad - Campañas - "), 1);
    app.Snap("campania-pagina", "seguridad");
    app.Back();
    app.Advance(0.8s);
    EXPECT_TRUE(safety()->iFramePdf->isEmpty());

    app.Tap("Fatiga en el turno de noche");
    app.Advance(1.2s);
    // Stops the test if no link was opened, because last() on an empty list is not allowed.
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_TRUE(TestDevice::links()->opened.last().toString().endsWith("people/campania-fatiga.pdf"));
    EXPECT_TRUE(safety()->iFramePdf->isEmpty());
    EXPECT_TRUE(app.Shows("El documento se abrió aparte"));
    app.Snap("campania-documento", "seguridad");
}

TEST_F(Safety, TheCommitteeShowsItsGroupsAndTakesAMessage)
{
    Driver app(options());
    open(app, "Seguridad", "Seguridad");
    app.Tap("Comité Paritario");
    ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 2; }, 3s));
    app.Advance(0.6s);
    ASSERT_EQ(safety()->grupos->size(), 4);
    const QVariantList workers = safety()->grupos->at(0).toMap().value("filas").toList();
    ASSERT_EQ(workers.size(), 3);
    // Colours alternate by row, 0, 1, 0, starting from 0 at the top of the group.
    EXPECT_EQ(workers[0].toMap().value("color"), 0);
    EXPECT_EQ(workers[1].toMap().value("color"), 1);
    EXPECT_EQ(workers[2].toMap().value("color"), 0);
    EXPECT_TRUE(safety()->contacto->contains("comite.paritario@talvora.cl"));
    app.Snap("comite", "seguridad");

    // The contact buttons lie below the groups.
    app.Swipe({540, 1700}, {540, 300});
    app.Advance(1.5s);
    app.Tap("Correo");
    EXPECT_EQ(TestDevice::links()->opened.last().toString(), "mailto:comite.paritario@talvora.cl");
    // Called directly, SendMail adds an empty subject and body to the address, while the button
    // above opens the bare address.
    safety()->SendMail();
    EXPECT_EQ(TestDevice::links()->opened.last().toString(), "mailto:comite.paritario@talvora.cl?subject=&body=");
    app.Tap("Línea de ayuda");
    EXPECT_EQ(TestDevice::links()->opened.last().toString(), "tel:+56552351000");

    app.Tap("Escribir al comité");
    app.Advance(0.6s);
    EXPECT_TRUE(*safety()->form.isMSG);
    EXPECT_FALSE(*safety()->form.sendEnabled);
    app.TypeInto("Escriba su mensaje", "Falta iluminación en la rampa 4");
    // The text has 31 characters, with the accented letter counted once. In the posted body that
    // letter becomes two encoded bytes, %C3%B3, and the spaces become plus signs.
    EXPECT_EQ(*safety()->form.msgCounter, 31);
    safety()->form.SetMsg("Falta iluminación en la rampa 4");
    app.Advance(0.2s);
    app.Snap("mensaje", "seguridad");

    // A refusal keeps the text for another try; the next send goes through.
    app.server().fault(Mensaje, StandIn::Fault::ServerError());
    app.Tap("Enviar");
    ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema. Inténtelo nuevamente", 3s));
    EXPECT_TRUE(*safety()->form.isMSG);
    EXPECT_EQ(*safety()->form.msgText, "Falta iluminación en la rampa 4");
    app.Advance(5s);
    app.server().clearFaults();
    app.Tap("Enviar");
    ASSERT_TRUE(app.WaitFor("Tu mensaje ha sido enviado exitosamente.", 3s));
    EXPECT_EQ(app.server().last(Mensaje).body, "id_usuario=1&mensaje=Falta+iluminaci%C3%B3n+en+la+rampa+4");
    app.Advance(1s);
    EXPECT_FALSE(*safety()->form.isMSG);
    // One event after two sends: the refused one is not counted.
    EXPECT_EQ(events("Comité Paritario - Mensaje enviado"), 1);

    // The back key: first the form (when open), then the committee.
    safety()->form.EnableMSGPanel(true);
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*safety()->form.isMSG);
    EXPECT_EQ(*safety()->currentContent, 2);
    app.Back();
    app.Advance(0.6s);
    EXPECT_EQ(*safety()->currentContent, -1);

    // A reply with status 0 is asked for again, and its groups replace the old rows.
    safety()->representantesData.status = 0;
    app.Advance(3s);
    app.Tap("Comité Paritario");
    ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 2; }, 3s));
    EXPECT_EQ(app.server().all(Comite).size(), 2);
    // Still 3 workers after the second reply; adding to the old rows would give 6.
    EXPECT_EQ(safety()->grupos->at(0).toMap().value("filas").toList().size(), 3);
}

TEST_F(Safety, ObserversShowTheirNotesAndARepliedAgainListIsNotAddedTwice)
{
    Driver app(options());
    open(app, "Seguridad", "Seguridad");
    app.Tap("Observadores");
    ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 3; }, 3s));
    app.Advance(0.6s);
    EXPECT_EQ(safety()->observaciones->size(), 3);
    app.Snap("observadores", "seguridad");
    // A reply with status 0 is asked for again and replaces the rows.
    safety()->observadoresData.status = 0;
    app.Back();
    app.Advance(0.6s);
    app.Tap("Observadores");
    ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 3; }, 3s));
    EXPECT_EQ(app.server().all(Observadores).size(), 2);
    EXPECT_EQ(safety()->observaciones->size(), 3);
}

// Date and hour are read apart from each other: one that cannot be read is shown as empty, while
// the other and the rest of the incident still appear.
TEST_F(Safety, AnIncidentWithABadDateOrHourStillOpensWithoutThem)
{
    Driver app(options());
    open(app, "Seguridad", "Seguridad");
    struct Case {
        const char* fecha;
        const char* hora;
        QString fechaShown;
        QString horaShown;
    };
    // A good pair comes first, then a bad date and a bad hour. For example, "05/03/2021" gives an
    // empty date but keeps "08:30 hrs".
    const Case cases[] = {
        {"2021-03-05T00:00:00.000Z", "08:30:00", "05 de Marzo del 2021", "08:30 hrs"},
        {"05/03/2021", "08:30:00", "", "08:30 hrs"},
        {"2021-03-05T00:00:00.000Z", "ocho y media", "05 de Marzo del 2021", ""},
    };
    for (const Case& c : cases) {
        // Both placeholders are filled in one call to arg, and the raw strings keep the quotes of
        // the JSON readable. The single action also serves the bullet check below.
        const QString json = QStringLiteral(R"({"incidente":{"contexto":{"nombre_incidente":"Caída a nivel",)"
                                            R"("fecha_incidente":"%1","hora_incidente":"%2"},"resumen":"Resbaló.",)"
                                            R"("acciones":[{"descripcion_accion":"Se secó el piso."}]}})")
                                 .arg(c.fecha, c.hora);
        // Hands the reply straight to the manager, so no request is made and the server's data
        // need not hold broken dates.
        safety()->SetJSON(json, 2);
        ASSERT_TRUE(app.AdvanceUntil([] { return *safety()->currentContent == 0; }, 3s)) << c.fecha;
        app.Advance(0.6s);
        EXPECT_EQ(*safety()->fecha, c.fechaShown) << c.fecha;
        EXPECT_EQ(*safety()->hora, c.horaShown) << c.hora;
        EXPECT_FALSE(safety()->acciones->at(0).toMap().value("bullet").toBool()) << "one action: no bullet";
        // Closes the detail before the next case. If it stayed open, the wait for content 0 would
        // be met at once by the incident before.
        safety()->EnableContent(0, false);
        app.Advance(0.6s);
    }
}

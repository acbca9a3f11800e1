/*
 * Gives out the health team's contact details and stores the self-assessments that colleagues
 * send. The information reply mixes fixed texts with the contacts table, while a declaration is
 * checked first and then added as one row. The rows are written here and not read back by these
 * handlers.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

using namespace StandIn;

// The health self-assessment: the health team's contacts and every declaration sent. A declaration that names no
// colleague, no shift or no acceptance is refused with an HTTP error.
STANDIN_AREA(people_autoevaluacion)
{
    // Besides the key, no column of autoevaluacion_respuestas is unique, so each accepted
    // declaration becomes a new row and earlier ones of the same colleague stay.
    area.schema(R"(
        CREATE TABLE autoevaluacion_contactos (
            id INTEGER PRIMARY KEY,
            info TEXT NOT NULL,
            fono TEXT NOT NULL
        );
        CREATE TABLE autoevaluacion_respuestas (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            turno INTEGER NOT NULL,
            turno_otro TEXT NOT NULL,
            viaje_ultimo INTEGER NOT NULL,
            sintomas TEXT NOT NULL,
            condicion TEXT NOT NULL,
            enfermedad_cronica TEXT NOT NULL,
            contacto_covid INTEGER NOT NULL,
            acepto INTEGER NOT NULL,
            enviada TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        db.exec("INSERT INTO autoevaluacion_contactos (info, fono) VALUES "
                "('Policlínico Rajo Norte', '+56552351200'), "
                "('Enfermera de turno', '+56552351215'), "
                "('Salud Responde', '6003607777')");
    });

    // The mail address and the advice are part of the query; the contacts come from the table in
    // the order of their ids, which is the order of the seed. With no contacts, salud_contacto is
    // an empty array.
    area.get("autoevaluacion/get_autoevaluacion_info.php", [](const Request&, Db& db) {
        return Reply::JsonText(db.json(
            "SELECT json_object('info', json_object('mail_contacto', 'salud.ocupacional@talvora.cl', 'info_text', "
            "'Si tiene síntomas, no suba a faena: avise a su supervisor y llame al policlínico. La autoevaluación se "
            "responde una vez por turno y solo la ve el equipo de salud.', 'salud_contacto', "
            "(SELECT json_group_array(json_object('contacto_info', info, 'contacto_fono', fono)) "
            "FROM (SELECT * FROM autoevaluacion_contactos ORDER BY id))))"));
    });
    area.post("autoevaluacion/post_autoevaluacion_v2.php", [](const Request& request, Db& db) {
        // A missing shift or acceptance becomes 0, which the check below refuses just like a wrong
        // value.
        const auto turno = request.number("turno").value_or(0);
        const auto acepto = request.number("acepto").value_or(0);
        const auto user = request.number("id_usuario");
        // The test for a missing user has to stay first: the later ones are skipped when it holds,
        // and *user may be read only when there is a value. A shift must be 1 or more, with no
        // upper limit, and acepto exactly 1. The count then turns an unknown colleague into a 400
        // before the insert is tried.
        if (!user || turno < 1 || acepto != 1
            || db.scalar("SELECT count(*) FROM personas WHERE id = ?", {*user}).toInt() == 0)
            return Reply::Status(400);
        // The ten values follow the order of the column list. A missing viaje_ultimo or
        // contacto_covid is stored as 0, so it cannot be told apart later from an answer of 0.
        db.exec("INSERT INTO autoevaluacion_respuestas (id_usuario, turno, turno_otro, viaje_ultimo, sintomas, "
                "condicion, enfermedad_cronica, contacto_covid, acepto, enviada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {*user, turno, request.value("turno_otro"), request.number("viaje_ultimo").value_or(0),
                 request.value("sintomas"), request.value("condicion"), request.value("enfermedad_cronica"),
                 request.number("contacto_covid").value_or(0), acepto, Clock::Now().toString(Qt::ISODate)});
        return Reply::Text("true");
    });
}

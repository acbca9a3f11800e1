/*
 * Serves the contacts of the challenge and stores the initiatives sent to it. The contacts are
 * seeded as references to people, so their names, positions and photos are read from the shared
 * directory at each request. A posted initiative is checked in full before anything is written,
 * and the plain texts "true" and "false" tell the client whether it was stored.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

using namespace StandIn;

// The austerity challenge: the people in charge of it and every initiative proposed. An initiative without a
// title, or with an area, value or rating out of range, is answered "false".
STANDIN_AREA(people_desafio)
{
    // The CHECK ranges repeat the limits tested in the post handler. Change both together: a value
    // the handler lets through but the table refuses would fail at the insert instead of being
    // answered "false".
    area.schema(R"(
        CREATE TABLE desafio_encargados (
            id INTEGER PRIMARY KEY,
            id_persona INTEGER NOT NULL REFERENCES personas(id),
            orden INTEGER NOT NULL
        );
        CREATE TABLE desafio_iniciativas (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            titulo TEXT NOT NULL,
            descripcion TEXT NOT NULL,
            area INTEGER NOT NULL CHECK (area BETWEEN 1 AND 6),
            valor INTEGER NOT NULL CHECK (valor BETWEEN 1 AND 5),
            justificacion_valor TEXT NOT NULL,
            descripcion_impacto TEXT NOT NULL,
            impacto INTEGER NOT NULL CHECK (impacto BETWEEN 1 AND 5),
            dificultad INTEGER NOT NULL CHECK (dificultad BETWEEN 1 AND 5),
            texto_ad TEXT NOT NULL,
            enviada TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // Three with a portrait and one without.
        db.exec("INSERT INTO desafio_encargados (id_persona, orden) VALUES (4, 1), (13, 2), (19, 3), (34, 4)");
    });

    // The join keeps the people listed in desafio_encargados and sorts them by orden, not by their
    // id. A person without a photo gets an empty img instead of a bare media prefix.
    area.get("desafio/get_desafio_encargados.php", [](const Request& request, Db& db) {
        const QString media = request.mediaUrl(QString());
        return Reply::JsonText(
            db.json("SELECT json_object('status', 1, 'contactos', json_group_array(json_object("
                    "  'primer_nombre_usuario', p.primer_nombre, 'apellido_pat_usuario', p.apellido_paterno, "
                    "  'cargo', p.cargo, 'email', p.correo, 'phone', p.telefono, "
                    "  'img', CASE WHEN p.foto IS NULL THEN '' ELSE ? || p.foto END))) "
                    "FROM (SELECT d.* FROM personas_detalle d JOIN desafio_encargados e ON e.id_persona = d.id "
                    "ORDER BY e.orden) p",
                    {media}));
    });
    area.post("desafio/post_desafio.php", [](const Request& request, Db& db) {
        // A missing number becomes 0, which lies below every accepted range, so absent fields need
        // no test of their own.
        const auto number = [&request](const char* name) { return request.number(name).value_or(0); };
        // The person is looked up last, so the query runs only when the title and ranges have
        // passed. An area of 7 stops at "<= 6" and never reaches the database. The lookup also
        // keeps an unknown id_usuario away from the foreign key.
        const bool valid = !request.value("titulo").isEmpty() && number("area") >= 1 && number("area") <= 6
            && number("valor") >= 1 && number("valor") <= 5 && number("impacto") >= 1 && number("impacto") <= 5
            && number("dificultad") >= 1 && number("dificultad") <= 5
            && db.scalar("SELECT count(*) FROM personas WHERE id = ?", {number("id_usuario")}).toInt() == 1;
        if (!valid)
            return Reply::Text("false");
        // The time stored is the server's, taken from Clock, not one sent by the client.
        db.exec("INSERT INTO desafio_iniciativas (id_usuario, titulo, descripcion, area, valor, justificacion_valor, "
                "descripcion_impacto, impacto, dificultad, texto_ad, enviada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {number("id_usuario"), request.value("titulo"), request.value("descripcion"), number("area"),
                 number("valor"), request.value("justificacion_valor"), request.value("descripcion_impacto"),
                 number("impacto"), number("dificultad"), request.value("texto_ad"),
                 Clock::Now().toString(Qt::ISODate)});
        return Reply::Text("true");
    });
}

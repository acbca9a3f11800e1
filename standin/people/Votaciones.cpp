/*
 * Sets up the tables and sample rows of an election, then serves it through two handlers that
 * share those tables. The GET handler gathers the election, its categories and their candidates
 * into one nested JSON reply, with the user's voting state and the texts to show. The POST handler
 * checks the voter again with its own query, tests the chosen candidates and stores the vote. Once
 * that row exists, the GET handler reports the user as having voted.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

using namespace StandIn;

// The vote: one open election with two categories of candidates, the workplaces that vote in it and the votes
// cast. A user may vote once, for exactly the election's number of its candidates; anything else is refused
// with an HTTP error.
STANDIN_AREA(people_votaciones)
{
    // The key of votaciones_votos allows one row per election and person, so the database itself
    // backs the one-vote rule. The candidatos column keeps the chosen ids as one comma-separated
    // text, so a count per candidate has to split it.
    area.schema(R"(
        CREATE TABLE votaciones (
            id TEXT PRIMARY KEY,
            titulo TEXT NOT NULL,
            descripcion TEXT NOT NULL,
            maximo INTEGER NOT NULL,
            imagen TEXT NOT NULL
        );
        CREATE TABLE votaciones_electores (
            id_votacion TEXT NOT NULL REFERENCES votaciones(id),
            id_lugar INTEGER NOT NULL REFERENCES lugares_trabajo(id),
            PRIMARY KEY (id_votacion, id_lugar)
        );
        CREATE TABLE votaciones_categorias (
            id INTEGER PRIMARY KEY,
            id_votacion TEXT NOT NULL REFERENCES votaciones(id),
            titulo TEXT NOT NULL
        );
        CREATE TABLE votaciones_candidatos (
            id INTEGER PRIMARY KEY,
            id_categoria INTEGER NOT NULL REFERENCES votaciones_categorias(id),
            id_persona INTEGER NOT NULL REFERENCES personas(id)
        );
        CREATE TABLE votaciones_votos (
            id_votacion TEXT NOT NULL REFERENCES votaciones(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            candidatos TEXT NOT NULL,
            PRIMARY KEY (id_votacion, id_usuario)
        );
    )");
    area.seed([](Db& db) {
        db.exec("INSERT INTO votaciones (id, titulo, descripcion, maximo, imagen) VALUES ('cp-2027', "
                "'Elección del Comité Paritario 2027', 'Elija a quienes representarán a los trabajadores en el Comité "
                "Paritario de Higiene y Seguridad y en el Comité de Bienestar durante los próximos dos años.', 2, "
                "'people/votacion-logo.png')");
        // The maintenance workshop (the fifth workplace) votes in its own election.
        db.exec("INSERT INTO votaciones_electores (id_votacion, id_lugar) "
                "SELECT 'cp-2027', id FROM lugares_trabajo WHERE id <> 5");
        db.exec("INSERT INTO votaciones_categorias (id, id_votacion, titulo) VALUES "
                "(1, 'cp-2027', 'Comité Paritario de Higiene y Seguridad'), (2, 'cp-2027', 'Comité de Bienestar')");
        // The first number is the candidate's own id, which is what a vote names; the last is the
        // person behind it. A vote of '12,31' therefore means persons 6 and 21, one from each
        // category.
        db.exec("INSERT INTO votaciones_candidatos (id, id_categoria, id_persona) VALUES "
                "(12, 1, 6), (18, 1, 11), (23, 1, 17), (31, 2, 21), (40, 2, 26), (44, 2, 33)");
        // Matías González has voted already.
        db.exec("INSERT INTO votaciones_votos (id_votacion, id_usuario, candidatos) VALUES ('cp-2027', 2, '12,31')");
    });

    area.get("qnvota/get_qnvota.php", [](const Request& request, Db& db) {
        const QVariant user = request.value("id_usuario");
        // The state is 2 for a user who has voted, 1 for one whose workplace takes part and 0
        // otherwise. The vote is tested first, because a person who voted still belongs to a
        // voting workplace and would otherwise get 1. The LEFT JOIN keeps the election in the
        // result for an unknown user, who then gets 0.
        const QVariantMap votacion = db.row(
            "SELECT v.id, v.titulo, v.descripcion, v.maximo, v.imagen, "
            "  CASE WHEN EXISTS (SELECT 1 FROM votaciones_votos x WHERE x.id_votacion = v.id AND x.id_usuario = p.id) "
            "    THEN 2 WHEN EXISTS (SELECT 1 FROM votaciones_electores e WHERE e.id_votacion = v.id "
            "    AND e.id_lugar = p.id_lugar) THEN 1 ELSE 0 END AS estado "
            "FROM votaciones v LEFT JOIN personas p ON p.id = ? ORDER BY v.id LIMIT 1",
            {user});
        QJsonArray categorias;
        for (const QVariantMap& c :
             db.query("SELECT id, titulo FROM votaciones_categorias WHERE id_votacion = ? ORDER BY id",
                      {votacion.value("id")})) {
            // The column aliases become the JSON keys of the reply, so renaming one changes what
            // the client receives.
            const QJsonArray candidatos = db.rows(
                "SELECT c.id AS id_candidato, CAST(p.id AS TEXT) AS id_usuario, p.primer_nombre AS nombre_usuario, "
                "p.apellido_paterno, p.apellido_materno, p.cargo AS nombre_cargo "
                "FROM votaciones_candidatos c JOIN personas_detalle p ON p.id = c.id_persona "
                "WHERE c.id_categoria = ? ORDER BY c.id",
                {c.value("id")});
            categorias.append(
                QJsonObject{{"candidato_titulo", c.value("titulo").toString()}, {"candidatos", candidatos}});
        }
        const int maximo = votacion.value("maximo").toInt();
        return Reply::Json(
            QJsonObject{{"qnvota",
                         QJsonObject{{"titulo", votacion.value("titulo").toString()},
                                     {"id_votacion", votacion.value("id").toString()},
                                     {"descripcion", votacion.value("descripcion").toString()},
                                     {"estado_usuario", votacion.value("estado").toInt()},
                                     {"maximo_respuestas", maximo},
                                     {"titulo_encuesta", QStringLiteral("Elija %1 candidatos").arg(maximo)},
                                     {"votar_boton", QStringLiteral("Votar")},
                                     {"votar_error_respuestas_faltantes",
                                      QStringLiteral("Debe elegir %1 candidatos\nantes de votar.").arg(maximo)},
                                     {"atencion_texto",
                                      QStringLiteral("Está por enviar su voto. Una vez enviado no se puede "
                                                     "cambiar. ¿Desea continuar?")},
                                     {"exito_texto", QStringLiteral("¡Gracias por votar!\nSu voto quedó registrado.")},
                                     {"imagen_logo", request.mediaUrl(votacion.value("imagen").toString())},
                                     {"candidatos_categoria", categorias}}}});
    });
    area.post("qnvota/post_qnvota.php", [](const Request& request, Db& db) {
        const QString votacion = request.value("id_votacion");
        const auto user = request.number("id_usuario");
        // Zero fills in for a missing user so that the query can run before the check below. An
        // unknown election gives an empty row, which that check refuses too.
        const QVariantMap row = db.row(
            "SELECT v.maximo, EXISTS (SELECT 1 FROM votaciones_electores e JOIN personas p ON p.id_lugar = e.id_lugar "
            "  WHERE e.id_votacion = v.id AND p.id = ?) AS elector, "
            "EXISTS (SELECT 1 FROM votaciones_votos x WHERE x.id_votacion = v.id AND x.id_usuario = ?) AS voto "
            "FROM votaciones v WHERE v.id = ?",
            {user.value_or(0), user.value_or(0), votacion});
        if (!user || row.isEmpty() || !row.value("elector").toBool() || row.value("voto").toBool())
            return Reply::Status(400);
        // The set drops repeated ids, so '12,12' counts as one candidate and falls short of a
        // maximum of 2. A piece that is not a number becomes 0, which matches none of the seeded
        // candidates.
        QSet<int> ids;
        for (const QString& piece : request.value("candidatos").split(u','))
            ids.insert(piece.toInt());
        int valid = 0;
        for (const int id : ids)
            valid += db.scalar("SELECT count(*) FROM votaciones_candidatos c JOIN votaciones_categorias k "
                               "ON k.id = c.id_categoria WHERE c.id = ? AND k.id_votacion = ?",
                               {id, votacion})
                         .toInt();
        // The first test refuses ids from outside this election, the second a wrong number of
        // them. With a maximum of 2, '12,31,99' has three ids but two valid ones and fails the
        // first; '12' fails the second. The categories play no part: '12,18' passes with both from
        // category 1.
        if (valid != ids.size() || valid != row.value("maximo").toInt())
            return Reply::Status(400);
        db.exec("INSERT INTO votaciones_votos (id_votacion, id_usuario, candidatos) VALUES (?, ?, ?)",
                {votacion, *user, request.value("candidatos")});
        return Reply::Text("true");
    });
}

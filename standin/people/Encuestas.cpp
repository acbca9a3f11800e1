/*
 * Lists the surveys a user still has to answer, and records which ones were seen and what was
 * answered. The seed fills the surveys, their workplaces and, from the table of questions below,
 * the questions and choices. The list route reads all of these together with the two tables that
 * the other routes write: a view only changes the "visto" flag, whereas an answer takes the survey
 * off the next list. Questions are tied to surveys by id, so an answer needs to name only its
 * question.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// One seeded question. The seed turns it into a row of encuestas_preguntas and one row of
// encuestas_alternativas for each choice.
struct Pregunta {
    // Must be the id of a survey the seed has already inserted, since the question row references
    // it.
    int encuesta;
    // Unique over all surveys, not just within its own, because it becomes the primary key. The
    // ids of the choices are derived from it too.
    int id;
    int tipo; // 1 free text, 2 single choice, 3 multiple choice
    const char* texto;
    // Empty for free text, which then gets no choices. The order here is the order in which the
    // choices are sent, because their ids rise with it.
    const char* alternativas; // separated by '|'
};

// clang-format off
const Pregunta preguntas[] = {
    {1, 11, 2, "¿Cómo evalúa el ambiente de trabajo en su equipo?", "Muy bueno|Bueno|Regular|Malo"},
    {1, 12, 3, "¿Qué beneficios valora más? Elija los que quiera.", "Bus de acercamiento|Casino|Gimnasio del campamento|Días de permiso|Seguro complementario"},
    {1, 13, 2, "¿Recomendaría Talvora como lugar de trabajo?", "Sí|No"},
    {1, 14, 1, "¿Qué cambiaría para trabajar mejor en su turno?", ""},
    {1, 15, 3, "¿Por qué medios prefiere recibir noticias de la faena?", "App Velunda|Correo|Diario mural|Charla de inicio de turno"},
    {2, 21, 2, "¿A qué altura es obligatorio el arnés de seguridad?", "Sobre 1,8 metros|Sobre 3 metros|Sobre 5 metros"},
    {2, 22, 3, "¿Qué incluye un bloqueo de energías? Marque todo lo que corresponda.", "Candado personal|Tarjeta de bloqueo|Aviso por radio|Prueba de energía cero"},
    {2, 23, 2, "¿Qué canal de radio se usa para emergencias en el rajo?", "Canal 1|Canal 3|Canal 9"},
    {4, 41, 2, "¿En qué bus baja habitualmente?", "Bus de las 07:30|Bus de las 19:30|Viajo por mi cuenta"},
    {4, 42, 1, "¿Qué mejoraría del viaje de cambio de turno?", ""},
    {5, 51, 2, "¿Recibió su chaqueta térmica?", "Sí|No"},
    {6, 61, 1, "¿Qué actividad le gustaría en la feria?", ""},
};
// clang-format on

} // namespace

// The surveys: in-app surveys and trivias with their questions, web surveys, who has seen each and every answer
// posted. A survey goes to the workplaces it was published for, while it is open and until the user has answered
// it.
STANDIN_AREA(people_encuestas)
{
    // The pair keys of encuestas_lugares and encuestas_vistas allow one row per combination, so a
    // survey is joined once per workplace and a view is stored once per user. Answers have their
    // own id and reach their survey through encuestas_preguntas.
    area.schema(R"(
        CREATE TABLE encuestas (
            id INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            info TEXT NOT NULL,
            tipo INTEGER NOT NULL,
            url TEXT NOT NULL,
            abierta INTEGER NOT NULL
        );
        CREATE TABLE encuestas_lugares (
            id_encuesta INTEGER NOT NULL REFERENCES encuestas(id),
            id_lugar INTEGER NOT NULL REFERENCES lugares_trabajo(id),
            PRIMARY KEY (id_encuesta, id_lugar)
        );
        CREATE TABLE encuestas_preguntas (
            id INTEGER PRIMARY KEY,
            id_encuesta INTEGER NOT NULL REFERENCES encuestas(id),
            tipo INTEGER NOT NULL,
            texto TEXT NOT NULL
        );
        CREATE TABLE encuestas_alternativas (
            id INTEGER PRIMARY KEY,
            id_pregunta INTEGER NOT NULL REFERENCES encuestas_preguntas(id),
            texto TEXT NOT NULL
        );
        CREATE TABLE encuestas_vistas (
            id_encuesta INTEGER NOT NULL REFERENCES encuestas(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_encuesta, id_usuario)
        );
        CREATE TABLE encuestas_respuestas (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            id_pregunta INTEGER NOT NULL REFERENCES encuestas_preguntas(id),
            texto TEXT NOT NULL,
            tiempo INTEGER NOT NULL,
            is_test INTEGER NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // The rows cover the different cases of the list. Survey 3 is the one with a url and has
        // no questions, so no answer can take it off the list; survey 6 is closed and is not
        // listed for anybody.
        db.exec("INSERT INTO encuestas (id, titulo, info, tipo, url, abierta) VALUES "
                "(1, 'Clima laboral 2027', 'Cinco preguntas sobre su equipo y sus beneficios. Toma tres minutos.', 1, "
                "'', 1), "
                "(2, 'Trivia de seguridad en faena', 'Tres preguntas contra el reloj. ¿Cuánto sabe de seguridad?', 2, "
                "'', 1), "
                "(3, 'Casino y alimentación', 'Evalúe el menú de esta semana en la página del casino.', 3, "
                "'people/encuesta-casino.html', 1), "
                "(4, 'Transporte de cambio de turno', 'Ayúdenos a planificar los buses de bajada.', 1, '', 1), "
                "(5, 'Ropa de invierno', 'Entrega de chaquetas térmicas.', 1, '', 1), "
                "(6, 'Feria de invierno 2026', 'Ideas para la feria del campamento.', 1, '', 0)");
        // Every workplace but the fifth (the maintenance workshop) gets the surveys.
        db.exec("INSERT INTO encuestas_lugares (id_encuesta, id_lugar) "
                "SELECT e.id, l.id FROM encuestas e, lugares_trabajo l WHERE l.id <> 5");
        // Runs after the surveys are in, and inserts each question before its choices, so that the
        // references always point to rows that exist.
        for (const Pregunta& p : preguntas) {
            db.exec("INSERT INTO encuestas_preguntas (id, id_encuesta, tipo, texto) VALUES (?, ?, ?, ?)",
                    {p.id, p.encuesta, p.tipo, QString::fromUtf8(p.texto)});
            int n = 0;
            // The id of a choice is the question's id times ten plus its place from 1: question 11
            // gets 111 to 114 and question 12 starts at 121. With consecutive question ids there
            // is room for ten choices; an eleventh for question 11 would also be 121 and break the
            // primary key. SkipEmptyParts keeps an empty string from producing one blank choice.
            for (const QString& texto : QString::fromUtf8(p.alternativas).split(u'|', Qt::SkipEmptyParts))
                db.exec("INSERT INTO encuestas_alternativas (id, id_pregunta, texto) VALUES (?, ?, ?)",
                        {p.id * 10 + ++n, p.id, texto});
        }
        // Camila has opened the transport survey before and has answered the one on winter clothing.
        db.exec("INSERT INTO encuestas_vistas (id_encuesta, id_usuario) VALUES (4, 1)");
        // The text "511" is the id of the first choice of question 51 (51 * 10 + 1), "Sí". This
        // one row keeps survey 5 off the list of person 1.
        db.exec("INSERT INTO encuestas_respuestas (id_usuario, id_pregunta, texto, tiempo, is_test) "
                "VALUES (1, 51, '511', 0, 0)");
    });

    area.post("encuesta/get_lista_encuestas.php", [](const Request& request, Db& db) {
        const QVariant user = request.value("id_usuario");
        QJsonArray list;
        // The person is joined first, as the workplace comes from there: an unknown user gives no
        // rows and so an empty list. NOT EXISTS looks for an answer to any question of the survey,
        // so a single stored answer is enough to hide the whole survey. The "visto" flag comes out
        // as 0 or 1 and does not filter.
        const QList<QVariantMap> encuestas = db.query(
            "SELECT e.id, e.titulo, e.info, e.tipo, e.url, "
            "  EXISTS (SELECT 1 FROM encuestas_vistas v WHERE v.id_encuesta = e.id AND v.id_usuario = p.id) AS visto "
            "FROM encuestas e JOIN personas p ON p.id = ? "
            "JOIN encuestas_lugares l ON l.id_encuesta = e.id AND l.id_lugar = p.id_lugar "
            "WHERE e.abierta = 1 AND NOT EXISTS (SELECT 1 FROM encuestas_respuestas r "
            "  JOIN encuestas_preguntas q ON q.id = r.id_pregunta WHERE q.id_encuesta = e.id AND r.id_usuario = p.id) "
            "ORDER BY e.id",
            {user});
        for (const QVariantMap& e : encuestas) {
            QJsonArray preguntasJson;
            for (const QVariantMap& q :
                 db.query("SELECT id, texto, tipo FROM encuestas_preguntas WHERE id_encuesta = ? ORDER BY id",
                          {e.value("id")})) {
                // The alias id_alternativa matters, because the rows go into the reply as they are
                // and the column names become the JSON keys. A free text question gets an empty
                // array.
                const QJsonArray alternativas = db.rows(
                    "SELECT id AS id_alternativa, texto FROM encuestas_alternativas WHERE id_pregunta = ? ORDER BY id",
                    {q.value("id")});
                preguntasJson.append(QJsonObject{{"id_pregunta", q.value("id").toInt()},
                                                 {"texto_pregunta", q.value("texto").toString()},
                                                 {"tipo", q.value("tipo").toInt()},
                                                 {"alternativas", alternativas}});
            }
            // Only a survey with a page of its own gets a media address. An empty url stays empty,
            // so that it doesn't turn into the bare media prefix.
            const QString url = e.value("url").toString();
            list.append(QJsonObject{{"id", e.value("id").toInt()},
                                    {"titulo", e.value("titulo").toString()},
                                    {"info", e.value("info").toString()},
                                    {"visto", e.value("visto").toInt()},
                                    {"tipo", e.value("tipo").toInt()},
                                    {"url", url.isEmpty() ? QString() : request.mediaUrl(url)},
                                    {"pregunta", preguntasJson}});
        }
        return Reply::Json(QJsonObject{{"status", 1}, {"encuesta", list}});
    });
    area.post("encuesta/post_visto_encuesta.php", [](const Request& request, Db& db) {
        // Selecting from both tables means that an unknown survey or person inserts nothing
        // instead of breaking a foreign key, which OR IGNORE would not cover. OR IGNORE handles
        // the repeated view, so the client may post it each time the survey is opened.
        db.exec("INSERT OR IGNORE INTO encuestas_vistas (id_encuesta, id_usuario) "
                "SELECT e.id, p.id FROM encuestas e, personas p WHERE e.id = ? AND p.id = ?",
                {request.value("id_encuesta"), request.value("id_usuario")});
        return Reply::Text("true");
    });
    area.post("encuesta/post_respuesta_encuesta.php", [](const Request& request, Db& db) {
        // Inserts through a SELECT so that the row exists only if both the person and the question
        // do. The placeholders in the select list come first, hence texto, tiempo and is_test are
        // bound before the two ids.
        const int changed =
            db.exec("INSERT INTO encuestas_respuestas (id_usuario, id_pregunta, texto, tiempo, is_test) "
                    "SELECT p.id, q.id, ?, ?, ? FROM personas p, encuestas_preguntas q WHERE p.id = ? AND q.id = ?",
                    {request.value("texto"), request.number("tiempo").value_or(0),
                     request.number("is_test").value_or(0), request.value("id_usuario"), request.value("id_pregunta")});
        // No row was inserted, so the person or the question is unknown. Unlike the "seen" route,
        // which answers "true" regardless, a lost answer is reported to the client.
        if (changed == 0)
            return Reply::Status(400);
        return Reply::Text("true");
    });
}

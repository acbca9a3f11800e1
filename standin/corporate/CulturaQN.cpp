/*
 * Serves the culture section from two sources: the mail address, its subject and the introductory
 * text are fixed in the handlers, while the values come from a seeded table. Messages from users
 * go the other way, into a table of their own that no handler here reads back. Changing a value's
 * text or colours means changing the seed, and the order of the seed is the order in which clients
 * get the values.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

// Talvora's culture: the culture team's mail, the culture text and values, and the messages colleagues send.
STANDIN_AREA(culturaqn)
{
    // The three colours are NOT NULL, so a value without a text colour holds an empty string,
    // which the answer passes on unchanged.
    area.schema(R"(
        CREATE TABLE cultura_valores (
            id INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            descripcion TEXT NOT NULL,
            color_valor TEXT NOT NULL,
            color_contenido TEXT NOT NULL,
            color_texto TEXT NOT NULL
        );
        CREATE TABLE cultura_mensajes (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL,
            mensaje TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // The colours go by position: boton fills color_valor, contenido fills color_contenido and
        // texto fills color_texto. All are plain strings, so swapping two arguments compiles and
        // merely shows the wrong colours.
        const auto valor = [&db](const char* titulo, const char* descripcion, const char* boton, const char* contenido,
                                 const char* texto) {
            db.exec("INSERT INTO cultura_valores (titulo, descripcion, color_valor, color_contenido, color_texto) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {titulo, descripcion, boton, contenido, texto});
        };
        valor("La vida primero",
              "Ninguna meta justifica un riesgo. Detenemos la tarea cuando algo no está bien y nos cuidamos unos a "
              "otros, en la faena y en la casa.",
              "#A64A17", "#FCEBDD", "#042C33");
        valor("Trabajo en equipo",
              "Compartimos lo que sabemos, pedimos ayuda a tiempo y celebramos juntos cada logro del turno.", "#0B6A75",
              "#E3F1F2", "#042C33");
        // No text colour: the content shows in white.
        valor("Respeto por el entorno",
              "Cuidamos el agua, el aire y a las comunidades vecinas como parte de nuestro trabajo diario.", "#2E7F89",
              "#1F5F67", "");
        valor("Excelencia",
              "Hacemos bien las cosas desde la primera vez y buscamos siempre una forma mejor de hacerlas.", "#064550",
              "#DCEFF0", "#042C33");
    });
    area.get("Cultura/get_cultura_mail.php", [](const Request&, Db&) {
        // The subject holds "&", "#" and an accented letter as plain text. Whoever puts it into a
        // mailto link must percent-encode it, or the subject ends at the "&".
        return Reply::Json(QJsonObject{{"cultura_email", "cultura@talvora.cl"},
                                       {"cultura_asunto", "Cultura Talvora: mi opinión & sugerencias #2027"}});
    });
    area.get("Cultura/get_cultura.php", [](const Request&, Db& db) {
        QJsonArray rows;
        // The column color_valor goes out under the longer key color_valor_cultura, while the
        // other two colours keep their column names.
        for (const QVariantMap& row : db.query("SELECT * FROM cultura_valores ORDER BY id"))
            rows.append(QJsonObject{{"titulo_cultura", row["titulo"].toString()},
                                    {"color_valor_cultura", row["color_valor"].toString()},
                                    {"descripcion_valor", row["descripcion"].toString()},
                                    {"color_contenido", row["color_contenido"].toString()},
                                    {"color_texto", row["color_texto"].toString()}});
        return Reply::Json(QJsonObject{
            {"status", 1},
            {"descripcion",
             "En Talvora creemos que la forma en que hacemos las cosas importa tanto como los resultados. Nuestra "
             "cultura nace de la experiencia de quienes trabajan en la mina y en la planta, y se construye cada día."},
            {"culturas", rows}});
    });
    area.post("Cultura/send_cultura_msg.php", [](const Request& request, Db& db) {
        // Trimming serves the test alone: "   " is refused, but " Hola " is stored below with its
        // spaces. The status here is a boolean, unlike the number 1 that the culture request
        // sends.
        if (!request.has("id_usuario") || request.value("mensaje").trimmed().isEmpty())
            return Reply::Json(QJsonObject{{"status", false}});
        db.exec("INSERT INTO cultura_mensajes (id_usuario, mensaje) VALUES (?, ?)",
                {request.value("id_usuario"), request.value("mensaje")});
        return Reply::Json(QJsonObject{{"status", true}});
    });
}

/*
 * Answers one GET endpoint with a fixed list of frequently asked questions as JSON, grouped by
 * category and built from literals on each call, without reading the request or the database.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// Builds one entry of a category's list. The literals are UTF-8 and hold accented letters, so they
// are converted explicitly. The answer may contain HTML, as the bold text and the link below do,
// so special characters in it have to be written as markup. The colour is left empty here; the
// category carries its own.
QJsonObject Pregunta(const char* pregunta, const char* respuesta)
{
    return {{"pregunta", QString::fromUtf8(pregunta)}, {"respuesta_app", QString::fromUtf8(respuesta)}, {"color", ""}};
}

} // namespace

STANDIN_AREA(preguntas)
{
    // The company's questions, grouped by category; one category has none yet.
    area.get("preguntasYRespuestas/get_preguntas_frecuentes.php", [](const Request&, Db&) {
        // The ids are written by hand and must stay distinct. The last category keeps its
        // "preguntas" key with an empty array, so a client can loop over every category in the
        // same way.
        const QJsonArray faq{
            QJsonObject{{"id", 1},
                        {"categoria", "Turnos y transporte"},
                        {"color", "#0A6673"},
                        {"preguntas",
                         QJsonArray{Pregunta("¿Cómo pido mi asiento para el cambio de turno?",
                                             "Desde el módulo <b>Transporte</b>, hasta el jueves antes del cambio. "
                                             "Recibirá la confirmación en la bandeja de notificaciones."),
                                    Pregunta("¿Qué hago si pierdo el bus?",
                                             "Avise a su supervisor y llame a la central de transporte al "
                                             "55 220 0000. Hay un segundo bus dos horas después.")}}},
            QJsonObject{{"id", 2},
                        {"categoria", "Campamento"},
                        {"color", "#A64A17"},
                        {"preguntas",
                         QJsonArray{Pregunta("¿Puedo cambiar mi habitación?",
                                             "Sí, con una solicitud en Hotelería. Revise el "
                                             "<a href=\"https://www.talvora.cl/campamento/reglamento\">reglamento "
                                             "del campamento</a> antes de pedirlo."),
                                    Pregunta("¿A qué hora abre el casino?",
                                             "De 5:30 a 9:30, de 12:00 a 15:00 y de 19:00 a 23:00.")}}},
            QJsonObject{{"id", 3}, {"categoria", "Beneficios"}, {"color", ""}, {"preguntas", QJsonArray{}}},
        };
        return Reply::Json(QJsonObject{{"descripcion", "Preguntas frecuentes de Talvora"}, {"faq", faq}});
    });
}

/*
 * Serves the wellbeing pages as JSON built from texts in the code, without reading the database.
 * The category list hands out ids; the items route takes such an id as tipo and answers with
 * classes below 2 and with plain links from 2 up. Diversity has two routes of its own, one for the
 * topics and one for the content of a topic. Icon and Link are the shared building blocks, and
 * most links lead to the same page with a different query string that tells them apart.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// The name comes without folder or extension: "clases" gives corporate/bienestar/clases.png.
// Nothing checks that the picture exists, so a mistyped name shows up only when the address is
// fetched.
QString Icon(const Request& request, const char* name)
{
    return request.mediaUrl(QStringLiteral("corporate/bienestar/%1.png").arg(QString::fromUtf8(name)));
}

// The icon is a name for Icon, while url goes into the reply unchanged. That lets a caller pass an
// address from mediaUrl, with a query string added, or one with another scheme such as tel.
QJsonObject Link(const Request& request, const char* titulo, const char* texto, const char* icon, const QString& url)
{
    return QJsonObject{{"titulo", titulo}, {"texto", texto}, {"img_url", Icon(request, icon)}, {"url", url}};
}

// Gives groups and not single links: a group has an empty url, and what can be opened sits in its
// sub_elementos. A class still in preparation keeps the key with an empty array, so the shape is
// the same for every group.
QJsonArray Clases(const Request& request)
{
    // The clase number runs on through the groups, 1 and 2 for yoga and 3 for the training
    // routine, so one number names one class. A new class needs a number not yet used.
    const QString yoga = request.mediaUrl("corporate/bienestar/video.html");
    return QJsonArray{
        QJsonObject{{"titulo", "Yoga para el turno de noche"},
                    {"texto", "Martes y jueves a las 19:00, 40 minutos. Solo necesitas una toalla y ropa cómoda."},
                    {"img_url", Icon(request, "clases")},
                    {"url", ""},
                    {"sub_elementos",
                     QJsonArray{
                         Link(request, "Clase 1: respiración", "Aprende a soltar la tensión de la jornada.", "pausa",
                              yoga + "?clase=1"),
                         Link(request, "Clase 2: espalda sana", "Posturas para quienes pasan horas sentados.", "pausa",
                              yoga + "?clase=2"),
                     }}},
        QJsonObject{{"titulo", "Entrenamiento funcional"},
                    {"texto", "Rutinas cortas para hacer en el campamento, sin máquinas."},
                    {"img_url", Icon(request, "clases")},
                    {"url", ""},
                    {"sub_elementos",
                     QJsonArray{
                         Link(request, "Rutina de 15 minutos", "Fuerza y movilidad para empezar el día.", "pausa",
                              yoga + "?clase=3"),
                     }}},
        QJsonObject{{"titulo", "Cocina saludable en faena"},
                    {"texto", "Próximamente: la clase está en preparación."},
                    {"img_url", Icon(request, "nutricion")},
                    {"url", ""},
                    {"sub_elementos", QJsonArray{}}},
    };
}

// The entries are flat links without sub_elementos, unlike those of Clases, although both are sent
// under the same key. A reader has to tell the two shapes apart by the tipo it asked for.
QJsonArray Links(const Request& request, int tipo)
{
    const QString page = request.mediaUrl("corporate/bienestar/video.html");
    switch (tipo) {
    case 2:
        return QJsonArray{
            Link(request, "Pausa activa de 5 minutos", "Ejercicios de cuello, hombros y muñecas para el turno.",
                 "pausa", page + "?pausa=1"),
            Link(request, "Estiramientos antes de conducir", "Prepara el cuerpo antes de subir al camión.", "pausa",
                 page + "?pausa=2"),
        };
    case 3:
        return QJsonArray{
            Link(request, "Minuta del casino", "Qué se sirve esta semana en el campamento.", "nutricion",
                 page + "?minuta=1"),
            Link(request, "Hidratación en altura", "Cuánta agua tomar a 3.000 metros y por qué.", "documento",
                 page + "?agua=1"),
        };
    // Category 4 has no case of its own and is answered here, together with every other number
    // that is not 2 or 3. An unknown tipo such as 9 thus gets these links and not an empty list.
    default:
        return QJsonArray{
            Link(request, "Línea de apoyo psicológico", "Atención gratuita y confidencial, las 24 horas.", "mente",
                 "tel:+56800200300"),
            Link(request, "Dormir bien en turnos", "Consejos para descansar en el campamento.", "documento",
                 page + "?sueno=1"),
            Link(request, "Talleres para la familia", "Actividades para compartir en los días libres.", "familia",
                 page + "?familia=1"),
        };
    }
}

// The topics are numbered from 0 in the order shown. The video at the top is a single object with
// a picture and an address, not a list.
QJsonObject Diversidad(const Request& request)
{
    // The text field of a topic carries a colour and no words, which is why the parameter is
    // called color while the key is texto.
    const auto item = [&](int id, const char* titulo, const char* color, const char* icon) {
        return QJsonObject{{"id", id}, {"titulo", titulo}, {"texto", color}, {"img_url", Icon(request, icon)}};
    };
    return QJsonObject{
        {"top_video",
         QJsonObject{{"thumb", request.mediaUrl("corporate/bienestar/portada.png")},
                     {"video_url", request.mediaUrl("corporate/bienestar/video.html")}}},
        {"bienestar",
         QJsonArray{
             item(0, "Diversidad e inclusión", "#07434C", "diversidad"),
             item(1, "Equidad de género", "#FCEBDD", "genero"),
             item(2, "Inclusión laboral", "#DCF0F2", "accesibilidad"),
             item(3, "Pueblos originarios", "#DDF2E3", "pueblos"),
         }},
    };
}

// tipo does not choose between texts: the same two groups come back for any number, and only the
// query strings differ. For tipo 2 the guide ends in ?guia=2 and the course in ?curso=2. No range
// is checked, so an unknown topic gets a full reply as well.
QJsonObject Contenido(const Request& request, int tipo)
{
    const QString page = request.mediaUrl("corporate/bienestar/video.html");
    // Converted to text once, since adding an int directly to a QString would not append its
    // digits.
    const QString topic = QString::number(tipo);
    return QJsonObject{
        {"diversidad_inclusion",
         QJsonArray{
             QJsonObject{
                 {"titulo", "Aprende"},
                 {"texto", ""},
                 {"sub_elementos",
                  QJsonArray{
                      Link(request, "Guía de lenguaje inclusivo", "Cómo hablar y escribir sin dejar a nadie fuera.",
                           "documento", page + "?guia=" + topic),
                      Link(request, "Curso e-learning", "Una hora, con certificado de la Gerencia de Personas.",
                           "clases", page + "?curso=" + topic),
                  }}},
             QJsonObject{{"titulo", "Participa"},
                         {"texto", ""},
                         {"sub_elementos",
                          QJsonArray{
                              Link(request, "Comité de diversidad", "Súmate: nos reunimos el primer lunes de cada mes.",
                                   "familia", page + "?comite=" + topic),
                              Link(request, "Canal de denuncias", "Reporta de forma anónima cualquier discriminación.",
                                   "enlace", page + "?denuncia=" + topic),
                          }}},
         }}};
}

} // namespace

// The wellbeing programme: categories, classes, links, diversity topics and their content.
STANDIN_AREA(bienestar)
{
    area.get("bienestar/get_bienestar_categorias.php", [](const Request& request, Db&) {
        // The ids are not consecutive, as 1 is left out, so they must be read from the reply and
        // not derived from the position. They are also what the items route branches on, so
        // changing one here means changing the choice there and in Links.
        const auto categoria = [&](int id, const char* titulo, const char* icon) {
            return QJsonObject{{"id", id}, {"titulo", titulo}, {"icono_url", Icon(request, icon)}};
        };
        return Reply::Json(QJsonObject{
            {"titulo", "Cuidarnos es parte del trabajo"},
            {"intro",
             "En Bienestar ZELTA encuentras clases, consejos y apoyo para ti y tu familia, dentro y "
             "fuera del turno."},
            {"bienestar",
             QJsonArray{
                 categoria(0, "Clases online", "clases"),
                 categoria(2, "Pausas activas", "pausa"),
                 categoria(3, "Alimentación", "nutricion"),
                 categoria(4, "Salud mental", "mente"),
                 categoria(5, "Diversidad e inclusión", "diversidad"),
             }},
        });
    });
    area.get("bienestar/get_bienestar_items.php", [](const Request& request, Db&) {
        // A tipo that is not a number becomes 0 and gets the classes, as do 1 and negative
        // numbers. A tipo of 5, the diversity category, would reach the default links; its topics
        // come from the route below.
        const int tipo = request.value("tipo").toInt();
        return Reply::Json(QJsonObject{{"bienestar", tipo < 2 ? Clases(request) : Links(request, tipo)}});
    });
    area.get("bienestar/get_bienestar_diversidad_items.php",
             [](const Request& request, Db&) { return Reply::Json(Diversidad(request)); });
    area.get("bienestar/get_bienestar_diversidad_content.php", [](const Request& request, Db&) {
        return Reply::Json(Contenido(request, request.value("tipo").toInt()));
    });
}

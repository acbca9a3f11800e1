/*
 * Answers the screens of the ZOR programme with fixed content built in code; the one database read
 * is for a contact's photo. The start reply holds the tiles and the help desk, the forms reply
 * holds the links to the form page, and the questions come in two steps: a list of categories with
 * ids, then the answers for the id sent back as tipo. The ids in those last two handlers must
 * therefore be kept in step. Pictures and pages are given as paths and turned into addresses by
 * the request's mediaUrl.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

STANDIN_AREA(zor)
{
    // The programme's start: four tiles in the order the app gives them meaning (forms, questions, dashboard,
    // news), the news tile without icon, and the help desk, one card without photo.
    area.get("zor/get_zor_start.php", [](const Request& request, Db& db) {
        // Builds one tile. An empty url or icono must stay an empty string: passed through
        // mediaUrl it could look like a real address to the app. Both are tested by their first
        // character, so a caller passes "" for none and never a null pointer.
        const auto tile = [&](const char* titulo, const char* url, const char* icono, const char* fondo,
                              const char* letra) {
            return QJsonObject{{"titulo", QString::fromUtf8(titulo)},
                               {"url", *url ? request.mediaUrl(QString::fromUtf8(url)) : QString()},
                               {"img_icono", *icono ? request.mediaUrl(QString::fromUtf8(icono)) : QString()},
                               {"color_fondo", fondo},
                               {"color_letra", letra}};
        };
        // Because position carries the meaning, a new tile cannot be put between these or the
        // order changed. The dashboard is the one tile with a page of its own; the forms and
        // questions have their own handlers below, and the programme's news are the rows of tipo 2
        // in Noticias.cpp.
        const QJsonArray categorias{
            tile("Formularios", "", "news/zor-formularios.png", "#0A6673", "#FFFFFF"),
            tile("Preguntas frecuentes", "", "news/zor-preguntas.png", "#F2AC74", "#10262A"),
            tile("Tablero de gestión", "news/tablero.html", "news/zor-tablero.png", "#07434C", "#FFFFFF"),
            tile("Noticias ZOR", "", "", "#00BDD3", "#042C33"),
        };
        // The first card borrows the photo of the lowest id in personas that has one, so the
        // picture follows the people seed and not the name on the card. The cards also differ in
        // how the phone is written, with spaces and without, so the app meets both forms.
        const QJsonArray mesa{
            QJsonObject{
                {"trabajador", "Carolina Fuentes"},
                {"cargo", "Coordinadora del programa ZOR"},
                {"correo", "zor@talvora.cl"},
                {"telefono", "55 220 4410"},
                {"img_perfil",
                 request.mediaUrl(
                     db.scalar("SELECT foto FROM personas WHERE foto IS NOT NULL ORDER BY id LIMIT 1").toString())}},
            QJsonObject{{"trabajador", "Mesa de ayuda ZOR"},
                        {"cargo", "Turno A y turno B"},
                        {"correo", "mesa.zor@talvora.cl"},
                        {"telefono", "552204411"},
                        {"img_perfil", ""}},
        };
        // The arrays sit inside bienvenida next to the welcome texts, not at the top level of the
        // reply.
        return Reply::Json(
            QJsonObject{{"bienvenida",
                         QJsonObject{{"titulo_app", "Programa ZOR"},
                                     {"mensaje_app",
                                      "Zona de Observación de Riesgos: observa, reporta y sigue el cierre de "
                                      "cada riesgo que encuentres en la faena. Aquí están los formularios, las "
                                      "respuestas a tus dudas y el tablero del programa."},
                                     {"categorias", categorias},
                                     {"mesa_ayuda", mesa}}}});
    });

    // The outer formularios is an object with the texts and the video, and the list itself is a
    // second formularios inside it; both levels are needed. The three forms open the same page,
    // and the last has no picture, sent as an empty string.
    area.get("zor/get_zor_formularios.php", [](const Request& request, Db&) {
        const QJsonArray formularios{
            QJsonObject{{"titulo", "Reporte de observación"},
                        {"img_url", request.mediaUrl("news/zor-formularios.png")},
                        {"url", request.mediaUrl("news/formulario.html")}},
            QJsonObject{{"titulo", "Cierre de un riesgo"},
                        {"img_url", request.mediaUrl("news/zor-tablero.png")},
                        {"url", request.mediaUrl("news/formulario.html")}},
            QJsonObject{{"titulo", "Sugerencia al programa"},
                        {"img_url", ""},
                        {"url", request.mediaUrl("news/formulario.html")}},
        };
        return Reply::Json(QJsonObject{
            {"formularios",
             QJsonObject{{"texto_up", "Cada observación cuenta. Mira el video para saber cómo reportar un riesgo."},
                         {"texto_down",
                          "Elige el formulario que corresponda. Tu reporte llega al supervisor del "
                          "área en el mismo turno."},
                         {"img_video", request.mediaUrl("news/zor-video.png")},
                         {"video_url", request.mediaUrl("news/video.html?v=rajo")},
                         {"formularios", formularios}}}});
    });

    // Question categories: ids that are not their places, one a page, one without colours.
    area.get("zor/get_zor_faqs.php", [](const Request& request, Db&) {
        // The ids come in the order 7, 9, 2, 11. Category 2 has isHTML true and a page address, so
        // its content is that page; the others have an empty url and get their questions from
        // get_zor_faqs_by_id.php. The last has empty colours, so the app has to fall back on its
        // own.
        const QJsonArray categorias{
            QJsonObject{{"titulo", "Reportes"},
                        {"id", 7},
                        {"isHTML", false},
                        {"url", ""},
                        {"color_fondo", "#0A6673"},
                        {"color_letra", "#FFFFFF"}},
            QJsonObject{{"titulo", "Equipos de protección"},
                        {"id", 9},
                        {"isHTML", false},
                        {"url", ""},
                        {"color_fondo", "#FCEBDD"},
                        {"color_letra", "#A64A17"}},
            QJsonObject{{"titulo", "Los pasos de ZOR"},
                        {"id", 2},
                        {"isHTML", true},
                        {"url", request.mediaUrl("news/zor-pasos.html")},
                        {"color_fondo", "#07434C"},
                        {"color_letra", "#FFFFFF"}},
            QJsonObject{{"titulo", "Otras dudas"},
                        {"id", 11},
                        {"isHTML", false},
                        {"url", ""},
                        {"color_fondo", ""},
                        {"color_letra", ""}},
        };
        return Reply::Json(QJsonObject{{"categorias", categorias}});
    });

    // The questions of one category, chosen by the id that get_zor_faqs.php gave out. A new
    // category there that is not a page needs a branch here as well.
    area.get("zor/get_zor_faqs_by_id.php", [](const Request& request, Db&) {
        // Builds one question. Left out, the picture becomes an empty string and both sizes 0; a
        // caller that gives a picture should give width and height with it, as the helmet question
        // does with 485 and 300.
        const auto faq = [](const char* titulo, const QString& respuesta, const QString& img = {}, int w = 0,
                            int h = 0) {
            return QJsonObject{{"titulo", QString::fromUtf8(titulo)},
                               {"respuesta", respuesta},
                               {"img", img},
                               {"resol_ancho", w},
                               {"resol_alto", h}};
        };
        // Compared as text, so it has to be written exactly like the id: "7" matches, "07" does
        // not.
        const QString tipo = request.value("tipo");
        QJsonArray faqs;
        if (tipo == u"7") {
            // The answers may hold HTML links, as the second one here does, with the quotes
            // escaped for C++.
            faqs = {faq("¿Qué se reporta en ZOR?",
                        u"Toda condición o conducta que pueda causar un accidente: derrames, equipos sin guarda, "
                        "trabajos sin permiso."_qs),
                    faq("¿Quién ve mi reporte?",
                        u"El supervisor del área y el equipo ZOR. Más detalles en "
                        "<a href=\"https://www.talvora.cl/zor/privacidad\">la política del programa</a>."_qs)};
        } else if (tipo == u"9") {
            faqs = {faq("¿Cómo reviso mi casco?", u"Busque grietas y revise la fecha de fabricación en el interior."_qs,
                        request.mediaUrl("news/zor-epp.png"), 485, 300),
                    faq("¿Dónde pido un repuesto?", u"En el módulo EPP, con la talla y el motivo del cambio."_qs)};
        } else if (tipo == u"11") {
            faqs = {faq("¿Puedo reportar sin mi nombre?", u"Sí: el formulario permite dejar el nombre en blanco."_qs)};
        }
        // An id without a branch, such as 2, ends up here with an empty faqs array and not with an
        // error.
        return Reply::Json(QJsonObject{{"faqs", faqs}});
    });
}

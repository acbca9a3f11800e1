/*
 * One GET route answers five topics about the company, chosen by the number in id_data. Each topic
 * has its own function that returns a complete JSON object, and the objects share no common shape,
 * so the reader must know which number it asked for. Two of the functions need the request,
 * because they turn picture paths into addresses. The database is not consulted, and a number
 * without a topic gets plain text instead of JSON.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// The figures sit inside running text, with a point between thousands as written in Chile, so a
// reader cannot take them as numbers.
QJsonObject Ubicacion()
{
    return QJsonObject{
        {"ubicacion_titulo", "Faena Cerro Alto, Región de Antofagasta"},
        {"ubicacion_info",
         "Nuestra faena está a 3.100 metros sobre el nivel del mar, 170 km al noreste de Antofagasta. El "
         "concentrado viaja por camino hasta el puerto de Mejillones, desde donde se embarca a nuestros "
         "clientes. En el campamento viven durante cada turno cerca de 2.400 trabajadores propios y de "
         "empresas colaboradoras."},
    };
}

// The three pictures and their headings are matched by the end of the key: img_cultura belongs to
// titulo_cultura, and likewise for excelencia and cobre. Adding a fourth means adding both keys.
// The vision and mission are texts of their own here, separate from those in the strategy reply,
// so editing one does not change the other.
QJsonObject Quienes(const Request& request)
{
    return QJsonObject{
        {"quienes_intro", "Somos Talvora, una minera de cobre con más de 30 años en el norte de Chile."},
        {"quienes_info",
         "Extraemos y procesamos mineral de cobre y molibdeno en una operación a rajo abierto, con una planta "
         "concentradora y una planta de agua desalada que abastece a la faena."},
        {"quienes_vision", "Ser la minera más segura y confiable del país, reconocida por su gente y sus vecinos."},
        {"quienes_mision",
         "Producir cobre de manera segura, eficiente y responsable con el medio ambiente, creando valor para "
         "nuestros trabajadores, las comunidades y los accionistas."},
        {"img_cultura", request.mediaUrl("corporate/nosotros/cultura.png")},
        {"img_excelencia", request.mediaUrl("corporate/nosotros/excelencia.png")},
        {"img_cobre", request.mediaUrl("corporate/nosotros/cobre.png")},
        {"titulo_cultura", "Cultura"},
        {"titulo_excelencia", "Excelencia"},
        {"titulo_cobre", "Cobre"},
    };
}

// The heading is a month name; the year is given once by the entry that holds the milestone.
QJsonObject Hito(const char* fecha, const char* texto)
{
    return QJsonObject{{"hito_titulo", fecha}, {"hito_info", texto}};
}

// Years are written from oldest to newest and sent in that order, as nothing sorts them
// afterwards. The year is a text and not a number, and hitos is an array even when a year has a
// single milestone, so 1992 and 1998 can be read in the same way.
QJsonObject Historia()
{
    return QJsonObject{
        {"historia_anio",
         QJsonArray{
             QJsonObject{{"anio", "1992"},
                         {"hitos",
                          QJsonArray{
                              Hito("Marzo", "Se descubre el yacimiento Cerro Alto durante una campaña de sondajes."),
                          }}},
             QJsonObject{{"anio", "1998"},
                         {"hitos",
                          QJsonArray{
                              Hito("Enero", "Comienza la construcción de la planta concentradora."),
                              Hito("Noviembre", "Primer embarque de concentrado desde Mejillones."),
                          }}},
             QJsonObject{{"anio", "2009"},
                         {"hitos",
                          QJsonArray{
                              Hito("Junio",
                                   "Entra en operación la planta desaladora: la faena deja de usar agua de acuíferos."),
                          }}},
             QJsonObject{{"anio", "2018"},
                         {"hitos",
                          QJsonArray{
                              Hito("Agosto", "Se inaugura el nuevo campamento con 1.800 habitaciones individuales."),
                              Hito("Diciembre", "Récord de producción: 310 mil toneladas de cobre fino."),
                          }}},
             QJsonObject{{"anio", "2024"},
                         {"hitos",
                          QJsonArray{
                              Hito("Abril", "Los camiones de extracción pasan a operar con energía 100 % renovable."),
                          }}},
         }}};
}

// The info texts carry rich text tags, and their colour tag holds a mark where the colour would
// stand. Nothing here replaces that mark; the colour itself travels beside the text in color. The
// owners are separate keys and not a list, so another owner would need a new key and a new count
// in the introduction. The shares are part of the texts and add up as 55 + 30 + 15 = 100, which
// has to be kept by hand.
QJsonObject Propiedad()
{
    return QJsonObject{
        {"propiedad_info", "La propiedad de Talvora se reparte entre tres accionistas:"},
        {"varn_info",
         QJsonObject{{"info",
                      "<color=*c*><b>VARN Holding</b></color> tiene el 55 % de la compañía. "
                      "<color=*c*>Más información</color> en <link=\"https://varn.example.com/\">su sitio</link>."},
                     {"color", "#A64A17"}}},
        {"oltessa_mm",
         QJsonObject{{"info", "<color=*c*><b>Oltessa Minerales y Metales</b></color> tiene el 30 %."},
                     {"color", "#0A6673"}}},
        {"oltessa_corp",
         QJsonObject{{"info",
                      "<color=*c*><b>Oltessa Corporación</b></color> tiene el 15 %. Lee su "
                      "<link=\"https://oltessa.example.com/memoria\">memoria anual</link>."},
                     {"color", "#1A5199"}}},
    };
}

// persona is used only to build the picture name, so 16 gives "16.png". The name of the person in
// charge is passed as text and is not looked up, so the two must be changed together. The colour
// is the same for every member.
QJsonObject Miembro(int id, const char* nombre, const char* boton, const char* encargado, int persona, const char* info)
{
    return QJsonObject{{"id", id},
                       {"nombre", nombre},
                       {"nombre_boton", boton},
                       {"color_hex", "#07434C"},
                       {"encargado", encargado},
                       {"img", QStringLiteral("%1.png").arg(persona)},
                       {"info", info}};
}

// The picture address is split in two: equipo_url_icon is the address of the personas folder and
// img is the file name inside it, so joining them for the first member ends in personas/3.png. The
// slash at the end of the folder is needed for that joining.
QJsonObject Equipo(const Request& request)
{
    return QJsonObject{
        {"equipo_url_icon", request.mediaUrl("personas/")},
        {"equipo_list",
         QJsonArray{
             Miembro(0, "Gerencia General", "Gerente general", "Claudia Rivas Ortega", 3,
                     "Lidera la compañía y responde ante el directorio por la seguridad, la producción y los "
                     "resultados. Ingeniera civil de minas, lleva 20 años en Talvora."),
             Miembro(1, "Gerencia de Operaciones", "Operaciones", "Marcelo Fuentes Araya", 16,
                     "A cargo de la mina, la planta concentradora y el mantenimiento."),
             Miembro(2, "Gerencia de Personas", "Personas", "Paula Contreras Díaz", 8,
                     "Cuida el bienestar, la formación y la seguridad laboral de quienes trabajan en la faena."),
             Miembro(3, "Gerencia de Sustentabilidad", "Sustentabilidad", "Rodrigo Pizarro Vega", 12,
                     "Se ocupa del agua, la energía, los permisos ambientales y la relación con las comunidades."),
         }},
    };
}

} // namespace

// About the company: each topic is answered by its id.
STANDIN_AREA(nosotros)
{
    area.get("nosotros/get_nosotros_data.php", [](const Request& request, Db&) {
        // Text that is not a number becomes 0 and is answered with the location, not with the
        // error. The case numbers are the contract with the caller, so a new topic should take the
        // next free number and leave the others as they are.
        switch (request.value("id_data").toInt()) {
        case 0:
            return Reply::Json(Ubicacion());
        case 1:
            return Reply::Json(Quienes(request));
        case 2:
            return Reply::Json(Historia());
        case 3:
            return Reply::Json(Propiedad());
        case 4:
            return Reply::Json(Equipo(request));
        // This reply is the bare word error and not a JSON object, so a reader has to check for it
        // before parsing. An id_data of 5 ends up here.
        default:
            return Reply::Text("error");
        }
    });
}

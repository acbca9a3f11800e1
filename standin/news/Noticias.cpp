/*
 * Serves company news from SQL tables: a paged list, the detail of one item and the mark that a
 * colleague has read it. The seed writes two constant arrays into one table, tipo 1 for the
 * general news and tipo 2 for the ZOR programme; within each kind ids fall as dates get older, so
 * paging by id is paging by date. The list reads noticias_vistos for its visto flag, while the
 * read mark adds to it and recounts the home badge through the view noticias_sin_ver. The rows of
 * personas must be in place before the seed, which selects from them.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

using namespace StandIn;

namespace {

// One general news item as written in the array below. Fields from cuerpo2 on have defaults, so a
// row can stop after texto; to reach autor, a row must spell out the empty strings before it.
struct Demo {
    const char* titulo;
    // Sent to the app as formato_app. The seed looks at it too: a row with 5 gets video-rajo.html
    // as its url_video, and other values leave that column empty.
    int formato;
    // A bare name without folder or extension: the queries put the media base before it and '.png'
    // after it, so "ruta" becomes news/ruta.png under the media address. The names in cuerpo2,
    // cuerpo3 and full are built the same way, but there an empty string stays empty.
    const char* imagen;
    const char* texto;
    const char* cuerpo2 = "";
    const char* cuerpo3 = "";
    const char* full = "";
    // Either a full address starting with http, which the detail passes on unchanged, or a path
    // below the media root, such as comun/reglamento-interno.html, which gets the root put before
    // it.
    const char* urlFull = "";
    // An id in personas; 0 means no author and is stored as NULL, because a 0 would refer to a
    // person that the foreign key has to find.
    int autor = 0;
};

// Newest first; the first four are new to everyone, the rest have been read.
const Demo noticias[] = {
    {"Rajo Norte cumple un año sin accidentes en ruta", 1, "ruta",
     "<b>365 días sin accidentes</b> en los caminos de <span>Rajo Norte</span>. El logro es de los 420 operadores "
     "de camiones y de sus supervisores, que revisan cada ruta al inicio del turno.<br><br>"
     "<font color=\"#A64A17\">Gracias a todos por cuidarse y cuidar a los demás.</font><br><br>"
     "Revise el informe completo en <a href=\"https://www.talvora.cl/seguridad/fontana-rajo-norte\">el sitio de "
     "Talvora</a>."},
    {"Comienza la fase 4 del rajo: conozca los nuevos accesos", 2, "fase4",
     "Desde el lunes los buses y camionetas entran por el <b>acceso oriente</b>. El acceso poniente queda solo para "
     "equipos de extracción.<br><br>Los horarios de los buses de cambio de turno no cambian.",
     "ruta", "campamento", "", "", 12},
    {"El campamento ya funciona con energía solar", 3, "solar", "", "", "", "solar"},
    {"Video: un turno en Rajo Norte", 5, "noche",
     "Acompañamos a la cuadrilla B durante un turno de noche: desde la charla de seguridad hasta la última carga."},
    {"Nuevos buses para el cambio de turno", 4, "bus",
     "Llegaron <b>doce buses nuevos</b> con cinturones de tres puntas y cargadores en cada asiento. Empiezan a "
     "circular esta semana en la ruta a Calama.",
     "bus", "turno"},
    {"Cuidemos el agua en la faena", 4, "agua",
     "La planta recupera hoy el 78 % del agua que usa. Reporte cualquier fuga a su supervisor o en el módulo de "
     "Seguridad.",
     "", "agua"},
    {"Conozca el nuevo reglamento interno", 3, "casco", "", "", "", "casco", "comun/reglamento-interno.html"},
    {"Semana de la seguridad: charlas en cada turno", 1, "casco",
     "Durante la semana habrá charlas de diez minutos al inicio de cada turno.<br><br>"
     "<span>No se pierda</span> el video de la brigada en "
     "<a href=\"{*id_modulo*:12,*id_item*:*7*}\">Velunda TV</a>."},
    {"Brigada de emergencia gana competencia regional", 2, "noche",
     "La brigada de Talvora obtuvo el primer lugar en rescate vehicular entre once equipos de la región.", "ruta", "",
     "", "", 7},
    {"Nueva ruta de buses desde Antofagasta", 1, "bus",
     "Desde el próximo mes habrá un bus directo desde Antofagasta los días de cambio de turno, a las 19:30."},
    {"Jornada de puertas abiertas para las familias", 4, "campamento",
     "Las familias de los trabajadores podrán visitar el campamento y el mirador del rajo el sábado 20.", "turno",
     "ruta"},
    {"Reconocimiento a la cuadrilla del mes", 2, "turno",
     "La cuadrilla C terminó la mantención del chancador dos días antes de lo previsto y sin incidentes.", "", "", "",
     "", 21},
    {"Operación invierno: cómo preparamos los caminos", 1, "noche",
     "Con la llegada del invierno altiplánico se refuerzan las cuadrillas de despeje y se revisan los neumáticos."},
    {"Campaña de vacunación en el policlínico", 1, "casco",
     "El policlínico del campamento vacuna contra la influenza de lunes a viernes, de 8:00 a 18:00."},
    {"Récord de producción en la planta concentradora", 3, "fase4", "", "", "", "fase4",
     "https://www.talvora.cl/resultados"},
    {"Taller de manejo defensivo para conductores", 4, "ruta",
     "Los cupos del taller de manejo defensivo se inscriben con su supervisor.", "ruta", ""},
    {"El casino estrena menú saludable", 1, "campamento",
     "El casino suma un menú con menos sal y más verduras, preparado con la nutricionista del policlínico."},
    {"Voluntariado: reforestación en Calama", 4, "solar",
     "Más de sesenta voluntarios plantaron 400 algarrobos en el parque de Calama.", "solar", "agua"},
    {"Conozca a los nuevos supervisores de turno", 2, "turno",
     "Cinco supervisores se suman a los turnos A y B después de su formación en la escuela de Talvora.", "", "", "", "",
     30},
    {"Inauguramos el nuevo gimnasio del campamento", 4, "campamento",
     "El gimnasio abre las 24 horas y tiene sala de máquinas, baño de vapor y una sala para clases.", "campamento",
     "turno"},
};

// The news of the ZOR programme.
const char* const zor[] = {
    "ZOR: inscripciones abiertas para la segunda etapa",
    "Los líderes ZOR presentan sus proyectos",
    "Cómo proponer una mejora en su área",
    "ZOR premia la idea del mes",
    "Nuevo tablero de indicadores del programa",
    "Taller de resolución de problemas",
    "Así funciona la mesa de ayuda ZOR",
    "Tres mejoras que ya se aplican en la planta",
    "Encuentro anual del programa ZOR",
    "El programa ZOR cumple dos años",
};

} // namespace

STANDIN_AREA(news)
{
    // Optional texts are '' and not NULL, and the CASE expressions in the handlers test for
    // exactly that; id_autor is the one column where NULL means none. The two-column key of
    // noticias_vistos allows one mark per item and colleague, which lets a repeated read be
    // ignored. The view counts tipo 1 alone, so ZOR news never adds to the badge, and a colleague
    // with nothing unseen has no row in it rather than a row with 0.
    area.schema(R"(
        CREATE TABLE noticias (
            id INTEGER PRIMARY KEY,
            tipo INTEGER NOT NULL,
            titulo TEXT NOT NULL,
            formato_app INTEGER NOT NULL,
            fecha TEXT NOT NULL,
            imagen TEXT NOT NULL,
            texto TEXT NOT NULL,
            url_video TEXT NOT NULL DEFAULT '',
            imagen_cuerpo_2 TEXT NOT NULL DEFAULT '',
            imagen_cuerpo_3 TEXT NOT NULL DEFAULT '',
            imagen_cuerpo_full TEXT NOT NULL DEFAULT '',
            url_full TEXT NOT NULL DEFAULT '',
            id_autor INTEGER REFERENCES personas(id)
        );
        CREATE TABLE noticias_vistos (
            id_noticia INTEGER NOT NULL REFERENCES noticias(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_noticia, id_usuario)
        );
        -- The unseen news of each colleague, which the home screen shows as the news button's badge.
        CREATE VIEW noticias_sin_ver AS
            SELECT p.id AS id_usuario, COUNT(n.id) AS total
            FROM personas p JOIN noticias n ON n.tipo = 1
            LEFT JOIN noticias_vistos v ON v.id_noticia = n.id AND v.id_usuario = p.id
            WHERE v.id_noticia IS NULL GROUP BY p.id;
    )");
    area.seed([](Db& db) {
        // The general news takes ids 148, 145, 142 and so on down to 91 for the twentieth row. The
        // ZOR news starts at 60, so about nineteen more rows could be added here before the two
        // ranges meet at the primary key.
        int id = 148;
        // Days before today. Dates are worked out when the seed runs, so the newest item is dated
        // that day and the twentieth 38 days earlier.
        int age = 0;
        int shown = 0;
        for (const Demo& n : noticias) {
            db.exec("INSERT INTO noticias (id, tipo, titulo, formato_app, fecha, imagen, texto, url_video, "
                    "imagen_cuerpo_2, imagen_cuerpo_3, imagen_cuerpo_full, url_full, id_autor) "
                    "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {id, n.titulo, n.formato, Clock::Today().addDays(-age).toString(u"yyyy-MM-dd"), n.imagen, n.texto,
                     n.formato == 5 ? "video-rajo.html" : "", n.cuerpo2, n.cuerpo3, n.full, n.urlFull,
                     n.autor ? QVariant(n.autor) : QVariant()});
            // The counter is compared before it grows: rows 0 to 3 (ids 148, 145, 142 and 139)
            // stay unseen, and from id 136 on each item is marked as read for everyone in
            // personas. A fresh database therefore gives each colleague a badge count of 4.
            if (shown++ >= 4)
                db.exec("INSERT INTO noticias_vistos (id_noticia, id_usuario) SELECT ?, id FROM personas", {id});
            // The gaps keep ids from being consecutive, so a client has to page with the last id
            // it received and cannot compute the next one.
            id -= 3;
            age += 2;
        }
        // Ids 60 down to 51 for the ten titles, dated 1, 4, 7 and up to 28 days back. None of
        // these gets a read mark, and the image columns left out of the insert fall back to ''.
        id = 60;
        age = 1;
        for (const char* titulo : zor) {
            db.exec("INSERT INTO noticias (id, tipo, titulo, formato_app, fecha, imagen, texto) "
                    "VALUES (?, 2, ?, 1, ?, 'turno', ?)",
                    {id--, titulo, Clock::Today().addDays(-age).toString(u"yyyy-MM-dd"),
                     "Más información con su líder ZOR o en la mesa de ayuda del programa."});
            age += 3;
        }
    });

    // A page of news of one kind, newest first, below the id `uid` (0: from the newest).
    area.post("noticia/get_lista_noticias_v2.php", [](const Request& request, Db& db) {
        // Has to be bound as a number: the query tests it with ? = 0, where no column is involved
        // to convert a text '0', so a text would not match and the first page would come out
        // wrong.
        const qint64 uid = request.number("uid").value_or(0);
        // The inner query picks, sorts and limits the rows before the outer one gathers them,
        // since the outer one yields a single row that LIMIT could not cut. The user's id sits in
        // the join condition and not in WHERE, so unread items stay in the list with visto false.
        // With the default limit of 8, uid 0 gives ids 148 to 127, uid 127 gives 124 to 103, uid
        // 103 gives the last four, and uid 91 gives an empty array.
        const QByteArray page =
            db.json("WITH m(base) AS (SELECT ?) "
                    "SELECT json_object('Noticias', json_group_array(json(item))) FROM ("
                    "  SELECT json_object('id', n.id, 'titulo', n.titulo, 'formato_app', n.formato_app, 'tipo', n.tipo,"
                    "    'imagenes', json_object("
                    "      'imagen_cuerpo_1', '',"
                    "      'imagen_cuerpo_2', CASE n.imagen_cuerpo_2 WHEN '' THEN '' ELSE m.base || n.imagen_cuerpo_2 "
                    "|| '.png' END,"
                    "      'imagen_cuerpo_3', CASE n.imagen_cuerpo_3 WHEN '' THEN '' ELSE m.base || n.imagen_cuerpo_3 "
                    "|| '.png' END,"
                    "      'imagen_cuerpo_full', CASE n.imagen_cuerpo_full WHEN '' THEN '' ELSE m.base || "
                    "n.imagen_cuerpo_full || '.png' END),"
                    "    'visto', json(CASE WHEN v.id_noticia IS NULL THEN 'false' ELSE 'true' END),"
                    "    'fecha', n.fecha, 'imagen', m.base || n.imagen || '.png') AS item"
                    "  FROM noticias n CROSS JOIN m"
                    "  LEFT JOIN noticias_vistos v ON v.id_noticia = n.id AND v.id_usuario = ?"
                    "  WHERE n.tipo = ? AND (? = 0 OR n.id < ?)"
                    "  ORDER BY n.id DESC LIMIT ?)",
                    {request.mediaUrl("news/"), request.value("id_usuario"), request.value("tipo"), uid, uid,
                     request.number("limite").value_or(8)});
        // Past the last item the service answers in words.
        if (uid > 0 && page.contains("[]"))
            return Reply::Text("false");
        // A first page without items also ends here, as an object with an empty Noticias array;
        // the plain word false is kept for a uid above 0.
        return Reply::JsonText(page);
    });

    // The body and pictures of one item, looked up by id alone, so it works for both kinds of
    // news. Two bases are bound: the news folder for pictures and the video page, and the media
    // root for url_full and the author's photo. The author comes through a left join, so an item
    // without one still has its usuario object, with empty strings in it.
    area.post("noticia/get_noticia_con_id_app.php", [](const Request& request, Db& db) {
        const QByteArray detalle =
            db.json("WITH m(base, media) AS (SELECT ?, ?) "
                    "SELECT json_object('Noticia', json_object('texto_noticia', n.texto,"
                    "  'url_video', CASE n.url_video WHEN '' THEN '' ELSE m.base || n.url_video END,"
                    "  'imagen', json_object("
                    "    'imagen_cuerpo_2', CASE n.imagen_cuerpo_2 WHEN '' THEN '' ELSE m.base || n.imagen_cuerpo_2 || "
                    "'.png' END,"
                    "    'imagen_cuerpo_3', CASE n.imagen_cuerpo_3 WHEN '' THEN '' ELSE m.base || n.imagen_cuerpo_3 || "
                    "'.png' END,"
                    "    'imagen_cuerpo_full', CASE n.imagen_cuerpo_full WHEN '' THEN '' ELSE m.base || "
                    "n.imagen_cuerpo_full || '.png' END,"
                    "    'url_full', CASE WHEN n.url_full LIKE 'http%' OR n.url_full = '' THEN n.url_full"
                    "                ELSE m.media || n.url_full END),"
                    "  'usuario', json_object('nombre', COALESCE(p.primer_nombre, ''), 'apellido', "
                    "COALESCE(p.apellido_paterno, ''),"
                    "    'car', COALESCE(p.cargo, ''), 'url_img', CASE WHEN p.foto IS NULL THEN '' ELSE m.media || "
                    "p.foto END)))"
                    "FROM noticias n CROSS JOIN m LEFT JOIN personas_detalle p ON p.id = n.id_autor WHERE n.id = ?",
                    {request.mediaUrl("news/"), request.mediaUrl(""), request.value("id")});
        // There is no aggregate in this query, so an unknown id yields no row at all, and the
        // answer is the word false instead of an object.
        if (detalle.isEmpty())
            return Reply::Text("false");
        return Reply::JsonText(detalle);
    });

    // Records that a colleague has read an item and brings the stored badge up to date. It answers
    // true whether or not something was written, so sending the same read twice is harmless.
    area.post("noticia/post_visto_noticia.php", [](const Request& request, Db& db) {
        // Selecting both ids from their tables makes an unknown item or colleague insert nothing,
        // and OR IGNORE does the same for a pair already there. In those cases changed is 0 and
        // the badge is left alone. Otherwise the badge is counted afresh, not lowered by one: with
        // four unseen, reading id 148 stores 3, and reading the last one finds no row in the view,
        // which coalesce turns into 0. The upsert relies on a unique key over id_usuario and
        // id_modulo.
        const int changed = db.exec("INSERT OR IGNORE INTO noticias_vistos (id_noticia, id_usuario) "
                                    "SELECT n.id, p.id FROM noticias n, personas p WHERE n.id = ? AND p.id = ?",
                                    {request.value("id_noticia"), request.value("id_usuario")});
        // The home's news badge follows what is left unseen.
        if (changed > 0)
            db.exec("INSERT INTO vistos_modulos (id_usuario, id_modulo, cantidad) "
                    "SELECT p.id, 5, coalesce((SELECT total FROM noticias_sin_ver s WHERE s.id_usuario = p.id), 0) "
                    "FROM personas p WHERE p.id = ? "
                    "ON CONFLICT (id_usuario, id_modulo) DO UPDATE SET cantidad = excluded.cantidad",
                    {request.value("id_usuario")});
        return Reply::Text("true");
    });
}

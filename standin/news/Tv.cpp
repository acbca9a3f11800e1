/*
 * Serves the video channel: its categories, several lists of videos, a single video and the view
 * counter. The list handlers differ in filter and order alone and pass both to one helper, which
 * builds the query and wraps the rows as lista_videos; the single video shares the same field
 * expression, so a video looks alike in each reply. The counter raised by insert_visto feeds back
 * into the lists, which sort by it except for the featured one.
 */
#include "server/Area.h"
#include "server/Db.h"

using namespace StandIn;

namespace {

// The video fields of the channel's replies, from the table `v`; the one value bound is the media base.
constexpr auto VideoJson =
    "json_object('id_video', CAST(v.id AS TEXT), 'nombre', v.nombre, 'url_video', "
    "m.base || 'video.html?v=' || v.video, 'img_url_video', m.base || v.imagen || '.png', 'des', v.des, "
    "'id_categoria_fk', v.id_categoria)";

// Runs one list query. The texts where and order become part of the SQL, so they must be fixed
// strings from this file; anything from the request belongs in values, one entry for each question
// mark in where and in the same order. An order text may carry a LIMIT, because it comes last in
// the inner query.
QByteArray Videos(Db& db, const Request& request, const QString& where, const QString& order,
                  const QVariantList& values)
{
    QVariantList bound{request.mediaUrl("news/")};
    // The media base stays first, because its question mark in the WITH clause comes before those
    // of where.
    bound << values;
    // The three texts are filled in by one arg call, in a single pass, so percent signs inside
    // where, as in the LIKE patterns, are not taken for places to fill. When nothing matches, the
    // aggregate still gives one row, with an empty lista_videos.
    return db.json(QStringLiteral("WITH m(base) AS (SELECT ?) "
                                  "SELECT json_object('lista_videos', json_group_array(json(item))) FROM ("
                                  "  SELECT %1 AS item FROM tv_videos v CROSS JOIN m WHERE %2 ORDER BY %3)")
                       .arg(QLatin1String(VideoJson), where, order),
                   bound);
}

} // namespace

STANDIN_AREA(tv)
{
    area.schema(R"(
        CREATE TABLE tv_categorias (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            orden INTEGER NOT NULL
        );
        CREATE TABLE tv_videos (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            des TEXT NOT NULL,
            id_categoria INTEGER NOT NULL REFERENCES tv_categorias(id),
            imagen TEXT NOT NULL,
            video TEXT NOT NULL,
            destacado INTEGER NOT NULL DEFAULT 0,
            vistas INTEGER NOT NULL DEFAULT 0
        );
    )");
    // Categories go in before videos, since each video refers to one of them: a new video needs 4,
    // 9, 15 or 21, or a new category row above it.
    area.seed([](Db& db) {
        // The ids are the service's own: they do not follow the order of the list.
        db.script("INSERT INTO tv_categorias (id, nombre, orden) VALUES "
                  "(4, 'Seguridad', 1), (9, 'Operaciones', 2), (15, 'Comunidad', 3), (21, 'Bienestar', 4);");
        struct Video {
            int id;
            const char* nombre;
            const char* des;
            int categoria;
            // A bare name: the reply adds the media base and '.png'.
            const char* imagen;
            const char* video; // the clip that its page plays
            int destacado;
            int vistas;
        };
        const Video videos[] = {
            {3, "Un turno en Rajo Norte", "Acompañamos a la cuadrilla B durante un turno de noche completo.", 9,
             "noche", "noche", 1, 310},
            {5, "Charla de seguridad: trabajo en altura", "Los cinco pasos antes de subir a una plataforma.", 4,
             "casco", "rajo", 0, 540},
            {7, "Brigada de emergencia: rescate vehicular",
             "La brigada de Talvora muestra el ejercicio con el que ganó la competencia regional.", 4, "ruta", "noche",
             0, 480},
            {8, "Así funciona la planta solar del campamento", "Paneles, baterías y el ahorro de cada mes.", 21,
             "solar", "solar", 0, 120},
            {11, "Nuevos buses para el cambio de turno", "Conozca los buses y sus cargadores en cada asiento.", 9,
             "bus", "rajo", 0, 260},
            {12, "Jornada de puertas abiertas", "Las familias visitan el campamento y el mirador del rajo.", 15,
             "campamento", "solar", 0, 90},
            {14, "Cuidemos el agua en la faena", "Cómo la planta recupera el 78 % del agua que usa.", 21, "agua",
             "rajo", 0, 200},
        };
        for (const Video& v : videos)
            db.exec("INSERT INTO tv_videos (id, nombre, des, id_categoria, imagen, video, destacado, vistas) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {v.id, v.nombre, v.des, v.categoria, v.imagen, v.video, v.destacado, v.vistas});
    });

    // Sorted by orden in the inner query, so the order is 4, 9, 15, 21 with this seed and a new
    // category can be placed anywhere without touching ids.
    area.get("videos/listar_categorias.php", [](const Request&, Db& db) {
        return Reply::JsonText(
            db.json("SELECT json_object('lista_categorias', json_group_array(json_object('nombre', nombre, "
                    "'id_categoria', id))) FROM (SELECT * FROM tv_categorias ORDER BY orden)"));
    });
    // The featured videos, highest id first; the seed has one, id 3.
    area.get("videos/get_dest_videos.php", [](const Request& request, Db& db) {
        return Reply::JsonText(Videos(db, request, "v.destacado = 1", "v.id DESC", {}));
    });
    // More than the channel shows: the service does not know how many tiles there are.
    area.get("videos/get_mas_vistos.php", [](const Request& request, Db& db) {
        return Reply::JsonText(Videos(db, request, "v.destacado = 0", "v.vistas DESC LIMIT 6", {}));
    });
    // The text is looked for in the name or the description, and an empty one matches each video.
    // An empty category switches that filter off, which is why it is bound twice: once for the
    // test, once for the comparison. Searching "planta" finds 14 through its description and 8
    // through its name, in that order, as 200 views come before 120.
    area.get("videos/buscar_videos.php", [](const Request& request, Db& db) {
        const QString categoria = request.value("id_categoria");
        return Reply::JsonText(Videos(db, request,
                                      "(? = '' OR v.id_categoria = ?) AND (v.nombre LIKE '%' || ? || '%' "
                                      "OR v.des LIKE '%' || ? || '%')",
                                      "v.vistas DESC",
                                      {categoria, categoria, request.value("texto"), request.value("texto")}));
    });
    // Category 4 gives video 5 and then 7, by views; an unknown category gives an empty list, not
    // an error.
    area.get("videos/buscar_video_cat.php", [](const Request& request, Db& db) {
        return Reply::JsonText(
            Videos(db, request, "v.id_categoria = ?", "v.vistas DESC", {request.value("id_categoria")}));
    });
    // The whole record is placed under the key video_id, despite that name. Without an aggregate
    // an unknown id gives no row, hence the separate answer below.
    area.get("videos/get_video_by_id.php", [](const Request& request, Db& db) {
        const QByteArray video =
            db.json(QStringLiteral("WITH m(base) AS (SELECT ?) SELECT json_object('video_id', json(%1)) "
                                   "FROM tv_videos v CROSS JOIN m WHERE v.id = ?")
                        .arg(QLatin1String(VideoJson)),
                    {request.mediaUrl("news/"), request.value("id_video")});
        // An unknown video: the service answers without the record.
        return video.isEmpty() ? Reply::JsonText("{}") : Reply::JsonText(video);
    });
    // Adds one view per call and keeps no note of who watched, so repeated calls count again. The
    // reply is false when no video has the id.
    area.post("videos/insert_visto.php", [](const Request& request, Db& db) {
        const int changed =
            db.exec("UPDATE tv_videos SET vistas = vistas + 1 WHERE id = ?", {request.value("id_video")});
        return Reply::Text(changed ? "true" : "false");
    });
}

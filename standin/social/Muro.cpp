// The social wall: posts of colleagues and of the official profiles, likes, comments and seen marks. New posts
// wait for approval and do not reach the feed.

#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// `id` is written to the database as it stands and also names the profile's picture: profile 2
// shows social/muro/perfil-2.png. A new profile needs a picture of that name.
struct Perfil {
    int id;
    const char* nombre;
    const char* color;
};

const Perfil perfiles[] = {
    {1, "Comunicaciones Talvora", "#07434C"},
    {2, "Seguridad Talvora", "#AB231B"},
    {3, "Bienestar Talvora", "#A64A17"},
};

// Exactly one of `autor` and `perfil` is set in each entry; the seed stores the 0 of the other as
// NULL, and PostJson tells official posts by the missing author.
struct Post {
    int autor;  // a colleague, or 0 for an official profile
    int perfil; // the official profile when autor is 0
    const char* titulo;
    const char* texto;
    const char* foto; // a picture of this area, or ""
    int likes;        // colleagues who like it, from colleague 2 on
    bool mio;         // the demo administrator (colleague 1) likes it too
};

// Oldest first: the last one is the newest.
const Post posts[] = {
    {0, 1, "Bienvenidos al muro de Talvora",
     "Este es el espacio para compartir con tus compañeros. Las publicaciones se revisan antes de aparecer.", "", 12,
     true},
    {4, 0, "Turno de noche en la chancadora", "Gran trabajo del equipo C esta semana. ¡Cero incidentes!", "chancadora",
     5, false},
    {0, 2, "Recuerda tu charla de cinco minutos",
     "Antes de cada turno, la charla de seguridad. Revisa los temas en <link=\"www.talvora.cl/seguridad\">el "
     "portal de seguridad</link>.",
     "", 9, false},
    {1, 0, "Gracias, equipo de Personas", "Por la organización de la feria de salud en el campamento.", "", 3, false},
    {7, 0, "Atardecer desde el mirador", "Así se ve el rajo al final del turno de día.", "atardecer", 14, true},
    {0, 3, "Clases de yoga en el gimnasio",
     "Martes y jueves a las 19:00 en el gimnasio del campamento. Inscríbete en "
     "<link=\"http://bienestar.talvora.cl/yoga\">bienestar.talvora.cl</link>.",
     "", 6, false},
    {9, 0, "Campeonato de baby fútbol", "Los de mantención ganamos la final 4 a 2. ¡Revancha el próximo mes!", "futbol",
     11, false},
    {12, 0, "Nuevo récord de carguío", "La pala 7 superó las 60 mil toneladas en un turno.", "", 8, true},
    {1, 0, "Feria de salud: fotos", "Gracias a todos los que pasaron por el stand de Personas.", "feria", 7, false},
    {0, 1, "Resultados de la encuesta de clima",
     "Participó el 82 % de los trabajadores. Los resultados completos están en "
     "<link=\"talvora.cl/clima\">el sitio de Talvora</link>.",
     "", 15, false},
    {15, 0, "¿Alguien viaja a Calama el viernes?", "Busco compañero para compartir el bus de las 19:30.", "", 1, false},
    {0, 2, "Semana de la seguridad", "Charlas, simulacros y la competencia de brigadas. ¡Participa!", "brigada", 10,
     false},
    {21, 0, "Cumpleaños en la planta", "Celebramos a don Luis con un queque en la sala de control.", "", 13, true},
    {0, 3, "Menú saludable en el casino", "Desde el lunes hay opción vegetariana en todos los turnos.", "", 4, false},
    {6, 0, "Vista del campamento nevado", "No todos los días nieva en el desierto.", "nieve", 18, false},
    {1, 0, "Taller de primeros auxilios", "Quedan cupos para el taller del sábado. Escríbanme por el chat.", "", 2,
     false},
    {0, 1, "Talvora en la feria minera",
     "Nuestro equipo presentó el proyecto de camiones autónomos. Más en <link=\"https://www.talvora.cl/noticias\">"
     "las noticias</link>.",
     "feria", 9, false},
    {18, 0, "Primer día en Talvora", "Feliz de sumarme al equipo de geología. ¡Gracias por la bienvenida!", "", 20,
     true},
    {0, 2, "Uso del casco en la planta", "El casco es obligatorio en todas las áreas de la planta concentradora.", "",
     5, false},
    {25, 0, "Reciclaje en el campamento", "Ya hay puntos limpios en cada pabellón.", "", 6, false},
    {0, 3, "Vacunación contra la influenza", "El policlínico vacuna de lunes a viernes de 8:00 a 18:00.", "", 3, false},
    {1, 0, "Feliz día del minero", "Un abrazo a todos los que hacen posible cada turno.", "atardecer", 22, false},
    {10, 0, "Cuadrilla B en el simulacro", "Evacuación completa en siete minutos.", "brigada", 8, false},
    {0, 1, "Nuevo horario de buses",
     "Desde el lunes el bus de bajada sale a las 19:30. Detalles en <link=\"http//www.talvora.cl/buses\">el "
     "horario</link>.",
     "", 7, false},
    {3, 0, "Café en la sala de control", "Gracias a la cuadrilla de la noche por el café de bienvenida.", "", 4, true},
};

// `likes` are given by colleagues from 20 upwards, so 5 likes come from 20 to 24; `mio` adds
// colleague 1 on top.
struct Comentario {
    int post; // index in posts
    int autor;
    const char* texto;
    int likes;
    bool mio;
};

// The table has 25 posts, so index 24 is the newest. Appending a post leaves these indexes valid,
// while inserting one earlier makes the later comments land on the wrong post. Comments of one
// post show in the order listed here.
const Comentario comentarios[] = {
    {24, 5, "¡Qué buena! Nos vemos en la próxima.", 2, false},
    {24, 8, "El mejor café de la faena.", 1, true},
    {24, 1, "¡Gracias, chiquillos!", 0, false},
    {22, 2, "Impecable, equipo.", 3, false},
    {21, 4, "¡Feliz día a todos!", 5, true},
    {20, 9, "¿Hay que pedir hora?", 0, false},
    {17, 3, "¡Bienvenida, Josefa!", 4, false},
    {14, 11, "Increíble la foto.", 2, false},
    {14, 13, "Hacía años que no nevaba así.", 1, false},
    {6, 7, "¡Vamos mantención!", 0, false},
};

// `hour` has to be within 0 to 23 for a valid time. Stamp(1, 10) gives yesterday at 10:15:00, in
// the same text format that new posts and comments use.
QString Stamp(int daysAgo, int hour)
{
    return QDateTime(Clock::Today().addDays(-daysAgo), QTime(hour, 15)).toString(u"yyyy-MM-dd HH:mm:ss"_qs);
}

// The row has to carry both name columns from `personas_detalle`. For an official post they are
// NULL and the result would be a lone space, so PostJson skips the call there.
QString Name(const QVariantMap& row)
{
    return row.value("primer_nombre").toString() + u' ' + row.value("apellido_paterno").toString();
}

// A colleague without a photo gets an empty string, not a media URL built from an empty path.
QString Picture(const Request& request, const QVariant& foto)
{
    return foto.isNull() || foto.toString().isEmpty() ? QString() : request.mediaUrl(foto.toString());
}

// Expects a row of the comment query in PostJson, which joins the author's details. `user` is the
// colleague reading the feed, not the author, and decides just `like_comentario`. Two more queries
// run for each comment.
QJsonObject Comment(const Request& request, Db& db, const QVariantMap& row, const QString& user)
{
    // The id stays text, as the reply wants it. When it is bound again, SQLite's integer affinity
    // on the id columns lets "12" match 12.
    const QString id = row.value("id").toString();
    const bool liked =
        db.scalar("SELECT COUNT(*) FROM muro_likes_comentarios WHERE id_comentario = ? AND id_usuario = ?", {id, user})
            .toInt()
        > 0;
    const int likes = db.scalar("SELECT COUNT(*) FROM muro_likes_comentarios WHERE id_comentario = ?", {id}).toInt();
    // Ids and totals go out as strings, while `like_comentario` is a real boolean. The lists of
    // likers and of replies are sent empty, so the total is the one source for the number of
    // likes.
    return QJsonObject{{"id_comentario", id},
                       {"id_usuario", row.value("id_usuario").toString()},
                       {"nombre_usuario", Name(row)},
                       {"img_usuario", Picture(request, row.value("foto"))},
                       {"cargo", row.value("cargo").toString()},
                       {"gerencia", row.value("gerencia").toString()},
                       {"comentario", row.value("comentario").toString()},
                       {"fecha_comentario", row.value("fecha").toString()},
                       {"like_comentario", liked},
                       {"total_likes_comentario", QString::number(likes)},
                       {"likes_usuarios", QJsonArray()},
                       {"respuestas_comentarios", QJsonArray()}};
}

// Turns one row of the getListaMuros query into the feed's JSON and looks up likes, seen mark and
// comments itself. The row needs the joined columns `nombre_perfil` and `color` besides those of
// the author.
QJsonObject PostJson(const Request& request, Db& db, const QVariantMap& row, const QString& user)
{
    const QString id = row.value("id").toString();
    // A NULL author marks an official post. This one flag chooses the name, the picture and
    // `tipo_post`, so the three can't disagree.
    const bool official = row.value("id_usuario").isNull();
    const int likes = db.scalar("SELECT COUNT(*) FROM muro_likes WHERE id_muro = ?", {id}).toInt();
    const bool liked =
        db.scalar("SELECT COUNT(*) FROM muro_likes WHERE id_muro = ? AND id_usuario = ?", {id, user}).toInt() > 0;
    const bool seen =
        db.scalar("SELECT COUNT(*) FROM muro_vistos WHERE id_muro = ? AND id_usuario = ?", {id, user}).toInt() > 0;
    // Comments come oldest first, by id. The inner join leaves out a comment whose author has no
    // row in `personas_detalle`.
    QJsonArray comments;
    for (const QVariantMap& comment :
         db.query("SELECT c.id, c.id_usuario, c.comentario, c.fecha, p.primer_nombre, p.apellido_paterno, p.foto, "
                  "p.cargo, p.gerencia FROM muro_comentarios c JOIN personas_detalle p ON p.id = c.id_usuario "
                  "WHERE c.id_muro = ? ORDER BY c.id",
                  {id}))
        comments.append(Comment(request, db, comment, user));
    // `img` holds a bare name, so "nieve" becomes social/muro/nieve.jpg; an empty name gives an
    // empty string. A picture sent by a colleague sits in `foto_enviada`, which is not read here.
    const QString foto = row.value("img").toString();
    // Fields that don't apply are sent as empty strings instead of being left out: an official
    // post has no `id_usuario` or `nombre_usuario`, a colleague's post has no `id_perfil`.
    // `like_muro` and `visto` are booleans, the totals are strings.
    return QJsonObject{
        {"id_muro", id},
        {"id_usuario", official ? QString() : row.value("id_usuario").toString()},
        {"nombre_usuario", official ? QString() : Name(row)},
        {"img_usuario",
         official ? request.mediaUrl(u"social/muro/perfil-%1.png"_qs.arg(row.value("id_perfil").toInt()))
                  : Picture(request, row.value("foto"))},
        {"titulo", row.value("titulo").toString()},
        {"cargo", row.value("cargo").toString()},
        {"gerencia", row.value("gerencia").toString()},
        {"id_perfil", row.value("id_perfil").isNull() ? QString() : row.value("id_perfil").toString()},
        {"nombre_perfil", row.value("nombre_perfil").toString()},
        {"texto", row.value("texto").toString()},
        {"img_muro", foto.isEmpty() ? QString() : request.mediaUrl(u"social/muro/"_qs + foto + u".jpg"_qs)},
        {"video_muro", QString()},
        {"fecha_muro", row.value("fecha").toString()},
        {"tipo_post", official ? "2" : "1"},
        {"fijado_orden", "0"},
        {"like_muro", liked},
        {"color", row.value("color").toString()},
        {"visto", seen},
        {"total_likes", QString::number(likes)},
        {"likes_usuarios", QJsonArray()},
        {"comentarios", comments},
    };
}

// The handlers that insert call this first and answer with their own failure reply, so an unknown
// or empty id doesn't get as far as the INSERT.
bool KnownUser(Db& db, const QString& id)
{
    return db.scalar("SELECT COUNT(*) FROM personas WHERE id = ?", {id}).toInt() > 0;
}

// Approval is part of the test: a post that still waits can't be liked, commented or marked as
// seen, just as if it did not exist.
bool KnownPost(Db& db, const QString& id)
{
    return db.scalar("SELECT COUNT(*) FROM muro WHERE id = ? AND aprobado = 1", {id}).toInt() > 0;
}

} // namespace

STANDIN_AREA(social_muro)
{
    // postDeleteMuro removes just the `muro` row. The cascades take its likes, seen marks and
    // comments with it, and the comments take their own likes; SQLite carries them out when
    // foreign key enforcement is on for the connection. The paired primary keys hold each
    // colleague to one like or mark per item.
    area.schema(R"(
        CREATE TABLE muro_perfiles (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            color TEXT NOT NULL DEFAULT ''
        );
        CREATE TABLE muro (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER REFERENCES personas(id),   -- NULL for a post of an official profile
            id_perfil INTEGER REFERENCES muro_perfiles(id),
            titulo TEXT NOT NULL,
            texto TEXT NOT NULL,
            img TEXT NOT NULL DEFAULT '',                 -- a picture of the area, by name
            foto_enviada TEXT NOT NULL DEFAULT '',        -- the JPEG sent with a new post, in Base64
            fecha TEXT NOT NULL,
            aprobado INTEGER NOT NULL DEFAULT 1           -- 0: waits for the moderators
        );
        CREATE TABLE muro_likes (
            id_muro INTEGER NOT NULL REFERENCES muro(id) ON DELETE CASCADE,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_muro, id_usuario)
        );
        CREATE TABLE muro_comentarios (
            id INTEGER PRIMARY KEY,
            id_muro INTEGER NOT NULL REFERENCES muro(id) ON DELETE CASCADE,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            comentario TEXT NOT NULL,
            fecha TEXT NOT NULL
        );
        CREATE TABLE muro_likes_comentarios (
            id_comentario INTEGER NOT NULL REFERENCES muro_comentarios(id) ON DELETE CASCADE,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_comentario, id_usuario)
        );
        CREATE TABLE muro_vistos (
            id_muro INTEGER NOT NULL REFERENCES muro(id) ON DELETE CASCADE,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_muro, id_usuario)
        );
    )");
    area.seed([](Db& db) {
        // Profiles go in first because the posts refer to them.
        for (const Perfil& perfil : perfiles)
            db.exec("INSERT INTO muro_perfiles (id, nombre, color) VALUES (?, ?, ?)",
                    {perfil.id, QString::fromUtf8(perfil.nombre), QString::fromUtf8(perfil.color)});
        const int count = static_cast<int>(std::size(posts));
        // Maps a position in `posts` to the id the database gave it, which is how the comments
        // below find their post.
        QList<qint64> ids;
        for (int i = 0; i < count; ++i) {
            const Post& post = posts[i];
            // Two posts share each day, counting back from today: with 25 posts, 24 and 23 fall on
            // today, 22 and 21 on yesterday, and post 0 alone on the day 12 days ago.
            const int daysAgo = (count - 1 - i) / 2;
            // `aprobado` is left to its default of 1, so the seeded posts are in the feed at once.
            // The hour runs from 8 to 17 with the index: post 24 is stamped 12:15 today.
            ids << db.insert(
                "INSERT INTO muro (id_usuario, id_perfil, titulo, texto, img, fecha) VALUES (?, ?, ?, ?, ?, ?)",
                {post.autor ? QVariant(post.autor) : QVariant(), post.perfil ? QVariant(post.perfil) : QVariant(),
                 QString::fromUtf8(post.titulo), QString::fromUtf8(post.texto), QString::fromUtf8(post.foto),
                 Stamp(daysAgo, 8 + (i % 10))});
            // Spreads the likes over colleagues 2 to 39. Post 1 with 5 likes gets 3, 6, 9, 12 and
            // 15. Since 3 and 38 share no factor, nobody comes up twice for up to 38 likes; a
            // higher number would repeat a colleague and break the primary key.
            for (int n = 0; n < post.likes; ++n)
                db.exec("INSERT INTO muro_likes (id_muro, id_usuario) VALUES (?, ?)",
                        {ids.last(), 2 + (n * 3 + i) % 38});
            // Colleague 1 is outside the range used above, so this adds one like to the number in
            // the table.
            if (post.mio)
                db.exec("INSERT OR IGNORE INTO muro_likes (id_muro, id_usuario) VALUES (?, 1)", {ids.last()});
            // The older half of the feed has been seen by the demo administrator.
            if (i < count / 2)
                db.exec("INSERT INTO muro_vistos (id_muro, id_usuario) VALUES (?, 1)", {ids.last()});
        }
        // Needs the finished `ids` list, so it runs after all posts are stored. The seeded
        // comments are all stamped 09:15 today, whatever the age of their post.
        for (const Comentario& comentario : comentarios) {
            const qint64 id =
                db.insert("INSERT INTO muro_comentarios (id_muro, id_usuario, comentario, fecha) VALUES (?, ?, ?, ?)",
                          {ids[comentario.post], comentario.autor, QString::fromUtf8(comentario.texto), Stamp(0, 9)});
            for (int n = 0; n < comentario.likes; ++n)
                db.exec("INSERT INTO muro_likes_comentarios (id_comentario, id_usuario) VALUES (?, ?)", {id, 20 + n});
            if (comentario.mio)
                db.exec("INSERT OR IGNORE INTO muro_likes_comentarios (id_comentario, id_usuario) VALUES (?, 1)", {id});
        }
    });

    // Counts the same approved posts that getListaMuros pages through, so a post that waits
    // doesn't raise the total.
    area.post("muro/postTotalPublicaciones.php", [](const Request&, Db& db) {
        return Reply::Json(QJsonObject{{"total", db.scalar("SELECT COUNT(*) FROM muro WHERE aprobado = 1").toInt()}});
    });

    // Newest first, older than `last_id` when it is not 0.
    area.post("muro/getListaMuros.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        // A missing limit means 10, and others are forced into 1 to 50: 0 becomes 1 and 500
        // becomes 50. SQLite takes a negative LIMIT as no limit at all, which the lower bound
        // rules out.
        const qint64 limit = std::clamp<qint64>(request.number("limit").value_or(10), 1, 50);
        // 0 stands for the first page and switches off the id filter in the query.
        const qint64 last = request.number("last_id").value_or(0);
        QJsonArray page;
        // Pages follow the id, not an offset, so posts added meanwhile don't shift them: with ids
        // 1 to 25 and a limit of 10, the first page is 25 to 16, and `last_id` 16 then gives 15 to
        // 6. `last` is bound twice, once for the test on 0 and once as the bound. The LEFT JOINs
        // keep official posts, which have no author, and colleagues' posts, which have no profile.
        for (const QVariantMap& row :
             db.query("SELECT m.*, p.primer_nombre, p.apellido_paterno, p.foto, p.cargo, p.gerencia, "
                      "f.nombre AS nombre_perfil, COALESCE(f.color, '') AS color "
                      "FROM muro m LEFT JOIN personas_detalle p ON p.id = m.id_usuario "
                      "LEFT JOIN muro_perfiles f ON f.id = m.id_perfil "
                      "WHERE m.aprobado = 1 AND (? = 0 OR m.id < ?) ORDER BY m.id DESC LIMIT ?",
                      {last, last, limit}))
            page.append(PostJson(request, db, row, user));
        return Reply::Json(QJsonObject{{"err", false}, {"message", "ok"}, {"muro", page}});
    });

    area.post("muro/postInsertarMuroVisto.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        const QString post = request.value("id_muro");
        // The reply carries the words "true" and "false" as strings, not JSON booleans.
        if (!KnownUser(db, user) || !KnownPost(db, post))
            return Reply::Json(QJsonObject{{"visto", "false"}});
        // Marking a post a second time leaves the one row in place and still answers "true".
        db.exec("INSERT OR IGNORE INTO muro_vistos (id_muro, id_usuario) VALUES (?, ?)", {post, user});
        return Reply::Json(QJsonObject{{"visto", "true"}});
    });

    // A new post waits for the moderators: it is stored, and the feed does not show it.
    area.post("muro/postMuro.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        // Trimmed before the check, so a title or text made of spaces counts as missing.
        const QString titulo = request.value("titulo").trimmed();
        const QString texto = request.value("texto").trimmed();
        // This decoding skips invalid characters instead of failing, so the result has to be
        // checked by its content.
        const QByteArray foto = QByteArray::fromBase64(request.value("img_muro").toLatin1());
        // The picture is optional. When one is sent, its decoded bytes have to begin like a JPEG;
        // otherwise the whole post is refused, not stored without the picture.
        const bool photoOk = request.value("img_muro").isEmpty() || foto.startsWith("\xFF\xD8\xFF");
        if (!KnownUser(db, user) || titulo.isEmpty() || texto.isEmpty() || !photoOk)
            return Reply::Json(QJsonObject{{"err", "1"}, {"message", "faltan datos"}, {"muro", false}});
        // Stores the picture as the Base64 text received, not the decoded bytes. `img` keeps its
        // empty default and `id_perfil` stays NULL, so the row counts as a colleague's post.
        db.exec("INSERT INTO muro (id_usuario, titulo, texto, foto_enviada, fecha, aprobado) VALUES (?, ?, ?, ?, ?, 0)",
                {user, titulo, texto, request.value("img_muro"), Clock::Now().toString(u"yyyy-MM-dd HH:mm:ss"_qs)});
        // `err` is an empty string on success and "1" on failure; `muro` says the same as a
        // boolean.
        return Reply::Json(QJsonObject{{"err", ""}, {"message", "pendiente de aprobación"}, {"muro", true}});
    });

    // Only the author deletes a post.
    area.post("muro/postDeleteMuro.php", [](const Request& request, Db& db) {
        const QString by = request.value("id_eliminador");
        // The named author and the one who deletes have to be the same, or no query is run.
        const bool own = request.value("id_usuario") == by;
        // The DELETE compares the author with the stored row too, so naming another colleague's
        // post removes nothing, and an official post, whose author is NULL, can't match. Approval
        // is not asked for, so an author can also withdraw a post that still waits.
        const int removed =
            own ? db.exec("DELETE FROM muro WHERE id = ? AND id_usuario = ?", {request.value("id_muro"), by}) : 0;
        return Reply::Json(QJsonObject{{"err", removed ? "" : "1"},
                                       {"message", removed ? "eliminada" : "no se pudo eliminar"},
                                       {"eliminar", removed > 0}});
    });

    area.post("muro/postInsertLikeMuro.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        const QString post = request.value("id_muro");
        if (!KnownUser(db, user) || !KnownPost(db, post))
            return Reply::Json(QJsonObject{{"muro", "false"}});
        // Liking twice keeps one row and answers "true" both times, so the total doesn't grow with
        // repeated taps.
        db.exec("INSERT OR IGNORE INTO muro_likes (id_muro, id_usuario) VALUES (?, ?)", {post, user});
        return Reply::Json(QJsonObject{{"muro", "true"}});
    });

    area.post("muro/postInsertLikeComentario.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        const QString comment = request.value("id_comentario");
        // Looking for the comment alone is enough here: in this area comments are inserted just
        // for approved posts, by the seed and by postInsertComentario.
        const bool known = db.scalar("SELECT COUNT(*) FROM muro_comentarios WHERE id = ?", {comment}).toInt() > 0;
        // The answer uses the key `muro` for comments as well, the same as for the like of a post.
        if (!KnownUser(db, user) || !known)
            return Reply::Json(QJsonObject{{"muro", "false"}});
        db.exec("INSERT OR IGNORE INTO muro_likes_comentarios (id_comentario, id_usuario) VALUES (?, ?)",
                {comment, user});
        return Reply::Json(QJsonObject{{"muro", "true"}});
    });

    // `tipo` 1 takes back the like of a post, 2 that of a comment.
    area.post("muro/postRemoveLikeMuro.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        const QString object = request.value("id_objeto");
        // A missing `tipo` becomes 0, which matches neither branch: nothing is deleted and the
        // answer is "false".
        const qint64 tipo = request.number("tipo").value_or(0);
        int removed = 0;
        if (tipo == 1)
            removed = db.exec("DELETE FROM muro_likes WHERE id_muro = ? AND id_usuario = ?", {object, user});
        else if (tipo == 2)
            removed = db.exec("DELETE FROM muro_likes_comentarios WHERE id_comentario = ? AND id_usuario = ?",
                              {object, user});
        // "true" means that a like was really removed. Taking it back a second time, or naming an
        // unknown colleague or object, matches no row and gives "false", so no check is needed
        // beforehand.
        return Reply::Json(QJsonObject{{"eliminar", removed > 0 ? "true" : "false"}});
    });

    area.post("muro/postInsertComentario.php", [](const Request& request, Db& db) {
        const QString user = request.value("id_usuario");
        const QString post = request.value("id_muro");
        const QString text = request.value("comentario").trimmed();
        // A refused comment is answered with an empty id, where success gives the new one.
        if (!KnownUser(db, user) || !KnownPost(db, post) || text.isEmpty())
            return Reply::Json(QJsonObject{{"comentario", ""}});
        // The new id is higher than those already in the table, so PostJson, which sorts by id,
        // shows the comment last under its post. It goes back as a string, like the
        // `id_comentario` of the feed.
        const qint64 id =
            db.insert("INSERT INTO muro_comentarios (id_muro, id_usuario, comentario, fecha) VALUES (?, ?, ?, ?)",
                      {post, user, text, Clock::Now().toString(u"yyyy-MM-dd HH:mm:ss"_qs)});
        return Reply::Json(QJsonObject{{"comentario", QString::number(id)}});
    });
}

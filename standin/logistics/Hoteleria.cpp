/*
 * Answers the hoteleria POST endpoints from SQL tables, most of which it creates and fills here
 * with demonstration data. Lookup handlers turn plain form fields into query parameters, while the
 * handlers that write unpack one JSON field through Datos. Lodging requests run through
 * SolicitudSql and RequestJson, which shape a joined row for the lists and the detail view alike.
 * Request chats and question threads share Messages, and both hold a visto flag that the "vistos"
 * handlers turn from '0' to '1'. Dates are stored as day-first text, so ordering relies on ids.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace StandIn;

namespace {

// Gives the date as text, counted from the clock's today: with today at 10-03-2024, Day(-4) is
// "06-03-2024". Day-first text does not sort by time, which is why the queries below order by id
// and not by fecha.
QString Day(int offset)
{
    return Clock::Today().addDays(offset).toString(QStringLiteral("dd-MM-yyyy"));
}

// Joins a date and a fixed time into the same "dd-MM-yyyy HH:mm" shape that the writing handlers
// get from Clock::Now, so seeded and new rows look alike to a client. The time is read as Latin-1,
// which suits its plain digits.
QString Stamp(int offset, const char* time)
{
    return Day(offset) + u' ' + QString::fromLatin1(time);
}

/// The catalogue: four categories of alternatives; "Otro" takes a text of the user's own.
QJsonArray Catalogue(Db& db)
{
    QJsonArray categorias;
    // Runs one inner query per category, so a category without services would still appear, with
    // an empty items array.
    for (const QVariantMap& c : db.query("SELECT id, nombre FROM ho_categorias ORDER BY id")) {
        QJsonArray items;
        // id_detalle is the service id plus 100, so service 4 goes out as 104; RequestJson uses
        // the same sum and the two must stay equal. Here descripcion_servicio carries the
        // con_texto flag, '0' or '1', whereas in a request it carries the text the user typed.
        for (const QVariantMap& s : db.query("SELECT id, nombre, con_texto FROM ho_servicios WHERE id_categoria = ? "
                                             "ORDER BY id",
                                             {c["id"]}))
            items.append(QJsonObject{{"id_detalle", s["id"].toInt() + 100},
                                     {"id_servicio", s["id"].toInt()},
                                     {"nombre_servicio", s["nombre"].toString()},
                                     {"descripcion_servicio", s["con_texto"].toString()},
                                     {"fecha_creacion", Day(-90)}});
        categorias.append(QJsonObject{{"id_categoria", c["id"].toInt()},
                                      {"nombre_categoria", c["nombre"].toString()},
                                      {"img_url_servicio", ""},
                                      {"items", items}});
    }
    return categorias;
}

// Reads one conversation from either message table. SQL cannot bind a table or column name, so
// these two are spliced into the statement and must remain literals from this file; the id is
// bound as a value. Both tables need the columns id, id_remitente, mensaje, visto and fecha. An id
// without messages gives an empty array.
QJsonArray Messages(const StandIn::Request& request, Db& db, const char* table, const char* key, qint64 id)
{
    // Newest first, as the server sends them; a picture the staff sent is an image element with its address.
    QJsonArray rows = db.rows(QStringLiteral("SELECT id AS id_mensajeria, id_remitente, mensaje, visto, fecha AS "
                                             "fecha_creacion FROM %1 WHERE %2 = ? ORDER BY id DESC")
                                  .arg(QString::fromLatin1(table), QString::fromLatin1(key)),
                              {id});
    for (QJsonValueRef row : rows) {
        QJsonObject message = row.toObject();
        QString text = message["mensaje"].toString();
        // Stored text keeps the marker {media} in place of an address. It is swapped on the way
        // out for the media address of this request, so the table does not depend on where the
        // server runs.
        if (text.contains(u"{media}")) {
            message["mensaje"] = text.replace(u"{media}"_qs, request.mediaUrl(QString()));
            // toObject returned a copy, so the changed message has to be assigned back through the
            // reference or the array would keep the marker.
            row = message;
        }
    }
    return rows;
}

// Shapes one request for the client. The row must come from SolicitudSql, because categoria and
// estado exist only as aliases there. With full set, photos and messages are added for the detail
// view; the lists pass false and so save those queries.
QJsonObject RequestJson(const StandIn::Request& request, Db& db, const QVariantMap& row, bool full)
{
    const qint64 id = row["id"].toLongLong();
    QJsonArray items;
    // The link table has no key of its own, so ordering by its rowid returns the services in the
    // order they were inserted. For seeded request 1 that is service 2 and then service 4 with the
    // text "Cambiar cortina".
    for (const QVariantMap& s : db.query("SELECT s.id, s.nombre, e.texto FROM ho_solicitud_servicios e "
                                         "JOIN ho_servicios s ON s.id = e.id_servicio WHERE e.id_solicitud = ? "
                                         "ORDER BY e.rowid",
                                         {id}))
        items.append(QJsonObject{{"id_detalle", s["id"].toInt() + 100},
                                 {"id_servicio", s["id"].toInt()},
                                 {"nombre_servicio", s["nombre"].toString()},
                                 {"descripcion_servicio", s["texto"].toString()},
                                 {"fecha_creacion", row["fecha"].toString()}});
    // tipo_solicitud encodes finalizada as "1" for active and "2" for finished, the same code the
    // list handler accepts. nuevo_mensaje is true when someone other than the owner wrote a
    // message still marked '0': seeded request 1 has one from sender 9, while the message in
    // request 4 is already '1'.
    QJsonObject o{{"id_solicitud", id},
                  {"id_usuario", row["id_usuario"].toInt()},
                  {"codigo_solicitud", row["codigo"].toString()},
                  {"descripcion_solicitud", row["detalle"].toString()},
                  {"fecha_creacion", row["fecha"].toString()},
                  {"id_estado", row["id_estado"].toInt()},
                  {"nombre_estado", row["estado"].toString()},
                  {"tipo_solicitud", row["finalizada"].toInt() ? "2" : "1"},
                  {"nuevo_mensaje",
                   db.scalar("SELECT count(*) FROM ho_mensajes WHERE id_solicitud = ? AND "
                             "id_remitente <> ? AND visto = '0'",
                             {id, row["id_usuario"]})
                           .toInt()
                       > 0},
                  {"servicios",
                   QJsonObject{{"id_categoria", row["id_categoria"].toInt()},
                               {"nombre_categoria", row["categoria"].toString()},
                               {"items", items}}}};
    if (full) {
        QJsonArray fotos;
        // Photos have no date column, so they go out with the date of their request.
        for (const QVariantMap& f :
             db.query("SELECT id, archivo FROM ho_fotos WHERE id_solicitud = ? ORDER BY id", {id}))
            fotos.append(QJsonObject{{"id_foto", f["id"].toInt()},
                                     {"url_foto", request.mediaUrl(f["archivo"].toString())},
                                     {"fecha_creacion", row["fecha"].toString()}});
        o.insert("fotos", fotos);
        o.insert("mensajes", Messages(request, db, "ho_mensajes", "id_solicitud", id));
    }
    // The criteria go out as a form to fill in, with both scores at 0. id_solicitud_calificacion
    // is made up as request id times 10 plus criterion id, so request 3 and criterion 2 give 32.
    // These numbers stay distinct between requests only while criterion ids are below 10.
    QJsonArray criterios;
    for (const QVariantMap& c : db.query("SELECT id, nombre, descripcion FROM ho_criterios ORDER BY id"))
        criterios.append(QJsonObject{{"id_solicitud_calificacion", int(id * 10 + c["id"].toInt())},
                                     {"id_calificacion", c["id"].toInt()},
                                     {"nombre_calificacion", c["nombre"].toString()},
                                     {"descripcion_calificacion", c["descripcion"].toString()},
                                     {"calificacion", 0},
                                     {"fecha_creacion", row["fecha"].toString()},
                                     {"puntuacion", 0}});
    o.insert("calificaciones", criterios);
    return o;
}

// Shared start of the request queries; it ends in a space so that callers can append their WHERE
// clause. The aliases keep the two nombre columns apart. Both joins are inner joins, so a request
// is returned only if its category and its state exist.
const char* SolicitudSql = "SELECT s.*, c.nombre AS categoria, e.nombre AS estado FROM ho_solicitudes s "
                           "JOIN ho_categorias c ON c.id = s.id_categoria JOIN ho_estados e ON e.id = s.id_estado ";

// Unpacks the JSON object that the writing handlers receive in the form field "datos". Text that
// is missing, malformed or not an object yields an empty object, and reading absent keys from that
// gives 0 or an empty string, not an error.
QJsonObject Datos(const StandIn::Request& request)
{
    return QJsonDocument::fromJson(request.value("datos").toUtf8()).object();
}

} // namespace

// Registers the schema, the seed data and the handlers on area. The table personas, which the user
// info handler reads, is not created here, so it has to exist before that endpoint is called.
STANDIN_AREA(hoteleria)
{
    // Flags such as visto and con_texto are text, '0' or '1', and the queries compare them as
    // text, while finalizada and por_evaluar are integers. An INTEGER PRIMARY KEY is filled in by
    // SQLite when an insert leaves it out, and several inserts below rely on that. The id columns
    // that point to other tables declare no foreign keys, so the database does not check them.
    area.schema(R"(
        CREATE TABLE ho_turnos (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE ho_teams (id INTEGER PRIMARY KEY, id_turno INTEGER NOT NULL, nombre TEXT NOT NULL);
        CREATE TABLE ho_pabellones (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL, pisos INTEGER NOT NULL);
        CREATE TABLE ho_habitaciones (id INTEGER PRIMARY KEY, id_pabellon INTEGER NOT NULL, piso INTEGER NOT NULL,
            nombre TEXT NOT NULL);
        CREATE TABLE ho_camas (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE ho_closets (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE ho_categorias (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE ho_servicios (id INTEGER PRIMARY KEY, id_categoria INTEGER NOT NULL, nombre TEXT NOT NULL,
            con_texto TEXT NOT NULL);
        CREATE TABLE ho_estados (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE ho_solicitudes (id INTEGER PRIMARY KEY, id_usuario INTEGER NOT NULL, codigo TEXT NOT NULL,
            id_categoria INTEGER NOT NULL, id_estado INTEGER NOT NULL, finalizada INTEGER NOT NULL,
            detalle TEXT NOT NULL, fecha TEXT NOT NULL, id_turno INTEGER, id_team INTEGER, id_habitacion INTEGER,
            id_cama INTEGER, id_closet INTEGER, por_evaluar INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE ho_solicitud_servicios (id_solicitud INTEGER NOT NULL, id_servicio INTEGER NOT NULL,
            texto TEXT NOT NULL);
        CREATE TABLE ho_fotos (id INTEGER PRIMARY KEY, id_solicitud INTEGER NOT NULL, archivo TEXT NOT NULL,
            bytes INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE ho_mensajes (id INTEGER PRIMARY KEY, id_solicitud INTEGER NOT NULL, id_remitente INTEGER NOT NULL,
            mensaje TEXT NOT NULL, visto TEXT NOT NULL, fecha TEXT NOT NULL);
        CREATE TABLE ho_criterios (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL, descripcion TEXT NOT NULL);
        CREATE TABLE ho_calificaciones (id_solicitud INTEGER NOT NULL, id_calificacion INTEGER NOT NULL,
            puntuacion INTEGER NOT NULL);
        CREATE TABLE ho_contacto (id_usuario INTEGER PRIMARY KEY, correo TEXT NOT NULL, telefono TEXT NOT NULL);
        CREATE TABLE ho_consultas (id INTEGER PRIMARY KEY, id_usuario INTEGER NOT NULL, tipo INTEGER NOT NULL,
            asunto TEXT NOT NULL, fecha TEXT NOT NULL);
        CREATE TABLE ho_consulta_mensajes (id INTEGER PRIMARY KEY, id_consulta INTEGER NOT NULL,
            id_remitente INTEGER NOT NULL, mensaje TEXT NOT NULL, visto TEXT NOT NULL, fecha TEXT NOT NULL);
        CREATE TABLE ho_advertencias (id INTEGER PRIMARY KEY, id_usuario INTEGER NOT NULL, codigo TEXT NOT NULL,
            descripcion TEXT NOT NULL, imagen TEXT NOT NULL, fecha TEXT NOT NULL, visto TEXT NOT NULL);
    )");
    // Fixed rows are written as scripts; rows with a date use bound parameters, because their
    // dates are computed from the clock at seeding time. That keeps the demonstration data recent
    // whatever the day.
    area.seed([](Db& db) {
        db.script(R"(
            INSERT INTO ho_turnos VALUES (1, 'Turno A 7x7'), (2, 'Turno B 7x7'), (3, 'Turno C 4x3');
            INSERT INTO ho_teams VALUES (1, 1, 'Team Rajo Norte'), (2, 1, 'Team Chancado'), (3, 2, 'Team Planta'),
                (4, 3, 'Team Mantención');
            INSERT INTO ho_pabellones VALUES (3, 'Pabellón Cóndor', 3), (5, 'Pabellón Vicuña', 2);
            INSERT INTO ho_camas VALUES (1, 'Junto a la ventana'), (2, 'Junto a la puerta');
            INSERT INTO ho_closets VALUES (1, 'Clóset izquierdo'), (2, 'Clóset derecho');
            INSERT INTO ho_categorias VALUES (1, 'Aseo de habitación'), (2, 'Mantención'), (3, 'Ropa de cama'),
                (4, 'Lavandería');
            INSERT INTO ho_servicios VALUES (1, 1, 'Limpieza general', '0'), (2, 1, 'Limpieza de baño', '0'),
                (3, 1, 'Retiro de basura', '0'), (4, 1, 'Otro', '1'),
                (5, 2, 'Ampolleta quemada', '0'), (6, 2, 'Calefacción', '0'), (7, 2, 'Ducha sin agua caliente', '0'),
                (8, 2, 'Otro', '1'),
                (9, 3, 'Cambio de sábanas', '0'), (10, 3, 'Frazada extra', '0'), (11, 3, 'Toallas', '0'),
                (12, 4, 'Lavado de ropa de trabajo', '0'), (13, 4, 'Planchado', '0'), (14, 4, 'Otro', '1');
            INSERT INTO ho_estados VALUES (1, 'Pendiente'), (2, 'En proceso'), (3, 'Finalizada');
            INSERT INTO ho_criterios VALUES (1, 'Rapidez', '¿Qué tan rápido te atendieron?'),
                (2, 'Calidad', '¿Quedó bien resuelto lo que pediste?'),
                (3, 'Trato', '¿Cómo fue la atención del personal?');
        )");
        // Rooms: three per floor of each pavilion.
        for (const auto& [pabellon, pisos, letra] : {std::tuple{3, 3, "C"}, std::tuple{5, 2, "V"}})
            for (int piso = 1; piso <= pisos; ++piso)
                for (int n = 1; n <= 3; ++n)
                    db.exec("INSERT INTO ho_habitaciones (id_pabellon, piso, nombre) VALUES (?, ?, ?)",
                            {pabellon, piso,
                             QStringLiteral("%1-%2%3")
                                 .arg(QString::fromLatin1(letra))
                                 .arg(piso)
                                 .arg(n, 2, 10, QChar(u'0'))});
        // Camila (1): active requests with and without photos and messages, finished ones rated and not.
        struct Row {
            int id;
            const char* codigo;
            int categoria, estado, finalizada;
            const char* detalle;
            // dia is an offset in days for Stamp, negative for the past; evaluar goes into
            // por_evaluar and decides whether the request is offered for rating.
            int dia, evaluar;
        };
        // The ids are explicit because the services, photos and messages below refer to them.
        // Requests 3 and 4 are finished and wait for a rating, and 5 is finished without waiting
        // for one. The codes stay below HT-2500, where the numbering of new requests begins.
        for (const Row& r : {Row{1, "HT-2481", 1, 2, 0, "La ducha quedó con barro después del corte de agua.", -1, 0},
                             Row{2, "HT-2477", 2, 1, 0, "", -3, 0}, Row{3, "HT-2430", 3, 3, 1, "", -12, 1},
                             Row{4, "HT-2411", 2, 3, 1, "Se escucha ruido en la calefacción de noche.", -20, 1},
                             Row{5, "HT-2398", 4, 3, 1, "", -30, 0}})
            db.exec("INSERT INTO ho_solicitudes (id, id_usuario, codigo, id_categoria, id_estado, finalizada, detalle, "
                    "fecha, id_turno, id_team, id_habitacion, id_cama, id_closet, por_evaluar) "
                    "VALUES (?, 1, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, ?)",
                    {r.id, r.codigo, r.categoria, r.estado, r.finalizada, r.detalle, Stamp(r.dia, "08:15"), r.evaluar});
        // Service 4 is an "Otro" entry, so its link row carries a text; the others leave it empty.
        // The photo rows omit bytes, which then takes its default of 0.
        db.script(R"(
            INSERT INTO ho_solicitud_servicios VALUES (1, 2, ''), (1, 4, 'Cambiar cortina'), (2, 5, ''), (3, 9, ''),
                (3, 10, ''), (4, 6, ''), (5, 12, '');
            INSERT INTO ho_fotos (id_solicitud, archivo) VALUES (1, 'logistics/hoteleria/bano.svg'), (1, 'logistics/hoteleria/cortina.svg'),
                (4, 'logistics/hoteleria/calefactor.svg');
        )");
        // Within a conversation the rows are inserted oldest first, because Messages takes a
        // higher id to mean a newer message. Sender 9 plays the staff. The third row is unseen and
        // holds the {media} marker, so request 1 shows both a new message and a picture.
        db.exec("INSERT INTO ho_mensajes (id_solicitud, id_remitente, mensaje, visto, fecha) VALUES "
                "(1, 1, 'Hola, ¿pueden pasar antes de las 19:00?', '1', ?), "
                "(1, 9, 'Hola Camila, pasamos hoy a las 17:30.', '1', ?), "
                "(1, 9, '<img src=\"{media}logistics/hoteleria/bano-listo.svg\" alt=\"baño\">', '0', ?), "
                "(4, 9, 'Revisamos la calefacción y cambiamos el termostato.', '1', ?)",
                {Stamp(-1, "09:02"), Stamp(-1, "09:40"), Stamp(0, "07:10"), Stamp(-19, "15:20")});
        db.exec("INSERT INTO ho_consultas (id, id_usuario, tipo, asunto, fecha) VALUES "
                "(1, 1, 1, '¿Hasta qué hora funciona la lavandería?', ?), (2, 1, 2, 'Más enchufes en las "
                "habitaciones', ?), "
                "(3, 1, 1, '¿Puedo cambiar de habitación?', ?)",
                {Day(-4), Day(-8), Day(-15)});
        // Threads 1 and 2 end in an unseen answer and thread 3 in a seen one. This gives the
        // unread counter something to count for both types of thread.
        db.exec("INSERT INTO ho_consulta_mensajes (id_consulta, id_remitente, mensaje, visto, fecha) VALUES "
                "(1, 1, '¿Hasta qué hora funciona la lavandería los domingos?', '1', ?), "
                "(1, 9, 'Los domingos atiende de 09:00 a 21:00.', '0', ?), "
                "(2, 1, 'Sería bueno tener un enchufe junto a cada cama.', '1', ?), "
                "(2, 9, 'Gracias, lo incluimos en la próxima mantención.', '0', ?), "
                "(3, 1, 'Quisiera una habitación en el primer piso.', '1', ?), "
                "(3, 9, 'Hazlo en la recepción del pabellón.', '1', ?)",
                {Stamp(-4, "20:10"), Stamp(-3, "08:30"), Stamp(-8, "21:00"), Stamp(-7, "10:00"), Stamp(-15, "18:00"),
                 Stamp(-14, "09:00")});
        // The second warning is the unseen one, so get_ver_vistos_advertencia answers true until
        // it is marked. It is also the one with a picture; the others store an empty path.
        db.exec("INSERT INTO ho_advertencias (id_usuario, codigo, descripcion, imagen, fecha, visto) VALUES "
                "(1, 'Ruido después de las 23:00', 'Se registró música alta en tu habitación pasadas las 23:00. "
                "Recuerda que tus compañeros del turno de noche descansan.', '', ?, '1'), "
                "(1, 'Toalla en el pasillo', 'Encontramos tu toalla colgada en la baranda del pasillo. Usa el "
                "colgador de la habitación.', 'logistics/hoteleria/pasillo.svg', ?, '0'), "
                "(1, 'Visita fuera de horario', 'Recibiste una visita fuera del horario permitido.', '', ?, '1')",
                {Day(-40), Day(-2), Day(-60)});
    });

    // Contact data edited by the user lies in ho_contacto and takes precedence over personas. The
    // left join keeps users who never edited anything, and the fallback is decided for each column
    // by its NULL.
    area.post("hoteleria/get_usuario_info.php", [](const StandIn::Request& request, Db& db) {
        const QVariantMap row = db.row("SELECT p.correo, p.telefono, c.correo AS c2, c.telefono AS t2 FROM personas p "
                                       "LEFT JOIN ho_contacto c ON c.id_usuario = p.id WHERE p.id = ?",
                                       {request.value("id_usuario")});
        return Reply::Json(QJsonObject{
            {"datos",
             QJsonObject{
                 {"correo_usuario", row["c2"].isNull() ? row["correo"].toString() : row["c2"].toString()},
                 {"telefono_usuario", row["t2"].isNull() ? row["telefono"].toString() : row["t2"].toString()}}}});
    });
    area.post("hoteleria/get_turnos.php", [](const StandIn::Request&, Db& db) {
        return Reply::Json(QJsonObject{
            {"turnos", db.rows("SELECT id AS id_turno, nombre AS nombre_turno FROM ho_turnos ORDER BY id")}});
    });
    // Teams belong to a shift, so the client has to choose the shift first; a shift without teams
    // gives an empty list.
    area.post("hoteleria/get_teams.php", [](const StandIn::Request& request, Db& db) {
        return Reply::Json(QJsonObject{{"teams",
                                        db.rows("SELECT id AS id_team, nombre AS nombre_team FROM ho_teams "
                                                "WHERE id_turno = ? ORDER BY id",
                                                {request.value("id_turno")})}});
    });
    area.post("hoteleria/get_pabellones.php", [](const StandIn::Request&, Db& db) {
        return Reply::Json(QJsonObject{{"pabellones",
                                        db.rows("SELECT id AS id_pabellon, nombre AS nombre_pabellon "
                                                "FROM ho_pabellones ORDER BY id")}});
    });
    // Floors are derived from the rooms that exist, not from the pisos column, so a floor without
    // rooms is not offered. Pavilion 5 gives 1 and 2.
    area.post("hoteleria/get_pisos.php", [](const StandIn::Request& request, Db& db) {
        return Reply::Json(QJsonObject{{"piso",
                                        db.rows("SELECT DISTINCT piso FROM ho_habitaciones WHERE id_pabellon = ? "
                                                "ORDER BY piso",
                                                {request.value("id_pabellon")})}});
    });
    area.post("hoteleria/get_lista_habitaciones.php", [](const StandIn::Request& request, Db& db) {
        return Reply::Json(
            QJsonObject{{"habitaciones",
                         db.rows("SELECT id AS id_habitacion, nombre AS nombre_habitacion FROM ho_habitaciones "
                                 "WHERE id_pabellon = ? AND piso = ? ORDER BY id",
                                 {request.value("id_pabellon"), request.value("piso")})}});
    });
    // The bed positions, like the closets below, form one common list; the answer does not depend
    // on the room.
    area.post("hoteleria/get_ubicacion_cama.php", [](const StandIn::Request&, Db& db) {
        return Reply::Json(
            QJsonObject{{"message", "ok"},
                        {"ubicacion", db.rows("SELECT id AS id_cama, nombre AS ubicacion FROM ho_camas ORDER BY id")}});
    });
    area.post("hoteleria/get_ubicacion_closet.php", [](const StandIn::Request&, Db& db) {
        return Reply::Json(QJsonObject{
            {"ubicacion", db.rows("SELECT id AS id_closet, nombre AS ubicacion FROM ho_closets ORDER BY id")}});
    });
    // The user id is the primary key, so a first edit inserts a row and a later one replaces it
    // whole. The client must therefore send both the mail and the phone, even if just one of them
    // changed.
    area.post("hoteleria/post_editar_celu_correo.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        db.exec("INSERT OR REPLACE INTO ho_contacto (id_usuario, correo, telefono) VALUES (?, ?, ?)",
                {datos["id_usuario"].toInt(), datos["correo"].toString(), datos["telefono"].toString()});
        return Reply::Json(QJsonObject{{"message", "datos actualizados"}});
    });
    area.post("hoteleria/get_servicios.php", [](const StandIn::Request&, Db& db) {
        return Reply::Json(QJsonObject{{"servicios", Catalogue(db)}});
    });
    area.post("hoteleria/post_crear_solicitud.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        const QJsonArray servicios = datos["servicios"].toArray();
        // Stops before anything is written, and also guarantees that servicios[0] below exists.
        if (datos.isEmpty() || servicios.isEmpty())
            return Reply::Json(QJsonObject{{"message", "faltan datos"}});
        // The category is not taken from the client but looked up from the first service, so the
        // services of one request are expected to share a category.
        const int categoria = db.scalar("SELECT id_categoria FROM ho_servicios WHERE id = ?",
                                        {servicios[0].toObject()["id_servicio"].toInt()})
                                  .toInt();
        // The id is computed before the insert because the code is built from it. With the five
        // seeded requests the next id is 6 and the code HT-2506; coalesce makes an empty table
        // start at 1.
        const qint64 next = db.scalar("SELECT coalesce(max(id), 0) + 1 FROM ho_solicitudes").toLongLong();
        const QString codigo = QStringLiteral("HT-%1").arg(2500 + next);
        // A new request starts in state 1, "Pendiente", and not finished. por_evaluar is left to
        // its default of 0, so it is not offered for rating.
        db.exec(
            "INSERT INTO ho_solicitudes (id, id_usuario, codigo, id_categoria, id_estado, finalizada, detalle, fecha, "
            "id_turno, id_team, id_habitacion, id_cama, id_closet) VALUES (?, ?, ?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?)",
            {next, datos["id_usuario"].toInt(), codigo, categoria, datos["detalle_solicitud"].toString(),
             Clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm")), datos["id_turno"].toInt(),
             datos["id_team"].toInt(), datos["id_habitacion"].toInt(), datos["id_cama"].toInt(),
             datos["id_closet"].toInt()});
        for (const QJsonValue s : servicios)
            db.exec("INSERT INTO ho_solicitud_servicios VALUES (?, ?, ?)",
                    {next, s.toObject()["id_servicio"].toInt(), s.toObject()["descripcion_servicio"].toString()});
        // The uploaded picture itself is not kept. The base64 text is decoded just to record its
        // size in bytes, so "AAAA" counts as 3, and the row points to one fixed image.
        for (const QJsonValue f : datos["fotos_solicitud"].toArray())
            db.exec("INSERT INTO ho_fotos (id_solicitud, archivo, bytes) VALUES (?, 'logistics/hoteleria/foto.svg', ?)",
                    {next, QByteArray::fromBase64(f.toObject()["foto"].toString().toLatin1()).size()});
        return Reply::Json(QJsonObject{{"message", "solicitud creada"}, {"solicitud", codigo}});
    });
    // The comparison with "2" yields the finalizada value to look for: "2" selects finished
    // requests and anything else active ones. For user 1 the seed data gives 2, 1 for active and
    // 5, 4, 3 for finished.
    area.post("hoteleria/get_lista_solicitudes.php", [](const StandIn::Request& request, Db& db) {
        QJsonArray list;
        for (const QVariantMap& row :
             db.query(QString::fromLatin1(SolicitudSql)
                          + u"WHERE s.id_usuario = ? AND s.finalizada = ? ORDER BY s.id DESC"_qs,
                      {request.value("id_usuario"), request.value("tipo_solicitud") == u"2"}))
            list.append(RequestJson(request, db, row, false));
        return Reply::Json(QJsonObject{{"solicitudes", list}});
    });
    // One handler serves both detail paths, as it finds the request by id whatever its state; the
    // client learns the state from tipo_solicitud.
    const auto detalle = [](const StandIn::Request& request, Db& db) {
        const QVariantMap row =
            db.row(QString::fromLatin1(SolicitudSql) + u"WHERE s.id = ?"_qs, {request.value("id_solicitud")});
        // An unknown id is answered with a message and without the "solicitud" key, so a client
        // has to check for that key.
        if (row.isEmpty())
            return Reply::Json(QJsonObject{{"message", "no existe"}});
        return Reply::Json(QJsonObject{{"solicitud", RequestJson(request, db, row, true)}});
    };
    area.post("hoteleria/get_datos_solicitud_activa.php", detalle);
    area.post("hoteleria/get_datos_solicitud_finalizada.php", detalle);
    // The message starts as unseen. If the owner of the request wrote it, it does not raise the
    // owner's nuevo_mensaje, since that count skips the owner's messages.
    area.post("hoteleria/post_crearmensaje_solicitud.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        db.exec("INSERT INTO ho_mensajes (id_solicitud, id_remitente, mensaje, visto, fecha) VALUES (?, ?, ?, '0', ?)",
                {datos["id_solicitud"].toInt(), datos["id_usuario"].toInt(), datos["mensaje"].toString(),
                 Clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm"))});
        return Reply::Text("true");
    });
    // Marks what the others wrote as seen by this user. The user's own messages are left out,
    // because their flag tells whether the other side has read them. After this call by the owner,
    // nuevo_mensaje is false for the request.
    area.post("hoteleria/post_insertarvistos_mensajessolicitud.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        db.exec("UPDATE ho_mensajes SET visto = '1' WHERE id_solicitud = ? AND id_remitente <> ?",
                {datos["id_solicitud"].toInt(), datos["id_usuario"].toInt()});
        return Reply::Text("true");
    });
    // Lists the requests still waiting for a rating, lowest id first, unlike the normal list; with
    // the seed data that is 3 and then 4.
    area.post("hoteleria/get_evaluar_calificacion.php", [](const StandIn::Request& request, Db& db) {
        QJsonArray list;
        for (const QVariantMap& row : db.query(QString::fromLatin1(SolicitudSql)
                                                   + u"WHERE s.id_usuario = ? AND s.por_evaluar = 1 ORDER BY s.id"_qs,
                                               {request.value("id_usuario")}))
            list.append(RequestJson(request, db, row, false));
        return Reply::Json(QJsonObject{{"solicitudes", list}});
    });
    area.post("hoteleria/post_calificarsolicitud.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        // The insert names no columns, so the values must follow the order in the schema: request,
        // criterion, score.
        for (const QJsonValue c : datos["calificaciones"].toArray())
            db.exec("INSERT INTO ho_calificaciones VALUES (?, ?, ?)",
                    {datos["id_solicitud"].toInt(), c.toObject()["id_calificacion"].toInt(),
                     c.toObject()["puntuacion"].toInt()});
        // Clearing the flag is what takes the request off the list of get_evaluar_calificacion.
        // The user id must match the owner, or no row changes.
        db.exec("UPDATE ho_solicitudes SET por_evaluar = 0 WHERE id = ? AND id_usuario = ?",
                {datos["id_solicitud"].toInt(), datos["id_usuario"].toInt()});
        return Reply::Text("true");
    });
    // Counts threads with unread answers, not messages, hence the DISTINCT. A missing or
    // non-numeric type becomes 0 and means all threads, 1 means type 1 and 2 means every other
    // type. The type is passed three times because each question mark takes its own value. For
    // user 1 the seed data gives 2, 1 and 1 for types 0, 1 and 2.
    area.post("hoteleria/get_contador_mensajes_consultasysugerencias.php", [](const StandIn::Request& request, Db& db) {
        const int tipo = request.value("tipo_solicitud").toInt();
        const int count =
            db.scalar(
                  "SELECT count(DISTINCT c.id) FROM ho_consultas c JOIN ho_consulta_mensajes m ON m.id_consulta = c.id "
                  "WHERE c.id_usuario = ? AND m.id_remitente <> c.id_usuario AND m.visto = '0' AND "
                  "(? = 0 OR (? = 1 AND c.tipo = 1) OR (? = 2 AND c.tipo <> 1))",
                  {request.value("id_usuario"), tipo, tipo, tipo})
                .toInt();
        return Reply::Json(QJsonObject{{"message", "ok"}, {"mensajes", count}});
    });
    area.post("hoteleria/get_asuntos_consultasysugerencias.php", [](const StandIn::Request& request, Db& db) {
        QJsonArray list;
        // The subquery counts unseen answers per thread and keeps threads that have none, with 0.
        // It uses the same test as the counter above, so the marks in this list agree with that
        // number. Threads hold a single date, which is sent as both creation and modification.
        for (const QVariantMap& c : db.query("SELECT c.id, c.tipo, c.asunto, c.fecha, (SELECT count(*) FROM "
                                             "ho_consulta_mensajes m WHERE m.id_consulta = c.id AND m.id_remitente <> "
                                             "c.id_usuario AND m.visto = '0') AS nuevos FROM ho_consultas c WHERE "
                                             "c.id_usuario = ? ORDER BY c.id",
                                             {request.value("id_usuario")}))
            list.append(QJsonObject{{"titulo_asunto", c["asunto"].toString()},
                                    {"id_consulta_sugerencia", c["id"].toInt()},
                                    {"fecha_creacion", c["fecha"].toString()},
                                    {"fecha_modificacion", c["fecha"].toString()},
                                    {"tipo_solicitud", c["tipo"].toInt()},
                                    {"nuevo_mensaje", c["nuevos"].toInt() > 0}});
        return Reply::Json(QJsonObject{{"message", "ok"}, {"mensajes", list}});
    });
    // Uses the same reader as the request chat, so threads also come newest first and with their
    // media addresses filled in.
    area.post("hoteleria/get_mensajes_consultasugerencia.php", [](const StandIn::Request& request, Db& db) {
        return Reply::Json(QJsonObject{{"mensajes",
                                        Messages(request, db, "ho_consulta_mensajes", "id_consulta",
                                                 request.value("id_consulta_sugerencia").toLongLong())}});
    });
    area.post("hoteleria/post_insertarvistos_mensajes_consultasugerencia.php",
              [](const StandIn::Request& request, Db& db) {
                  const QJsonObject datos = Datos(request);
                  // Leaves the user's own messages alone, as in the request chat; the counter and
                  // the nuevo_mensaje mark both drop the thread afterwards.
                  db.exec("UPDATE ho_consulta_mensajes SET visto = '1' WHERE id_consulta = ? AND id_remitente <> ?",
                          {datos["id_consulta_sugerencia"].toInt(), datos["id_usuario"].toInt()});
                  return Reply::Text("true");
              });
    area.post("hoteleria/post_crearmensaje_consultasugerencia.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        db.exec("INSERT INTO ho_consulta_mensajes (id_consulta, id_remitente, mensaje, visto, fecha) "
                "VALUES (?, ?, ?, '0', ?)",
                {datos["id_consulta_sugerencia"].toInt(), datos["id_usuario"].toInt(), datos["mensaje"].toString(),
                 Clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm"))});
        return Reply::Text("true");
    });
    area.post("hoteleria/post_guardarnueva_consultasugerencia.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        // The thread has to be inserted first, since its new id links the opening message to it.
        // The thread gets a bare date and the message a date with time, as in the seed data.
        const qint64 id =
            db.insert("INSERT INTO ho_consultas (id_usuario, tipo, asunto, fecha) VALUES (?, ?, ?, ?)",
                      {datos["id_usuario"].toInt(), datos["id_tipo"].toInt(), datos["asunto"].toString(), Day(0)});
        db.exec("INSERT INTO ho_consulta_mensajes (id_consulta, id_remitente, mensaje, visto, fecha) VALUES (?, ?, ?, "
                "'0', ?)",
                {id, datos["id_usuario"].toInt(), datos["mensaje"].toString(),
                 Clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm"))});
        return Reply::Text("true");
    });
    area.post("hoteleria/get_tips_convivencia.php", [](const StandIn::Request& request, Db&) {
        QJsonArray tips;
        int n = 0;
        // The entries of a braced list are evaluated from left to right, so ++n has run before n
        // is used in the address: the first tip gets id "1" and tip-1.html. Moving the address
        // above the id would shift its number by one. The titles contain accents and are therefore
        // read as UTF-8.
        for (const char* titulo : {"Respeta el descanso del turno de noche", "Mantén ordenado el baño compartido",
                                   "Cuida la temperatura de la habitación"})
            tips.append(QJsonObject{
                {"id_convivencia", QString::number(++n)},
                {"titulo_convivencia", QString::fromUtf8(titulo)},
                {"url_convivencia", request.mediaUrl(QStringLiteral("logistics/hoteleria/tip-%1.html").arg(n))}});
        return Reply::Json(QJsonObject{{"tips", tips}});
    });
    area.post("hoteleria/get_reglamento.php", [](const StandIn::Request& request, Db&) {
        return Reply::Json(
            QJsonObject{{"reglamento", request.mediaUrl(QStringLiteral("logistics/hoteleria/reglamento.html"))}});
    });
    area.post("hoteleria/get_lista_advertencias.php", [](const StandIn::Request& request, Db& db) {
        QJsonArray list;
        // A warning without a picture sends an empty address; passing the empty path to mediaUrl
        // would give the client something to load. visto goes out as the stored text, not as a
        // boolean.
        for (const QVariantMap& a :
             db.query("SELECT * FROM ho_advertencias WHERE id_usuario = ? ORDER BY id", {request.value("id_usuario")}))
            list.append(
                QJsonObject{{"id_advertencia", a["id"].toInt()},
                            {"id_usuario_fk", a["id_usuario"].toInt()},
                            {"codigo_advertencia", a["codigo"].toString()},
                            {"descripcion_advertencia", a["descripcion"].toString()},
                            {"url_img_advertencia",
                             a["imagen"].toString().isEmpty() ? QString() : request.mediaUrl(a["imagen"].toString())},
                            {"fecha_creacion", a["fecha"].toString()},
                            {"visto", a["visto"].toString()}});
        return Reply::Json(QJsonObject{{"advertencias", list}});
    });
    // Just reports whether any warning is unseen and changes nothing; the flags are set by the
    // handler below.
    area.post("hoteleria/get_ver_vistos_advertencia.php", [](const StandIn::Request& request, Db& db) {
        const int unseen = db.scalar("SELECT count(*) FROM ho_advertencias WHERE id_usuario = ? AND visto = '0'",
                                     {request.value("id_usuario")})
                               .toInt();
        return Reply::Json(QJsonObject{{"message", "ok"}, {"no_visto", unseen > 0}});
    });
    area.post("hoteleria/post_insertarvistos_advertencias.php", [](const StandIn::Request& request, Db& db) {
        const QJsonObject datos = Datos(request);
        // Marks one warning per call, and only if it belongs to the given user. The reply is
        // "true" even when no row matched.
        db.exec("UPDATE ho_advertencias SET visto = '1' WHERE id = ? AND id_usuario = ?",
                {datos["id_advertencia"].toInt(), datos["id_usuario"].toInt()});
        return Reply::Text("true");
    });
}

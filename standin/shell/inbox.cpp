// The notification inbox of the home screen: the push notifications sent to each colleague, which ones they
// have seen and which ones they removed.
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

using namespace StandIn;

namespace {

/// A stamp as the services write them: "2021-03-05T08:30:00.000Z".
QString Stamp(const QDateTime& moment)
{
    // The quoted T and Z are literal text, and zzz pads the milliseconds to three digits: 7:30
    // ends in T07:30:00.000Z.
    return moment.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_qs);
}

// A template for one notification: the seed writes a copy of it for every person. The minute is
// fixed at 30, so `hour` 9 means 09:30, and `hour` has no effect when `daysAgo` is negative.
struct Demo {
    int modulo;
    const char* mensaje;
    int daysAgo; ///< -1: sent without a date
    int hour;
};

// Oldest first: the list answers newest first.
const Demo Notifications[] = {
    {1, "Bienvenida a Velunda: desde aquí recibirás los avisos de Talvora.", -1, 0},
    {6, "Tu solicitud de hotelería para el próximo turno fue aprobada.", 6, 9},
    {3, "Tu equipo de protección personal está listo para retiro en Bodega Rajo Norte.", 4, 11},
    {16, "Nueva encuesta: cuéntanos cómo fue tu último cambio de turno.", 3, 15},
    {9, "Tienes un mensaje nuevo de Mesa de Personas.", 1, 8},
    {5, "Rajo Norte cumple un año sin accidentes en ruta.", 0, 7},
};

} // namespace

STANDIN_AREA(inbox)
{
    // Removing a notification sets `eliminada` and keeps the row; the list and the unseen count
    // both leave such rows out. The ids also carry the order in time, since the list sorts by them
    // and marking as seen compares them.
    area.schema(R"(
        CREATE TABLE notificaciones_modulos (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL
        );
        CREATE TABLE notificaciones (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            id_modulo INTEGER NOT NULL,
            mensaje TEXT NOT NULL,
            fecha TEXT NOT NULL DEFAULT '',   -- '' when sent without a date
            visto INTEGER NOT NULL DEFAULT 0,
            eliminada INTEGER NOT NULL DEFAULT 0
        );
    )");
    area.seed([](Db& db) {
        // The names that the list shows beside each notification. An id without an entry here,
        // such as 20, is still listed, with an empty name.
        const std::pair<int, const char*> modules[] = {
            {1, "General"},          {2, "Reconocimiento"}, {3, "EPP"},
            {4, "Transporte"},       {5, "Noticias"},       {6, "Hotelería"},
            {7, "Ropa corporativa"}, {8, "Muro"},           {9, "Chat"},
            {10, "Contactos"},       {11, "Cumpleaños"},    {12, "TV"},
            {13, "Actividades"},     {14, "Turnos"},        {15, "Seguridad"},
            {16, "Encuestas"},       {17, "Galería"},       {18, "Beneficios"},
            {19, "Bazar"},           {36, "Alerta push"},
        };
        for (const auto& [id, name] : modules)
            db.exec("INSERT INTO notificaciones_modulos (id, nombre) VALUES (?, ?)", {id, QString::fromUtf8(name)});
        const QDateTime now = Clock::Now();
        // The inbox is filled just for the people present now; someone added later starts with an
        // empty one.
        const QList<QVariantMap> people = db.query("SELECT id FROM personas ORDER BY id");
        for (const QVariantMap& person : people) {
            // Keep this order: inserting oldest first gives later notifications higher ids within
            // each person's inbox, which the routes below take as newer.
            for (const Demo& demo : Notifications) {
                // The date is left out before any arithmetic on -1. QStringLiteral("") is empty
                // but not null, unlike QString(), and the column is NOT NULL. With today at
                // 2021-03-05, 4 days ago at hour 11 gives 2021-03-01T11:30:00.000Z.
                const QString fecha = demo.daysAgo < 0
                    ? QStringLiteral("")
                    : Stamp(QDateTime(now.date().addDays(-demo.daysAgo), QTime(demo.hour, 30)));
                db.exec("INSERT INTO notificaciones (id_usuario, id_modulo, mensaje, fecha) VALUES (?, ?, ?, ?)",
                        {person.value("id"), demo.modulo, QString::fromUtf8(demo.mensaje), fecha});
            }
        }
    });

    // SQLite builds the whole reply. The inner SELECT sorts before the rows are gathered, and
    // json() makes the array nest as JSON instead of as a quoted string. Nothing to list gives an
    // empty array.
    area.post("notificationPush/get_lista_notificaciones.php", [](const Request& request, Db& db) {
        return Reply::JsonText(
            db.json("SELECT json_object('notificaciones', json(coalesce((SELECT json_group_array(json_object("
                    "  'id', n.id, 'mensaje', n.mensaje, 'fecha', n.fecha,"
                    "  'modulo', json_object('id', n.id_modulo, 'nombre', coalesce(m.nombre, '')))) "
                    "  FROM (SELECT * FROM notificaciones WHERE id_usuario = ? AND eliminada = 0 ORDER BY id DESC) n "
                    "  LEFT JOIN notificaciones_modulos m ON m.id = n.id_modulo), '[]')))",
                    {request.value("id_usuario")}));
    });
    // An aggregate without GROUP BY yields a row even when nothing matches, so an unknown user
    // gets a count of 0.
    area.post("notificationPush/get_visto_notificaciones.php", [](const Request& request, Db& db) {
        return Reply::JsonText(db.json("SELECT json_object('notificacion', count(*)) FROM notificaciones "
                                       "WHERE id_usuario = ? AND eliminada = 0 AND visto = 0",
                                       {request.value("id_usuario")}));
    });
    // For a user with notifications 1 to 6, an `id_notificacion` of 4 marks 1 to 4 and leaves 5
    // and 6 unseen. A missing or unreadable id becomes 0, below the ids SQLite assigns here, so
    // nothing is marked.
    area.post("notificationPush/post_actualizar_visto_notificaciones.php", [](const Request& request, Db& db) {
        // Seeing the newest notification marks it and every older one as seen.
        db.exec("UPDATE notificaciones SET visto = 1 WHERE id_usuario = ? AND id <= ?",
                {request.value("id_usuario"), request.number("id_notificacion").value_or(0)});
        return Reply::Text("true");
    });
    area.post("notificationPush/post_remove_notificaciones.php", [](const Request& request, Db& db) {
        // The ids come as one comma-separated text: "12, 15,,x" gives "12", " 15" and "x"; the
        // trim below mends the second and the number check drops the third.
        const QStringList ids = request.value("notificaciones").split(',', Qt::SkipEmptyParts);
        int removed = 0;
        for (const QString& id : ids) {
            bool ok = false;
            const qint64 value = id.trimmed().toLongLong(&ok);
            // The user's id is part of the condition, so an id from someone else's inbox changes
            // nothing.
            if (ok)
                removed += db.exec("UPDATE notificaciones SET eliminada = 1 WHERE id = ? AND id_usuario = ?",
                                   {value, request.value("id_usuario")});
        }
        // One match is enough for "true", even if other ids in the list were skipped. Removing the
        // same notification twice also matches, because the UPDATE does not look at `eliminada`.
        return Reply::Text(removed > 0 ? "true" : "false");
    });
}

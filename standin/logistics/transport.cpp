/*
 * Serves the endpoints through which workers look up travel days, legs and seats and then book,
 * change, cancel or view transport requests. Tables hold all state that outlasts a request, and
 * seeding fills them with demo trips dated from the current day. Seat availability is kept twice
 * over: as a flag on the seat row and as the request rows that name the seat. Book and Drop change
 * both sides together, so the handlers that write run them inside a transaction. The handlers that
 * only read turn rows into the JSON shapes the client expects.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

/// Seats of each bus layout.
int Capacity(int tipoBus)
{
    // Layouts are numbered from 1, so slot 0 only pads the table: layout 2 gives 42 seats. Any
    // number outside 1 to 4 gives 0, and the seeding loop then creates no seats for that leg.
    constexpr int sizes[] = {0, 8, 42, 43, 60};
    return tipoBus >= 1 && tipoBus <= 4 ? sizes[tipoBus] : 0;
}

// Needs a valid date. QDate counts Monday as 1 and Sunday as 7, hence the shift by one, but it
// gives 0 for an invalid date, which would index before the array.
QString Weekday(const QDate& date)
{
    static const char* names[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
    return QString::fromUtf8(names[date.dayOfWeek() - 1]);
}

// Seed data for one row of tr_tramos. The members follow the order of the initializers in the
// seed's table, so a new member belongs at the end with a default, as with the last one.
struct Leg {
    // Id of a tr_viajes row; the seed numbers those rows 1 to 4 itself, so the value can be
    // written by hand here.
    int viaje;
    int tipo; // 2 land, 3 air
    const char* inicio;
    const char* destino;
    const char* hora;
    const char* vuelta;
    // Index into the layouts of Capacity, not a seat count.
    int tipoBus;
    // Nonzero makes the seed attach its whole set of connecting buses, with their seats, to this
    // leg.
    int busConexion;
    // Overrides the usual pattern of free seats, giving a leg that is listed but cannot be booked.
    bool full = false;
};

// Seed data for a connecting bus. Unlike a leg, it states its seat count directly and not through
// a layout number. Hour and minute stay separate strings, which keeps a minute such as "00" at two
// digits.
struct Connection {
    const char* ciudad;
    int capacidad;
    const char* hora;
    const char* minuto;
};

// Lists the seats of one leg or of one connection. Table and key are spliced into the SQL because
// identifiers cannot be bound as parameters, so callers must pass fixed names, as both do here;
// the id is bound. The availability goes out as the number 0 or 1, which lets the caller count
// free seats by adding them up.
QJsonArray Seats(Db& db, const QString& table, const QString& key, qint64 id, bool conexion)
{
    QJsonArray seats;
    for (const QVariantMap& seat :
         db.query("SELECT id, nombre, disponible FROM " + table + " WHERE " + key + " = ? ORDER BY id", {id})) {
        QJsonObject o{{"id", seat["id"].toInt()},
                      {"asiento", seat["nombre"].toString()},
                      {"piso", 1},
                      {"disponible", seat["disponible"].toInt()}};
        // The seat's name goes out a second time under a key that depends on the kind of bus, so
        // the flag must agree with the table that is passed.
        o.insert(conexion ? "nombre_asiento_con" : "nombre_asiento", seat["nombre"].toString());
        seats.append(o);
    }
    return seats;
}

/// Frees the seats of a user's request rows and removes them.
void Drop(Db& db, const QList<qint64>& ids)
{
    for (qint64 id : ids) {
        // The seat ids have to be read before the row is deleted, as nothing else records which
        // seats the request held.
        const QVariantMap row = db.row("SELECT id_asiento, id_asiento_con FROM tr_solicitudes WHERE id = ?", {id});
        // An id may already be gone through an earlier turn of this loop. With ids 1 and 2, where
        // 2 is the return of 1, dropping 1 deletes both rows and 2 is then skipped.
        if (row.isEmpty())
            continue;
        db.exec("UPDATE tr_asientos SET disponible = 1 WHERE id = ?", {row["id_asiento"]});
        // A request without a connecting bus stores 0 here, which matches no seat, so the update
        // does nothing.
        db.exec("UPDATE tr_asientos_con SET disponible = 1 WHERE id = ?", {row["id_asiento_con"]});
        // The second condition takes the return row along with its outbound row, so no return is
        // left pointing at a missing request.
        db.exec("DELETE FROM tr_solicitudes WHERE id = ? OR id_ida = ?", {id, id});
    }
}

/// Books a request: checks the seats, takes them and writes the outbound row and, for a round trip, the return.
/// Gives the outbound row's id, or 0 when a seat is no longer free.
qint64 Book(const Request& request, Db& db, qint64 keepSeat = 0, qint64 keepConSeat = 0)
{
    // Missing or non-numeric ids become 0, which matches no seat row, so such a request ends in
    // the refusal below.
    const qint64 tramo = request.value("id_tramo").toLongLong();
    const qint64 asiento = request.value("id_asiento").toLongLong();
    const bool conexion = request.value("bus_conexion") == u"1";
    const qint64 asientoCon = request.value("id_asiento_con").toLongLong();
    // Matching on the leg as well as the seat refuses a seat that exists but belongs to another
    // leg: the query then finds no row and the result is an invalid variant.
    const QVariant free =
        db.scalar("SELECT disponible FROM tr_asientos WHERE id = ? AND id_tramo = ?", {asiento, tramo});
    // A seat marked as taken passes only if it is the one named by keepSeat. A new booking leaves
    // that at 0, so for it the flag alone decides.
    if (!free.isValid() || (free.toInt() != 1 && asiento != keepSeat))
        return 0;
    if (conexion) {
        // The join checks the whole chain: the seat must be on the chosen connection, and that
        // connection must serve the chosen leg.
        const QVariant freeCon =
            db.scalar("SELECT s.disponible FROM tr_asientos_con s JOIN tr_conexiones c ON c.id = s.id_conexion "
                      "WHERE s.id = ? AND c.id = ? AND c.id_tramo = ?",
                      {asientoCon, request.value("id_ciudad_con").toLongLong(), tramo});
        if (!freeCon.isValid() || (freeCon.toInt() != 1 && asientoCon != keepConSeat))
            return 0;
    }
    // Both seats have been checked before the first write. A refusal therefore leaves the tables
    // as they were, even though the caller's transaction ends normally when 0 is returned.
    db.exec("UPDATE tr_asientos SET disponible = 0 WHERE id = ?", {asiento});
    if (conexion)
        db.exec("UPDATE tr_asientos_con SET disponible = 0 WHERE id = ?", {asientoCon});
    // These 11 values must keep the order of the first 11 columns in the insert below; the last
    // two, regreso and id_ida, differ between the rows and are appended to a copy. Without a
    // connecting bus the city and its seat are stored as 0, whatever the request sent.
    const QVariantList common = {request.value("id_usuario").toLongLong(),
                                 tramo,
                                 asiento,
                                 conexion ? 1 : 0,
                                 conexion ? request.value("id_ciudad_con").toLongLong() : 0,
                                 conexion ? asientoCon : 0,
                                 request.value("id_team").toLongLong(),
                                 request.value("id_turno").toLongLong(),
                                 request.value("correo"),
                                 request.value("telefono"),
                                 request.value("tipo_traslado").toInt()};
    const QString insert = "INSERT INTO tr_solicitudes (id_usuario, id_tramo, id_asiento, bus_conexion, "
                           "id_ciudad_con, id_asiento_con, id_team, id_turno, correo, telefono, tipo_traslado, "
                           "regreso, id_ida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // The outbound row has regreso 0 and a null id_ida. It must be inserted first, because the
    // return row stores its id.
    const qint64 ida = db.insert(insert, QVariantList(common) << 0 << QVariant());
    // Type 2 is the round trip. The return row repeats the same leg and seat;
    // verSolicitudActualizada.php later swaps the ends of the route for it.
    if (request.value("tipo_traslado") == u"2")
        db.insert(insert, QVariantList(common) << 1 << ida);
    return ida;
}

} // namespace

STANDIN_AREA(logistics_transport)
{
    // In both seat tables disponible is 1 for free and 0 for taken. Trip dates are ISO text, whose
    // alphabetical order is also the order in time, so SQL can compare and sort them as strings.
    // In tr_solicitudes the city and connecting seat carry no foreign key, since 0 there stands
    // for no connecting bus.
    area.schema(R"(
        CREATE TABLE tr_turnos (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE tr_teams (
            id INTEGER PRIMARY KEY,
            id_turno INTEGER NOT NULL REFERENCES tr_turnos(id),
            nombre TEXT NOT NULL
        );
        CREATE TABLE tr_viajes (id INTEGER PRIMARY KEY, fecha TEXT NOT NULL);
        CREATE TABLE tr_tramos (
            id INTEGER PRIMARY KEY,
            id_viaje INTEGER NOT NULL REFERENCES tr_viajes(id),
            id_tipo INTEGER NOT NULL,
            inicio TEXT NOT NULL,
            destino TEXT NOT NULL,
            hora TEXT NOT NULL,
            hora_vuelta TEXT NOT NULL,
            tipo_bus INTEGER NOT NULL,
            bus_conexion INTEGER NOT NULL,
            codigo_tramo TEXT NOT NULL,
            codigo_capacidad TEXT NOT NULL
        );
        CREATE TABLE tr_asientos (
            id INTEGER PRIMARY KEY,
            id_tramo INTEGER NOT NULL REFERENCES tr_tramos(id),
            nombre TEXT NOT NULL,
            disponible INTEGER NOT NULL
        );
        CREATE TABLE tr_conexiones (
            id INTEGER PRIMARY KEY,
            id_tramo INTEGER NOT NULL REFERENCES tr_tramos(id),
            ciudad TEXT NOT NULL,
            capacidad INTEGER NOT NULL,
            hora TEXT NOT NULL,
            minuto TEXT NOT NULL
        );
        CREATE TABLE tr_asientos_con (
            id INTEGER PRIMARY KEY,
            id_conexion INTEGER NOT NULL REFERENCES tr_conexiones(id),
            nombre TEXT NOT NULL,
            disponible INTEGER NOT NULL
        );
        -- Users whose request period is closed.
        CREATE TABLE tr_cerrado (id_usuario INTEGER PRIMARY KEY);
        -- One row per leg; a return row points at its outbound row.
        CREATE TABLE tr_solicitudes (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL,
            id_tramo INTEGER NOT NULL REFERENCES tr_tramos(id),
            id_asiento INTEGER NOT NULL,
            bus_conexion INTEGER NOT NULL,
            id_ciudad_con INTEGER NOT NULL,
            id_asiento_con INTEGER NOT NULL,
            id_team INTEGER NOT NULL,
            id_turno INTEGER NOT NULL,
            correo TEXT NOT NULL,
            telefono TEXT NOT NULL,
            tipo_traslado INTEGER NOT NULL,
            regreso INTEGER NOT NULL,
            id_ida INTEGER
        );
    )");
    // Rows go in from parent to child: shifts before teams, trips before legs, legs before seats
    // and connections, and requests last, because they look up seats that must exist by then.
    area.seed([](Db& db) {
        db.script(R"(
            INSERT INTO tr_turnos (id, nombre) VALUES (1, 'Turno A 7x7'), (2, 'Turno B 7x7'), (3, 'Turno C 4x4');
            INSERT INTO tr_teams (id, id_turno, nombre) VALUES
                (11, 1, 'Team Chancado'), (12, 1, 'Team Mina Rajo'), (13, 1, 'Team Planta'),
                (21, 2, 'Team Mantención'), (22, 2, 'Team Perforación'),
                (31, 3, 'Team Despacho');
        )");
        // Travel days from today: land and air, land only, air only, and a day with neither.
        const QDate today = Clock::Today();
        // The offsets are all positive, so on the day of seeding every trip passes the
        // later-than-today filter of getViajesActuales.php. Trip 4, six days ahead, gets no legs
        // and shows the client a date with nothing to offer.
        const int offsets[] = {2, 3, 5, 6};
        for (int i = 0; i < 4; ++i)
            db.exec("INSERT INTO tr_viajes (id, fecha) VALUES (?, ?)",
                    {i + 1, today.addDays(offsets[i]).toString(Qt::ISODate)});
        // The legs get the ids 1 to 7 in this order on an empty table. The sample requests below
        // name legs 1, 4 and 5 by number, so inserting or moving a line here means changing them
        // too.
        const Leg legs[] = {
            {1, 2, "Antofagasta", "Rajo Norte", "06:30", "20:00", 2, 0},
            {1, 2, "Calama", "Rajo Norte", "07:15", "20:30", 1, 0},
            {1, 2, "Tocopilla", "Rajo Norte", "05:45", "19:30", 3, 0, true},
            {1, 3, "Santiago", "Calama", "08:10", "18:40", 4, 1},
            {1, 3, "La Serena", "Calama", "09:30", "17:55", 1, 0},
            {2, 2, "Antofagasta", "Rajo Norte", "06:30", "20:00", 4, 0},
            {3, 3, "Santiago", "Antofagasta", "07:40", "19:10", 2, 1},
        };
        const Connection conexiones[] = {{"Calama", 42, "11", "30"},
                                         {"Rajo Norte", 8, "12", "15"},
                                         {"Sierra Gorda", 43, "12", "00"},
                                         {"Mejillones", 60, "11", "45"}};
        // Raised before each use, so the legs are coded TR-101 to TR-107.
        int code = 100;
        for (const Leg& leg : legs) {
            const qint64 tramo = db.insert(
                "INSERT INTO tr_tramos (id_viaje, id_tipo, inicio, destino, hora, hora_vuelta, tipo_bus, "
                "bus_conexion, codigo_tramo, codigo_capacidad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {leg.viaje, leg.tipo, leg.inicio, leg.destino, leg.hora, leg.vuelta, leg.tipoBus, leg.busConexion,
                 QStringLiteral("TR-%1").arg(++code), QStringLiteral("CAP-%1").arg(Capacity(leg.tipoBus))});
            // Every third seat is taken; a full leg has none left.
            for (int k = 1; k <= Capacity(leg.tipoBus); ++k)
                db.exec("INSERT INTO tr_asientos (id_tramo, nombre, disponible) VALUES (?, ?, ?)",
                        {tramo, QString::number(k), leg.full || k % 3 == 2 ? 0 : 1});
            // Each leg with connections gets rows of its own, so legs 4 and 7 do not share buses:
            // a seat taken to Calama for one stays free for the other.
            if (leg.busConexion) {
                for (const Connection& c : conexiones) {
                    const qint64 con = db.insert(
                        "INSERT INTO tr_conexiones (id_tramo, ciudad, capacidad, hora, minuto) VALUES (?, ?, ?, ?, ?)",
                        {tramo, c.ciudad, c.capacidad, c.hora, c.minuto});
                    // Seats 1, 5, 9 and so on start as taken; a bus of 8 seats therefore begins
                    // with 6 free.
                    for (int k = 1; k <= c.capacidad; ++k)
                        db.exec("INSERT INTO tr_asientos_con (id_conexion, nombre, disponible) VALUES (?, ?, ?)",
                                {con, QString::number(k), k % 4 == 1 ? 0 : 1});
                }
            }
        }
        // Requests already made: a land round trip (user 2, period open), a flight with a connecting bus
        // (user 3, period closed), a flight without one (user 5); user 4 is closed with none.
        const auto book = [&db](int user, int tramo, int asiento, int conexion, int asientoCon, int traslado) {
            // The connection's id doubles as the flag: 0 means no connecting bus. Team 11 and
            // shift 1 are used for every sample request and belong together in tr_teams.
            const QVariantList values = {user,
                                         tramo,
                                         asiento,
                                         conexion ? 1 : 0,
                                         conexion,
                                         asientoCon,
                                         11,
                                         1,
                                         QStringLiteral("persona%1@talvora.cl").arg(user),
                                         "+56 9 5555 0000",
                                         traslado};
            const QString insert = "INSERT INTO tr_solicitudes (id_usuario, id_tramo, id_asiento, bus_conexion, "
                                   "id_ciudad_con, id_asiento_con, id_team, id_turno, correo, telefono, "
                                   "tipo_traslado, regreso, id_ida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
            // Writes the same pair of rows as Book but does not check that the seat is free, so
            // the caller picks the seats with care for the pattern above.
            const qint64 ida = db.insert(insert, QVariantList(values) << 0 << QVariant());
            if (traslado == 2)
                db.insert(insert, QVariantList(values) << 1 << ida);
            db.exec("UPDATE tr_asientos SET disponible = 0 WHERE id = ?", {asiento});
            if (asientoCon)
                db.exec("UPDATE tr_asientos_con SET disponible = 0 WHERE id = ?", {asientoCon});
        };
        // Seat names restart at 1 on each leg, so a name identifies a seat only together with its
        // leg.
        const auto seat = [&db](int tramo, const char* nombre) {
            return db.scalar("SELECT id FROM tr_asientos WHERE id_tramo = ? AND nombre = ?", {tramo, nombre}).toInt();
        };
        // Leg 7 has a connection to Calama too, so the city alone would not pick out one row.
        const int conCalama =
            db.scalar("SELECT id FROM tr_conexiones WHERE id_tramo = 4 AND ciudad = 'Calama'").toInt();
        // Seat 7 is one the pattern leaves free, as 7 % 4 is 3.
        const int conSeat =
            db.scalar("SELECT id FROM tr_asientos_con WHERE id_conexion = ? AND nombre = '7'", {conCalama}).toInt();
        // The round trip writes request rows 1 and 2, the second pointing at the first; the two
        // single trips after it become rows 3 and 4.
        book(2, 1, seat(1, "10"), 0, 0, 2);
        book(3, 4, seat(4, "60"), conCalama, conSeat, 1);
        book(5, 5, seat(5, "8"), 0, 0, 1);
        db.exec("INSERT INTO tr_cerrado (id_usuario) VALUES (3), (4)");
    });

    // The reply is plain text with nine fields parted by a vertical bar. A field is known only by
    // its position, so none may contain a bar, and a new one would shift those after it.
    area.post("transporte/mensajeSolicitud.php", [](const Request&, Db&) {
        return Reply::Text(QStringLiteral(
            "El periodo de solicitudes de transporte está cerrado.|Las solicitudes se abren cada lunes a las "
            "08:00.|Coordinación de Transporte|Logística Rajo Norte|Consultas de lunes a viernes|"
            "transporte@talvora.cl|+56552000140|logistica@talvora.cl|+56552000150"));
    });

    // Both answers are the strings "true" and "false", not JSON booleans. The value under "fecha"
    // is no date but says whether the period is open, the reverse of having a row in tr_cerrado.
    // From the seed, user 3 gets false and true, user 4 gets false and false, and a user with no
    // rows gets true and false.
    area.post("transporte/esSolicitableNew.php", [](const Request& request, Db& db) {
        const qint64 user = request.value("id_usuario").toLongLong();
        const bool closed = db.scalar("SELECT COUNT(*) FROM tr_cerrado WHERE id_usuario = ?", {user}).toInt() > 0;
        const bool has = db.scalar("SELECT COUNT(*) FROM tr_solicitudes WHERE id_usuario = ?", {user}).toInt() > 0;
        return Reply::Json(QJsonObject{{"fecha", closed ? "false" : "true"}, {"solicitud", has ? "true" : "false"}});
    });

    area.post("transporte/getTurnos.php", [](const Request&, Db& db) {
        QJsonArray turnos;
        for (const QVariantMap& row : db.query("SELECT id, nombre FROM tr_turnos ORDER BY id"))
            turnos.append(QJsonObject{{"id", row["id"].toString()}, {"nombre_turno", row["nombre"].toString()}});
        return Reply::Json(QJsonObject{{"turnos", turnos}});
    });

    // An unknown or missing shift matches no team and gives an empty list, not an error.
    area.post("transporte/getTeams.php", [](const Request& request, Db& db) {
        QJsonArray teams;
        for (const QVariantMap& row : db.query("SELECT id, nombre FROM tr_teams WHERE id_turno = ? ORDER BY id",
                                               {request.value("id_turno").toLongLong()}))
            teams.append(QJsonObject{{"id", row["id"].toString()}, {"nombre_team", row["nombre"].toString()}});
        return Reply::Json(QJsonObject{{"teams", teams}});
    });

    area.post("transporte/getViajesActuales.php", [](const Request&, Db& db) {
        QJsonArray fechas;
        // The comparison is strict, so a trip leaves the list on the day it departs.
        for (const QVariantMap& row : db.query("SELECT id, fecha FROM tr_viajes WHERE fecha > ? ORDER BY fecha",
                                               {Clock::Today().toString(Qt::ISODate)})) {
            const QDate date = QDate::fromString(row["fecha"].toString(), Qt::ISODate);
            fechas.append(QJsonObject{{"id", row["id"].toString()},
                                      {"fecha", row["fecha"].toString()},
                                      {"fecha_formato", date.toString("dd-MM-yyyy")},
                                      {"dia", Weekday(date)}});
        }
        // The deadline is worked out anew for each request as tomorrow, without regard to the
        // trips listed.
        const QDate plazo = Clock::Today().addDays(1);
        static const char* meses[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                      "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
        // When tomorrow is Thursday the 5th of March, this gives "Jueves 5 de marzo a las 18:00".
        // The month table starts at 0 and QDate's months at 1, hence the shift.
        const QString cadena = QStringLiteral("%1 %2 de %3 a las 18:00")
                                   .arg(Weekday(plazo))
                                   .arg(plazo.day())
                                   .arg(QString::fromUtf8(meses[plazo.month() - 1]));
        return Reply::Json(QJsonObject{{"fechas", fechas},
                                       {"plazo",
                                        QJsonObject{{"diaNumero", plazo.day()},
                                                    {"dia", Weekday(plazo)},
                                                    {"mes", QString::fromUtf8(meses[plazo.month() - 1])},
                                                    {"year", QString::number(plazo.year())},
                                                    {"cadena", cadena},
                                                    {"fecha_completa", plazo.toString(Qt::ISODate)}}}});
    });

    // Gives the legs of one trip for one kind of transport, each with its full seat map and those
    // of its connections, so the client needs no further call to choose a seat. A trip without
    // such legs gives an empty list.
    area.post("transporte/getTipoTramoViaje.php", [](const Request& request, Db& db) {
        QJsonArray tramos;
        for (const QVariantMap& row :
             db.query("SELECT * FROM tr_tramos WHERE id_viaje = ? AND id_tipo = ? ORDER BY id",
                      {request.value("id_viaje").toLongLong(), request.value("id_tipo").toLongLong()})) {
            const qint64 id = row["id"].toLongLong();
            QJsonArray conexiones;
            for (const QVariantMap& c : db.query("SELECT * FROM tr_conexiones WHERE id_tramo = ? ORDER BY id", {id})) {
                const QJsonArray seats = Seats(db, "tr_asientos_con", "id_conexion", c["id"].toLongLong(), true);
                // Adding up the 0 and 1 flags counts the free seats. The Calama bus of leg 7
                // starts with 42 seats, 11 of them taken, which gives 31.
                int libres = 0;
                for (const QJsonValue s : seats)
                    libres += s["disponible"].toInt();
                conexiones.append(QJsonObject{{"id", c["id"].toInt()},
                                              {"ciudad", c["ciudad"].toString()},
                                              {"capacidad", c["capacidad"].toInt()},
                                              {"asientos_conexion", seats},
                                              {"asientos_disponibles", libres},
                                              {"hora_sola", c["hora"].toString()},
                                              {"minuto", c["minuto"].toString()}});
            }
            const QJsonArray seats = Seats(db, "tr_asientos", "id_tramo", id, false);
            int libres = 0;
            for (const QJsonValue s : seats)
                libres += s["disponible"].toInt();
            // The client gets some numbers as strings, such as id and capacidad, and others as
            // numbers, so the types are part of the format. The capacity is counted from the seat
            // rows and not taken from the layout.
            tramos.append(QJsonObject{{"id", QString::number(id)},
                                      {"inicio", row["inicio"].toString()},
                                      {"destino", row["destino"].toString()},
                                      {"hora", row["hora"].toString()},
                                      {"capacidad", QString::number(seats.size())},
                                      {"bus_conexion", row["bus_conexion"].toInt()},
                                      {"tipo_transporte", row["id_tipo"].toInt() == 2 ? "Bus" : "Avión"},
                                      {"codigo_tramo", row["codigo_tramo"].toString()},
                                      {"codigo_capacidad", row["codigo_capacidad"].toString()},
                                      {"tipo_bus", row["tipo_bus"].toInt()},
                                      {"hora_vuelta", row["hora_vuelta"].toString()},
                                      {"asientos", seats},
                                      {"conexiones", conexiones},
                                      {"asientos_disponibles", libres}});
        }
        return Reply::Json(QJsonObject{{"tramos", tramos}});
    });

    area.post("transporte/new/guardarSolicitudNew.php", [](const Request& request, Db& db) {
        qint64 id = 0;
        // Checking and taking the seat happen in one transaction. The id comes out through the
        // captured variable; when Book refuses it stays 0, and the client sees "0" as its answer.
        db.transaction([&] { id = Book(request, db); });
        return Reply::Json(QJsonObject{{"solicitud", QString::number(id)}});
    });

    area.post("transporte/new/EditarSolicitudActualizada.php", [](const Request& request, Db& db) {
        const qint64 old = request.value("id_solicitud").toLongLong();
        // Read before anything is dropped, for two reasons: the row must belong to the user who
        // asks, and its seats are needed after Drop has deleted it.
        const QVariantMap held =
            db.row("SELECT id_asiento, id_asiento_con FROM tr_solicitudes WHERE id = ? AND id_usuario = ?",
                   {old, request.value("id_usuario").toLongLong()});
        if (held.isEmpty())
            return Reply::Json(QJsonObject{{"solicitud", "0"}});
        // Thrown to leave the transaction when the new booking is refused. Returning normally
        // would keep the effects of Drop, and the user would lose the old request without getting
        // a new one.
        struct SeatTaken {};
        qint64 id = 0;
        try {
            db.transaction([&] {
                // The seats that this request holds count as free for it; a refused edit keeps the request.
                const QList<qint64> ids = {old};
                // Dropping comes first, so moving from seat 10 to seat 12 frees 10 before 12 is
                // taken. The request is rebuilt as new rows, so from then on the client has to use
                // the id in the reply.
                Drop(db, ids);
                id = Book(request, db, held["id_asiento"].toLongLong(), held["id_asiento_con"].toLongLong());
                if (id == 0)
                    throw SeatTaken();
            });
        } catch (const SeatTaken&) {
            id = 0;
        }
        return Reply::Json(QJsonObject{{"solicitud", QString::number(id)}});
    });

    area.post("transporte/new/cancelarSolicitudActualizada.php", [](const Request& request, Db& db) {
        QList<qint64> ids;
        // Takes one id or several parted by commas. Empty parts, text that is no number and ids
        // without a row are passed over: "1, x,,3" leaves 1 and 3 if both exist. Only when nothing
        // is left is the answer "false".
        for (const QString& part : request.value("id_solicitud").split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 id = part.trimmed().toLongLong(&ok);
            if (ok && db.scalar("SELECT COUNT(*) FROM tr_solicitudes WHERE id = ?", {id}).toInt() > 0)
                ids.append(id);
        }
        if (ids.isEmpty())
            return Reply::Json(QJsonObject{{"solicitud", "false"}});
        // One transaction covers the whole list; Drop copes with a list that names both an
        // outbound row and its return.
        db.transaction([&] { Drop(db, ids); });
        return Reply::Json(QJsonObject{{"solicitud", "true"}});
    });

    area.post("transporte/new/verSolicitudActualizada.php", [](const Request& request, Db& db) {
        QJsonArray solicitud;
        // The left joins keep a request whose city and connecting seat are 0; those columns then
        // come back null and turn into empty strings. The aliases keep the names of shift, team
        // and seats apart, as all of them are called nombre in their tables.
        const QList<QVariantMap> rows = db.query(
            "SELECT s.*, t.inicio, t.destino, t.hora, t.hora_vuelta, t.id_tipo, v.fecha, tu.nombre AS turno, "
            "te.nombre AS team, a.nombre AS asiento, c.ciudad, ac.nombre AS asiento_con "
            "FROM tr_solicitudes s JOIN tr_tramos t ON t.id = s.id_tramo JOIN tr_viajes v ON v.id = t.id_viaje "
            "LEFT JOIN tr_turnos tu ON tu.id = s.id_turno LEFT JOIN tr_teams te ON te.id = s.id_team "
            "LEFT JOIN tr_asientos a ON a.id = s.id_asiento LEFT JOIN tr_conexiones c ON c.id = s.id_ciudad_con "
            "LEFT JOIN tr_asientos_con ac ON ac.id = s.id_asiento_con WHERE s.id_usuario = ? ORDER BY s.id",
            {request.value("id_usuario").toLongLong()});
        for (const QVariantMap& row : rows) {
            const bool regreso = row["regreso"].toInt() == 1;
            QDate fecha = QDate::fromString(row["fecha"].toString(), Qt::ISODate);
            // The return has no date of its own: it is set seven days after the outbound trip, so
            // an outbound on the 12th shows its return on the 19th.
            if (regreso)
                fecha = fecha.addDays(7);
            const bool conexion = row["bus_conexion"].toInt() == 1;
            // A return row stores the outbound leg, so start and destination are swapped here and
            // the leg's return time is used. The main seat goes out as a number, while "asiento"
            // is the connecting bus's seat if there is one: for user 3 of the seed, 60 and "7".
            solicitud.append(
                QJsonObject{{"correo", row["correo"].toString()},
                            {"id_solicitud", row["id"].toInt()},
                            {"nombre_turno", row["turno"].toString()},
                            {"nombre_team", row["team"].toString()},
                            {"fecha", fecha.toString(Qt::ISODate)},
                            {"id_tipo_viaje_fk", row["id_tipo"].toInt()},
                            {"inicio", regreso ? row["destino"].toString() : row["inicio"].toString()},
                            {"destino", regreso ? row["inicio"].toString() : row["destino"].toString()},
                            {"asiento_principal", row["asiento"].toInt()},
                            {"hora", regreso ? row["hora_vuelta"].toString() : row["hora"].toString()},
                            {"bus_conexion", conexion ? 1 : 0},
                            {"ciudad", row["ciudad"].toString()},
                            {"id_ciudad_con_fk", row["id_ciudad_con"].toInt()},
                            {"fecha_formato", fecha.toString("dd-MM-yyyy")},
                            {"tipo_traslado", row["tipo_traslado"].toInt()},
                            {"asiento", conexion ? row["asiento_con"].toString() : row["asiento"].toString()},
                            {"id_turno", row["id_turno"].toInt()}});
        }
        return Reply::Json(QJsonObject{{"solicitud", solicitud}});
    });
}

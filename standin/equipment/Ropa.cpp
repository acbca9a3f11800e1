// Corporate clothing: the garments on offer by gender with their sizes and limits, the camp's pavilions and
// rooms, the orders with their lines and state, the distributors of each pavilion and the size chart.

#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

using namespace StandIn;

namespace {

// Creates and fills the clothing tables, then answers requests about them through the endpoints
// registered at the end. A worker's order passes through Lines, which checks the posted lists
// against the garment table, and then WriteLines, which stores them; the read endpoints rebuild it
// with OrderSelect, Order and Detalles. The order's state ties the flows together: a new order
// takes the column default 1, can be edited only while it is 1, and is filtered and changed by
// state on the distribution side. Beyond the tables the endpoints share no state, and the size
// chart is computed without them.
const char* const Schema = R"(
    CREATE TABLE ropa_prendas (
        id INTEGER PRIMARY KEY,
        nombre TEXT NOT NULL,
        plural TEXT NOT NULL,
        -- "M" for men, "F" for women.
        genero TEXT NOT NULL,
        -- Sizes in order, separated by commas; empty for a garment without sizes.
        tallas TEXT NOT NULL,
        limite INTEGER NOT NULL,
        orden INTEGER NOT NULL
    );
    -- Colleagues who are entitled to nothing this delivery.
    CREATE TABLE ropa_sin_derecho (
        id_usuario INTEGER PRIMARY KEY REFERENCES personas(id)
    );
    CREATE TABLE ropa_pabellones (
        id INTEGER PRIMARY KEY,
        nombre TEXT NOT NULL
    );
    CREATE TABLE ropa_habitaciones (
        id INTEGER PRIMARY KEY,
        id_pabellon INTEGER NOT NULL REFERENCES ropa_pabellones(id),
        nombre TEXT NOT NULL
    );
    CREATE TABLE ropa_solicitudes (
        id INTEGER PRIMARY KEY,
        id_usuario INTEGER NOT NULL REFERENCES personas(id),
        id_habitacion INTEGER NOT NULL REFERENCES ropa_habitaciones(id),
        -- 1 in process, 2 delivered.
        id_estado INTEGER NOT NULL DEFAULT 1
    );
    CREATE TABLE ropa_detalle (
        id INTEGER PRIMARY KEY,
        id_solicitud INTEGER NOT NULL REFERENCES ropa_solicitudes(id),
        id_prenda INTEGER NOT NULL REFERENCES ropa_prendas(id),
        talla TEXT NOT NULL,
        cantidad INTEGER NOT NULL
    );
    CREATE TABLE ropa_encargados (
        id_usuario INTEGER PRIMARY KEY REFERENCES personas(id),
        id_pabellon INTEGER NOT NULL REFERENCES ropa_pabellones(id),
        habitacion_min TEXT NOT NULL,
        habitacion_max TEXT NOT NULL
    );
    -- Whom a worker asks about his order.
    CREATE TABLE ropa_contacto (
        id INTEGER PRIMARY KEY,
        nombre TEXT NOT NULL,
        fono TEXT NOT NULL,
        mail TEXT NOT NULL
    );
)";

// One garment as seeded. There is no field for the display order: the seeding loop takes it from
// the position in the array.
struct PrendaSeed {
    int id;
    const char* nombre;
    const char* plural;
    const char* genero;
    const char* tallas;
    int limite;
};

// Men's garments have ids 1 to 6 and their women's counterparts the same id plus 10, so trousers
// are 2 and 12. Moving an entry changes where it is listed, because the position becomes orden. A
// limit of 0, as for the parkas, keeps the garment on the list, but Lines then accepts no quantity
// above 0 for it.
const PrendaSeed Prendas[] = {
    {1, "Camisa manga larga", "camisas", "M", "S,M,L,XL,XXL", 3},
    {2, "Pantalón cargo", "pantalones", "M", "38,40,42,44,46,48,50", 2},
    {3, "Chaqueta softshell", "chaquetas", "M", "S,M,L,XL,XXL", 1},
    {4, "Polar micropolar", "polares", "M", "S,M,L,XL", 1},
    {5, "Gorro legionario", "gorros", "M", "", 1},
    {6, "Parka térmica", "parkas", "M", "M,L,XL", 0},
    {11, "Blusa manga larga", "blusas", "F", "XS,S,M,L,XL", 3},
    {12, "Pantalón cargo", "pantalones", "F", "36,38,40,42,44,46", 2},
    {13, "Chaqueta softshell", "chaquetas", "F", "XS,S,M,L,XL", 1},
    {14, "Polar micropolar", "polares", "F", "XS,S,M,L", 1},
    {15, "Gorro legionario", "gorros", "F", "", 1},
    {16, "Parka térmica", "parkas", "F", "S,M,L", 0},
};

// One order as seeded. Each tuple in lineas holds garment id, size and quantity, in the order in
// which the seeding loop unpacks them. These lines are inserted without passing through Lines, so
// sizes and quantities written here have to agree with Prendas by hand.
struct Pedido {
    int id;
    int usuario;
    int habitacion;
    int estado;
    QList<std::tuple<int, const char*, int>> lineas;
};

/// Room ids: Los Aromos 201 to 212 are 1 to 12, El Tamarugo 101 to 110 are 13 to 22.
const Pedido Pedidos[] = {
    {1, 3, 4, 1, {{11, "M", 2}, {12, "40", 1}, {13, "M", 1}}},
    {2, 4, 7, 2, {{1, "L", 3}, {2, "44", 2}}},
    {3, 5, 4, 1, {{11, "S", 1}, {14, "S", 1}}},
    {4, 10, 9, 2, {{12, "38", 2}}},
    {5, 20, 2, 1, {{1, "M", 2}, {3, "M", 1}, {4, "M", 1}}},
    {6, 22, 15, 1, {{11, "M", 1}}},
};

// One cell of the chart. The id is the position of the size within its row, so it starts again at
// 0 in every row and does not identify a cell on its own.
QJsonObject Measurement(int id, const QString& nombre, const QString& medidas)
{
    return {{"id", id}, {"nombre", nombre}, {"medidas", medidas}};
}

/// Measurement rows of one kind: the sizes and, for each of the chart's rows, a base and a step in cm.
QJsonArray Rows(const QStringList& sizes, const QList<std::pair<int, int>>& bases)
{
    // Each row of the result stands for one base and step pair and holds one value per size. The
    // row ids count from 1, while the ids of the values inside count from 0.
    QJsonArray rows;
    for (int r = 0; r < bases.size(); ++r) {
        QJsonArray values;
        for (int i = 0; i < sizes.size(); ++i) {
            // Neighbouring ranges meet without overlapping, because each ends one below the start
            // of the next. With base 76 and step 4, the first size gives 76-79 cm, the second
            // 80-83 cm and the seventh 100-103 cm.
            const int low = bases[r].first + i * bases[r].second;
            values.append(Measurement(i, sizes[i], QStringLiteral("%1-%2 cm").arg(low).arg(low + bases[r].second - 1)));
        }
        rows.append(QJsonObject{{"id", r + 1}, {"letra", ""}, {"descripcion", ""}, {"tallas", values}});
    }
    return rows;
}

// Builds the chart anew on each call from the constants below, one table for men and one for women
// with the same keys. The size lists repeat those in Prendas and are not read from the database,
// so a size added to a garment has to be added here as well.
QJsonObject Chart()
{
    const QStringList menNumbers = {"38", "40", "42", "44", "46", "48", "50"};
    const QStringList womenNumbers = {"36", "38", "40", "42", "44", "46"};
    const QStringList menLetters = {"S", "M", "L", "XL", "XXL"};
    const QStringList womenLetters = {"XS", "S", "M", "L", "XL"};
    // The pair {0, 0} in the first row of tallas_numero only holds the row's place; the loop
    // further down replaces the text computed from it. The fleece tables use mid(0, 4) because
    // that garment comes in the first four letter sizes only: S to XL for men, XS to L for women.
    QJsonObject men{{"id", 1},
                    {"referencia", "Hombre"},
                    {"tallas_numero", Rows(menNumbers, {{0, 0}, {76, 4}, {94, 4}, {100, 2}})},
                    {"tallas_letra", Rows(menLetters, {{92, 6}, {80, 6}, {96, 6}, {70, 2}})},
                    {"tallas_chaquetas", Rows(menLetters, {{96, 6}, {84, 6}, {100, 6}, {72, 2}})},
                    {"tallas_micropolar", Rows(menLetters.mid(0, 4), {{94, 6}, {82, 6}, {98, 6}})}};
    QJsonObject women{{"id", 2},
                      {"referencia", "Mujer"},
                      {"tallas_numero", Rows(womenNumbers, {{0, 0}, {64, 4}, {90, 4}, {98, 2}})},
                      {"tallas_letra", Rows(womenLetters, {{80, 5}, {62, 5}, {86, 5}, {62, 2}})},
                      {"tallas_chaquetas", Rows(womenLetters, {{84, 5}, {66, 5}, {90, 5}, {64, 2}})},
                      {"tallas_micropolar", Rows(womenLetters.mid(0, 4), {{82, 5}, {64, 5}, {88, 5}})}};
    // The chest row of the number sizes does not apply to trousers: its values say so.
    for (QJsonObject* table : {&men, &women}) {
        // toArray and toObject return copies, so changing them leaves the table as it was. Each
        // level therefore has to be put back into the one above it: value into values, values into
        // first, first into numbers, and numbers into the table.
        QJsonArray numbers = (*table)["tallas_numero"].toArray();
        QJsonObject first = numbers[0].toObject();
        QJsonArray values = first["tallas"].toArray();
        // QJsonValueRef refers to the element inside the array, so assigning to it changes values
        // itself. Only medidas is replaced; the id and the size name stay, and the row keeps as
        // many columns as the others.
        for (QJsonValueRef value : values) {
            QJsonObject v = value.toObject();
            v["medidas"] = "No aplica";
            value = v;
        }
        first["tallas"] = values;
        numbers[0] = first;
        (*table)["tallas_numero"] = numbers;
    }
    // The tables are copied into the array here, so this has to come after the loop that rewrites
    // their first row.
    return {{"tallas", QJsonArray{men, women}}};
}

// The garment names come from the join, so a renamed garment shows its new name in old orders too.
// Sorting by line id gives the lines in the order in which they were inserted. An order without
// lines gives an empty array.
QJsonArray Detalles(Db& db, const QVariant& idSolicitud)
{
    QJsonArray lines;
    for (const QVariantMap& d :
         db.query("SELECT d.id_prenda, p.nombre, p.plural, d.talla, d.cantidad FROM ropa_detalle d "
                  "JOIN ropa_prendas p ON p.id = d.id_prenda WHERE d.id_solicitud = ? "
                  "ORDER BY d.id",
                  {idSolicitud}))
        lines.append(QJsonObject{{"id_prenda", d["id_prenda"].toString()},
                                 {"nombre_prenda", d["nombre"].toString()},
                                 {"nombre_plural", d["plural"].toString()},
                                 {"talla", d["talla"].toString()},
                                 {"cantidad", d["cantidad"].toInt()}});
    return lines;
}

// Shared start of the order queries. It ends in a space so that callers can append their WHERE
// clause directly. Shifts are joined with LEFT JOIN, so a person without one still has his order
// listed, with an empty nombre_turno; the other joins drop an order whose room, pavilion or person
// does not exist.
const char* const OrderSelect =
    "SELECT s.id, s.id_usuario, s.id_estado, s.id_habitacion, h.nombre AS habitacion, pb.nombre AS pabellon, "
    "h.id_pabellon, p.primer_nombre, p.apellido_paterno, p.apellido_materno, p.id_turno, t.nombre AS turno "
    "FROM ropa_solicitudes s JOIN ropa_habitaciones h ON h.id = s.id_habitacion "
    "JOIN ropa_pabellones pb ON pb.id = h.id_pabellon JOIN personas p ON p.id = s.id_usuario "
    "LEFT JOIN turnos t ON t.id = p.id_turno ";

// Expects a row read with OrderSelect, since it relies on that query's column aliases, and runs
// one further query for the lines. Ids go out as text, while the state and the quantities are
// numbers.
QJsonObject Order(Db& db, const QVariantMap& s)
{
    return {{"id_solicitud", s["id"].toString()},
            {"id_usuario", s["id_usuario"].toString()},
            {"nombre_usuario", s["primer_nombre"].toString()},
            {"apellido_paterno", s["apellido_paterno"].toString()},
            {"apellido_materno", s["apellido_materno"].toString()},
            {"id_turno", s["id_turno"].toString()},
            {"nombre_turno", s["turno"].toString()},
            {"id_habitacion", s["id_habitacion"].toString()},
            {"habitacion", s["habitacion"].toString()},
            {"pabellon", s["pabellon"].toString()},
            {"id_estado", s["id_estado"].toInt()},
            {"detalles", Detalles(db, s["id"])}};
}

/// The lines of an order post: three lists of one length, each garment one the user may order in a size it
/// comes in and within its limit. Empty when anything does not hold.
QList<std::tuple<int, QString, int>> Lines(Db& db, const Request& request)
{
    // Skipping empty parts makes a missing or empty list of garments come out empty, where a plain
    // split would give one empty string. The other two lists keep their empty parts so that
    // positions still match: an empty quantity counts as a place and then fails the conversion to
    // a number.
    const QStringList tipos = request.value("tipo_prendas").split(u',', Qt::SkipEmptyParts);
    const QStringList cantidades = request.value("cantidad_prendas").split(u',');
    const QStringList tallas = request.value("tallas_prendas").split(u',');
    if (tipos.isEmpty() || tipos.size() != cantidades.size() || tipos.size() != tallas.size())
        return {};
    QList<std::tuple<int, QString, int>> lines;
    // The three lists are read in parallel by position: garments "1,2", quantities "2,1" and sizes
    // "M,44" give (1, M, 2) and (2, 44, 1). A single bad entry rejects the whole order, so callers
    // never store part of one.
    for (qsizetype i = 0; i < tipos.size(); ++i) {
        bool ok = false;
        const int cantidad = cantidades[i].toInt(&ok);
        // Text that is not a number becomes garment id 0, which no seeded garment has, so it is
        // turned away like any unknown id.
        const QVariantMap prenda = db.row("SELECT tallas, limite FROM ropa_prendas WHERE id = ?", {tipos[i].toInt()});
        // A quantity of 0 is accepted and the limit itself is included: for garment 1, with limit
        // 3, the values 0 to 3 pass and 4 does not.
        if (!ok || prenda.isEmpty() || cantidad < 0 || cantidad > prenda["limite"].toInt())
            return {};
        // The size has to match an entry of the garment's list exactly, including upper and lower
        // case.
        if (!prenda["tallas"].toString().split(u',', Qt::SkipEmptyParts).contains(tallas[i]))
            return {};
        lines.append({tipos[i].toInt(), tallas[i], cantidad});
    }
    return lines;
}

// Replaces all lines of the order, which serves both a new order, where the DELETE finds nothing,
// and an edited one. It checks nothing itself, so the lines have to come from Lines and be
// non-empty; an empty list would leave the order without any.
void WriteLines(Db& db, qint64 idSolicitud, const QList<std::tuple<int, QString, int>>& lines)
{
    db.exec("DELETE FROM ropa_detalle WHERE id_solicitud = ?", {idSolicitud});
    for (const auto& [prenda, talla, cantidad] : lines)
        db.exec("INSERT INTO ropa_detalle (id_solicitud, id_prenda, talla, cantidad) VALUES (?, ?, ?, ?)",
                {idSolicitud, prenda, talla, cantidad});
}

} // namespace

STANDIN_AREA(ropa)
{
    area.schema(Schema);
    area.seed([](Db& db) {
        // Runs on across both genders, so men's garments get 1 to 6 and women's 7 to 12. Each list
        // is filtered by gender, so only the relative order matters.
        int orden = 0;
        for (const PrendaSeed& p : Prendas)
            db.exec("INSERT INTO ropa_prendas (id, nombre, plural, genero, tallas, limite, orden) VALUES (?, ?, ?, ?, "
                    "?, ?, ?)",
                    {p.id, p.nombre, p.plural, p.genero, p.tallas, p.limite, ++orden});
        db.exec("INSERT INTO ropa_sin_derecho (id_usuario) VALUES (9)");
        // The third pavilion gets no rooms, so the room list returns it with an empty habitaciones
        // array.
        db.exec("INSERT INTO ropa_pabellones (id, nombre) VALUES (1, 'Pabellón Los Aromos'), "
                "(2, 'Pabellón El Tamarugo'), (3, 'Pabellón Nuevo')");
        // Ids and room names are derived from the same counter: r = 0 gives id 1 and room 201, r =
        // 11 gives id 12 and room 212. The second loop goes on from id 13. Pedidos refers to these
        // ids, so changing the number of rooms here would shift its orders to other rooms.
        for (int r = 0; r < 12; ++r)
            db.exec("INSERT INTO ropa_habitaciones (id, id_pabellon, nombre) VALUES (?, 1, ?)",
                    {r + 1, QString::number(201 + r)});
        for (int r = 0; r < 10; ++r)
            db.exec("INSERT INTO ropa_habitaciones (id, id_pabellon, nombre) VALUES (?, 2, ?)",
                    {13 + r, QString::number(101 + r)});
        // The garments and rooms that the orders refer to are already in place at this point. The
        // users have to exist in personas, otherwise the join in OrderSelect would leave their
        // orders out.
        for (const Pedido& p : Pedidos) {
            db.exec("INSERT INTO ropa_solicitudes (id, id_usuario, id_habitacion, id_estado) VALUES (?, ?, ?, ?)",
                    {p.id, p.usuario, p.habitacion, p.estado});
            for (const auto& [prenda, talla, cantidad] : p.lineas)
                db.exec("INSERT INTO ropa_detalle (id_solicitud, id_prenda, talla, cantidad) VALUES (?, ?, ?, ?)",
                        {p.id, prenda, talla, cantidad});
        }
        // The user id is the primary key, so a person is in charge of one pavilion at most. The
        // two room bounds are text that is passed on to the client; which rooms the distribution
        // list covers follows from the pavilion.
        db.exec("INSERT INTO ropa_encargados (id_usuario, id_pabellon, habitacion_min, habitacion_max) VALUES "
                "(18, 1, '201', '212'), (19, 2, '101', '110')");
        db.exec("INSERT INTO ropa_contacto (id, nombre, fono, mail) VALUES "
                "(1, 'Marisol Carvajal, Servicios al Personal', '+56 9 6123 4578', 'ropa.corporativa@talvora.cl')");
    });

    area.get("ropaCorp/get_ropa_encargado_info.php", [](const Request& request, Db& db) {
        const bool encargado =
            db.scalar("SELECT COUNT(*) FROM ropa_encargados WHERE id_usuario = ?", {request.value("id_usuario")})
                .toInt()
            > 0;
        return Reply::Json(QJsonObject{{"encargado", encargado}});
    });

    area.get("ropaCorp/get_ropa_talla_limite_new.php", [](const Request& request, Db& db) {
        // Anything other than exactly "M", including a missing value, selects the women's
        // garments.
        const QString genero = request.value("genero") == "M" ? "M" : "F";
        // A user without entitlement still gets every garment with its sizes, but with limit 0, so
        // the reply has the same shape for everyone. In the seed this applies to user 9.
        const bool sinDerecho =
            db.scalar("SELECT COUNT(*) FROM ropa_sin_derecho WHERE id_usuario = ?", {request.value("id_usuario")})
                .toInt()
            > 0;
        QJsonArray prendas;
        // Splitting without empty parts turns the empty size text of the caps into an empty array,
        // where a plain split would give an array with one blank size.
        for (const QVariantMap& p : db.query("SELECT * FROM ropa_prendas WHERE genero = ? ORDER BY orden", {genero}))
            prendas.append(QJsonObject{
                {"nombre_prenda", p["nombre"].toString()},
                {"nombre_plural", p["plural"].toString()},
                {"id_prenda", p["id"].toString()},
                {"tallas", QJsonArray::fromStringList(p["tallas"].toString().split(u',', Qt::SkipEmptyParts))},
                {"limite", sinDerecho ? 0 : p["limite"].toInt()}});
        return Reply::Json(QJsonObject{{"prendas", prendas}});
    });

    area.get("ropaCorp/get_ropa_habitaciones.php", [](const Request&, Db& db) {
        QJsonArray pabellones;
        for (const QVariantMap& p : db.query("SELECT id, nombre FROM ropa_pabellones ORDER BY id")) {
            QJsonArray rooms;
            for (const QVariantMap& h :
                 db.query("SELECT id, nombre FROM ropa_habitaciones WHERE id_pabellon = ? ORDER BY id", {p["id"]}))
                rooms.append(
                    QJsonObject{{"habitacion", h["nombre"].toString()}, {"id_habitacion", h["id"].toString()}});
            pabellones.append(QJsonObject{
                {"nombre", p["nombre"].toString()}, {"id_pabellon", p["id"].toString()}, {"habitaciones", rooms}});
        }
        return Reply::Json(QJsonObject{{"habitaciones", pabellones}});
    });

    area.get("ropaCorp/get_ropa_status_user.php", [](const Request& request, Db& db) {
        // A user may have several orders; the one with the highest id, the latest inserted, counts
        // as the current one.
        const QVariantMap s =
            db.row("SELECT id, id_estado FROM ropa_solicitudes WHERE id_usuario = ? ORDER BY id DESC LIMIT 1",
                   {request.value("id_usuario")});
        // Having no order is a normal answer here, not an error: an empty id with state 0, a value
        // that no valid order state uses.
        if (s.isEmpty())
            return Reply::Json(QJsonObject{{"ropa", QJsonObject{{"id", ""}, {"estado", 0}}}});
        return Reply::Json(
            QJsonObject{{"ropa", QJsonObject{{"id", s["id"].toString()}, {"estado", s["id_estado"].toInt()}}}});
    });

    area.get("ropaCorp/get_ropa_status_solicitud_v2.php", [](const Request& request, Db& db) {
        // The id is looked up through the full OrderSelect, because Order needs all of its
        // columns.
        const QVariantMap s = db.row(QString(OrderSelect) + "WHERE s.id = ?", {request.value("id_solicitud")});
        if (s.isEmpty())
            return Reply::Status(404);
        // The contact is the same for all orders: always row 1, which the seed inserts.
        const QVariantMap c = db.row("SELECT nombre, fono, mail FROM ropa_contacto WHERE id = 1");
        return Reply::Json(QJsonObject{{"contacto",
                                        QJsonObject{{"nombre", c["nombre"].toString()},
                                                    {"fono", c["fono"].toString()},
                                                    {"mail", c["mail"].toString()},
                                                    {"url_foto", ""}}},
                                       {"solicitud", Order(db, s)}});
    });

    area.post("ropaCorp/post_ropa_solicitud.php", [](const Request& request, Db& db) {
        const QList<std::tuple<int, QString, int>> lines = Lines(db, request);
        // Looking the room up turns an unknown one into an invalid value, which the next check
        // rejects. All checks come before the first write, so a refused request leaves no order
        // behind.
        const QVariant habitacion =
            db.scalar("SELECT id FROM ropa_habitaciones WHERE id = ?", {request.value("habitacion")});
        if (lines.isEmpty() || !habitacion.isValid() || !request.number("id_usuario"))
            return Reply::Status(400);
        // The state is left out on purpose of the column default: the order starts at 1, in
        // process, and can therefore still be edited. The returned id links the lines written
        // next.
        const qint64 id = db.insert("INSERT INTO ropa_solicitudes (id_usuario, id_habitacion) VALUES (?, ?)",
                                    {*request.number("id_usuario"), habitacion});
        WriteLines(db, id, lines);
        return Reply::Text("true");
    });

    area.post("ropaCorp/post_ropa_edit_solicitud.php", [](const Request& request, Db& db) {
        const QList<std::tuple<int, QString, int>> lines = Lines(db, request);
        // The state is part of the lookup, so a delivered order is refused with 400 just like one
        // that does not exist. In the seed, order 1 can be edited and order 2, with state 2,
        // cannot.
        const QVariant id = db.scalar("SELECT id FROM ropa_solicitudes WHERE id = ? AND id_estado = 1",
                                      {request.value("id_solicitud")});
        if (lines.isEmpty() || !id.isValid())
            return Reply::Status(400);
        db.exec("UPDATE ropa_solicitudes SET id_habitacion = ? WHERE id = ?", {request.value("habitacion"), id});
        // The posted lines take the place of the old ones, so the client has to send the complete
        // order and not only what changed.
        WriteLines(db, id.toLongLong(), lines);
        return Reply::Text("true");
    });

    area.get("ropaCorp/get_ropa_reparto_info.php", [](const Request& request, Db& db) {
        // One row is enough because a user is in charge of at most one pavilion. Anyone else gets
        // 404, while get_ropa_encargado_info.php answers the same question with false.
        const QVariantMap e =
            db.row("SELECT e.id_pabellon, p.nombre, e.habitacion_min, e.habitacion_max FROM ropa_encargados e "
                   "JOIN ropa_pabellones p ON p.id = e.id_pabellon WHERE e.id_usuario = ?",
                   {request.value("id_usuario")});
        if (e.isEmpty())
            return Reply::Status(404);
        return Reply::Json(
            QJsonObject{{"encargado",
                         QJsonObject{{"id_pabellon", e["id_pabellon"].toString()},
                                     {"pabellon", e["nombre"].toString()},
                                     {"habitaciones",
                                      QJsonObject{{"habitacion_min", e["habitacion_min"].toString()},
                                                  {"habitacion_max", e["habitacion_max"].toString()}}}}}});
    });

    area.get("ropaCorp/get_ropa_reparto_list.php", [](const Request& request, Db& db) {
        // Being in charge of some pavilion is not enough; it has to be the one requested. In the
        // seed, user 18 may list pavilion 1 and gets 403 for pavilion 2.
        const bool encargado =
            db.scalar("SELECT COUNT(*) FROM ropa_encargados WHERE id_usuario = ? AND id_pabellon = ?",
                      {request.value("id_usuario"), request.value("id_pabellon")})
                .toInt()
            > 0;
        if (!encargado)
            return Reply::Status(403);
        // 0 stands for orders in any state, 1 and 2 for that state only. Text that is not a number
        // also becomes 0 and so lists everything.
        const int tipo = request.value("tipo").toInt();
        QJsonArray rooms;
        for (const QVariantMap& h :
             db.query("SELECT id, nombre FROM ropa_habitaciones WHERE id_pabellon = ? ORDER BY id",
                      {request.value("id_pabellon")})) {
            QJsonArray orders;
            // The type is bound twice, once for the test against 0 and once for the comparison
            // with the state. With the seeded orders, pavilion 1 and type 1 give room 202 with
            // order 5 and room 204 with orders 1 and 3; type 2 gives rooms 207 and 209.
            for (const QVariantMap& s : db.query(
                     QString(OrderSelect) + "WHERE s.id_habitacion = ? AND (? = 0 OR s.id_estado = ?) ORDER BY s.id",
                     {h["id"], tipo, tipo}))
                orders.append(Order(db, s));
            // Rooms without a matching order are left out, so the list holds only rooms where
            // there is something to show.
            if (!orders.isEmpty())
                rooms.append(QJsonObject{{"id_habitacion", h["id"].toString()},
                                         {"habitacion", h["nombre"].toString()},
                                         {"solicitudes", orders}});
        }
        return Reply::Json(QJsonObject{{"solicitudes", rooms}});
    });

    area.post("ropaCorp/post_ropa_update_solicitud.php", [](const Request& request, Db& db) {
        // The new state is bound a second time for the IN test, so a value other than 1 or 2
        // matches no row, and the reply is 400 as for an unknown order. The current state is not
        // looked at: an order can also go from 2 back to 1, after which it can be edited again.
        const int changed =
            db.exec("UPDATE ropa_solicitudes SET id_estado = ? WHERE id = ? AND ? IN (1, 2)",
                    {request.value("estado").toInt(), request.value("solicitud"), request.value("estado").toInt()});
        return changed ? Reply::Text("true") : Reply::Status(400);
    });

    // Uses neither the request nor the database; the reply is the same for everyone and covers
    // both genders.
    area.post("ropaCorp/get_tallas_ref.php", [](const Request&, Db&) { return Reply::Json(Chart()); });

    area.demoUser("18.037.777-8", "ropa2024", "Nicolás Muñoz, encargado de la ropa del pabellón Los Aromos");
}

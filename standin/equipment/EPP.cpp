// Protective equipment: the catalogue of each area with sizes, limits and stock per branch, the workers' sizes,
// templates, requests in every state and their pick-up, for workers and for supervisors' teams.

#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace StandIn;

namespace {

// The tables hang together through epp_articulos: sizes, stock, the workers' sizes and request
// lines point at an article by id. Stock rows carry either a size id or NULL, and a request line
// follows the same convention, so reading and taking stock must tell the two cases apart. The
// id_talla of epp_tallas_usuario and of epp_lineas has no foreign key, which lets a worker's filed
// size point at a row of epp_tallas_retiradas instead of epp_tallas.
const char* const Schema = R"(
    CREATE TABLE epp_articulos (
        id INTEGER PRIMARY KEY,
        nombre TEXT NOT NULL,
        codigo TEXT NOT NULL,
        codigo_qn TEXT NOT NULL,
        limite INTEGER NOT NULL,
        size_epp INTEGER NOT NULL,
        -- Whether the sizes it comes in are published for the size panel.
        tallas_publicadas INTEGER NOT NULL DEFAULT 1
    );
    -- The articles that each area may ask for.
    CREATE TABLE epp_areas (
        id_area INTEGER NOT NULL,
        id_epp INTEGER NOT NULL REFERENCES epp_articulos(id),
        PRIMARY KEY (id_area, id_epp)
    );
    CREATE TABLE epp_tallas (
        id INTEGER PRIMARY KEY,
        id_epp INTEGER NOT NULL REFERENCES epp_articulos(id),
        nombre TEXT NOT NULL,
        codigo_qn TEXT NOT NULL,
        orden INTEGER NOT NULL
    );
    -- Units per branch, of one size or, with no size, of the article.
    CREATE TABLE epp_stock (
        id INTEGER PRIMARY KEY,
        id_epp INTEGER NOT NULL REFERENCES epp_articulos(id),
        id_talla INTEGER REFERENCES epp_tallas(id),
        bodega TEXT NOT NULL,
        stock INTEGER NOT NULL
    );
    CREATE TABLE epp_tallas_usuario (
        id_usuario INTEGER NOT NULL REFERENCES personas(id),
        id_epp INTEGER NOT NULL REFERENCES epp_articulos(id),
        id_talla INTEGER NOT NULL,
        PRIMARY KEY (id_usuario, id_epp)
    );
    -- Sizes that are no longer on offer but are still on file for someone.
    CREATE TABLE epp_tallas_retiradas (
        id INTEGER PRIMARY KEY,
        id_epp INTEGER NOT NULL REFERENCES epp_articulos(id),
        nombre TEXT NOT NULL
    );
    CREATE TABLE epp_contactos (
        id_usuario INTEGER PRIMARY KEY REFERENCES personas(id),
        correo TEXT NOT NULL,
        telefono TEXT NOT NULL
    );
    CREATE TABLE epp_plantillas (
        id INTEGER PRIMARY KEY,
        nombre TEXT NOT NULL,
        descripcion TEXT NOT NULL
    );
    CREATE TABLE epp_plantilla_articulos (
        id_plantilla INTEGER NOT NULL REFERENCES epp_plantillas(id),
        id_epp INTEGER NOT NULL,
        orden INTEGER NOT NULL
    );
    CREATE TABLE epp_estados (
        id INTEGER PRIMARY KEY,
        nombre TEXT NOT NULL
    );
    -- One request per person; a supervisor's team request is several rows that share their code.
    CREATE TABLE epp_solicitudes (
        id INTEGER PRIMARY KEY,
        codigo TEXT NOT NULL,
        id_usuario INTEGER NOT NULL REFERENCES personas(id),
        id_solicitante INTEGER NOT NULL REFERENCES personas(id),
        equipo INTEGER NOT NULL DEFAULT 0,
        id_estado INTEGER NOT NULL REFERENCES epp_estados(id),
        fecha TEXT NOT NULL
    );
    CREATE TABLE epp_lineas (
        id INTEGER PRIMARY KEY,
        id_solicitud INTEGER NOT NULL REFERENCES epp_solicitudes(id),
        id_epp INTEGER NOT NULL REFERENCES epp_articulos(id),
        id_talla INTEGER,
        cantidad INTEGER NOT NULL,
        cantidad_modificada INTEGER NOT NULL DEFAULT 0,
        cantidad_entregada INTEGER NOT NULL DEFAULT 0,
        estado TEXT NOT NULL DEFAULT 'Vigente'
    );
)";

// Request states: pending 1 to 3, ready for pick-up 4, finished 5 and 6.
constexpr int EsperaRetiro = 4;
// EstadosDe, the sum of delivered units in the supervisor's list and the 30-day check hold state
// numbers as plain digits in their SQL, so renumbering a state means changing those places and the
// seeded epp_estados rows along with these constants.
constexpr int Finalizada = 5;

// Dates are stored as ISO text because such text sorts in calendar order, which lets the SQL here
// order and compare fecha as strings. The day comes from Clock, so seeded requests keep their age
// relative to the day of seeding: Fecha(7) is one week before it.
QString Fecha(int daysAgo)
{
    return Clock::Today().addDays(-daysAgo).toString(Qt::ISODate);
}

// Turns the stored form into the one shown to users: "2024-03-05" becomes "05-03-2024". Text that
// is not an ISO date yields an invalid QDate and therefore an empty string.
QString Dma(const QString& iso)
{
    return QDate::fromString(iso, Qt::ISODate).toString(u"dd-MM-yyyy"_qs);
}

// Malformed JSON, or JSON whose top level is an array, comes back as an empty object. Several
// handlers rely on this and answer 400 when the result is empty, so one check covers a missing
// field, a broken body and an empty one.
QJsonObject Object(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

/// The number of a value sent as a number or as its decimal text.
int Int(const QJsonValue& value)
{
    // Both forms give the same number, so "12" and 12 are equal to the callers. A missing field or
    // text that is no integer gives 0, which the handlers use as "no user", "no size" or "no
    // units".
    return value.isString() ? value.toString().toInt() : value.toInt();
}

/// Keeps the count of team requests waiting to be picked up, which the home screen also reads, in step for the
/// supervisors who have made team requests here; the others keep the home screen's own figures.
void SyncEspera(Db& db)
{
    // The CASE yields the code for requests in state 4 and NULL for the others, and
    // count(DISTINCT) skips NULLs and counts a shared code once. With the seeded data, supervisor
    // 2 has two rows under 20001 in state 4 and gets 1, not 2. A supervisor whose team requests
    // are all in other states still forms a group and gets 0, which is how the figure drops after
    // a pick-up.
    db.exec("INSERT OR REPLACE INTO epp_espera_jefe (id_jefe, cantidad) "
            "SELECT id_solicitante, count(DISTINCT CASE WHEN id_estado = ? THEN codigo END) FROM epp_solicitudes "
            "WHERE equipo = 1 GROUP BY id_solicitante",
            {EsperaRetiro});
}

// Inserts one person's request and returns its row id, which Linea needs to attach articles. For a
// worker's own request usuario and solicitante are the same person; for a team request solicitante
// is the supervisor and the caller passes the code that ties the rows together.
qint64 Solicitud(Db& db, int usuario, int solicitante, bool equipo, int estado, int daysAgo, const QString& codigo = {})
{
    // The row goes in before its code is settled, because a code that the caller did not give is
    // built from the new row id.
    const qint64 id =
        db.insert("INSERT INTO epp_solicitudes (codigo, id_usuario, id_solicitante, equipo, id_estado, fecha) "
                  "VALUES ('', ?, ?, ?, ?, ?)",
                  {usuario, solicitante, equipo ? 1 : 0, estado, Fecha(daysAgo)});
    // A given code wins; otherwise the code is 24000 plus the id, so the first seeded request,
    // with id 1, gets 24001. Deriving it from the primary key keeps such codes distinct from each
    // other.
    db.exec("UPDATE epp_solicitudes SET codigo = ? WHERE id = ?",
            {codigo.isEmpty() ? QString::number(24000 + id) : codigo, id});
    // Callers that need the code must read it back from the table, as the worker's request handler
    // does, since only the id is returned.
    return id;
}

// A null talla marks an article without sizes and is stored as NULL. The function writes the line
// alone and leaves the stock as it is, so a handler that takes a real request has to call
// Descontar as well; the seed does not, and its stock figures stand as given.
void Linea(Db& db, qint64 solicitud, int epp, QVariant talla, int cantidad, const char* estado = "Vigente",
           int modificada = 0, int entregada = 0)
{
    db.exec("INSERT INTO epp_lineas (id_solicitud, id_epp, id_talla, cantidad, cantidad_modificada, "
            "cantidad_entregada, estado) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {solicitud, epp, talla, cantidad, modificada, entregada, QString::fromUtf8(estado)});
}

// The steps follow the references between tables: states and articles first, then sizes, stock and
// workers' sizes, then templates and requests. The people and areas it refers to by id must
// already be in personas and gerencias, and SyncEspera comes last because it counts the requests
// inserted before it.
void Seed(Db& db)
{
    db.exec("INSERT INTO epp_estados (id, nombre) VALUES (1, 'En proceso'), (2, 'Modificada / En proceso'), "
            "(3, 'Aprobada'), (4, 'Espera Retiro'), (5, 'Finalizada'), (6, 'Rechazada')");

    // In this table sizeEpp is 1 exactly for the articles that get rows in tallas below: 2, 3, 6
    // and 8. Keep the two in step when adding an article, because the handlers decide whether an
    // article is sized by looking at epp_tallas, while the replies pass size_epp on to the client.
    struct Articulo {
        int id;
        const char* nombre;
        const char* codigo;
        int limite;
        int sizeEpp;
    };
    const Articulo articulos[] = {
        {1, "Casco de seguridad blanco", "CAS-110", 1, 0},    {2, "Guantes anticorte", "GUA-220", 2, 1},
        {3, "Zapatos de seguridad", "ZAP-330", 1, 1},         {4, "Lentes con filtro UV", "LEN-440", 2, 0},
        {5, "Protector auditivo tipo fono", "AUD-550", 1, 0}, {6, "Chaleco reflectante", "CHA-660", 1, 1},
        {7, "Respirador medio rostro", "RES-770", 1, 0},      {8, "Buzo de trabajo", "BUZ-880", 2, 1},
        {9, "Arnés de cuerpo completo", "ARN-990", 1, 0},
    };
    // The second code is derived from the first, so CAS-110 is stored with codigo_qn QN-CAS-110.
    // The names go through fromUtf8 because some hold accented letters.
    for (const Articulo& a : articulos)
        db.exec("INSERT INTO epp_articulos (id, nombre, codigo, codigo_qn, limite, size_epp) VALUES (?, ?, ?, ?, ?, ?)",
                {a.id, QString::fromUtf8(a.nombre), a.codigo, QString("QN-%1").arg(a.codigo), a.limite, a.sizeEpp});
    // Every area asks for the first eight; only the works area asks for the harness.
    db.exec("INSERT INTO epp_areas (id_area, id_epp) SELECT g.id, a.id FROM gerencias g, epp_articulos a "
            "WHERE a.id <= 8");
    // Article 9 is tied to area 5 alone, so Catalogue leaves it out for other areas.
    db.exec("INSERT INTO epp_areas (id_area, id_epp) VALUES (5, 9)");

    struct Talla {
        int id;
        int epp;
        const char* nombre;
        int orden;
    };
    // The size ids are unique across articles, not per article, since id is the key of epp_tallas:
    // 11 to 14 belong to article 2, 21 to 27 to article 3, 31 to article 6 and 41 to 45 to article
    // 8. The orden column sets the display order, as sorting by name would put "L" before "S".
    const Talla tallas[] = {
        {11, 2, "S", 1},  {12, 2, "M", 2},  {13, 2, "L", 3},  {14, 2, "XL", 4}, {21, 3, "38", 1},  {22, 3, "39", 2},
        {23, 3, "40", 3}, {24, 3, "41", 4}, {25, 3, "42", 5}, {26, 3, "43", 6}, {27, 3, "44", 7},  {31, 6, "Única", 1},
        {41, 8, "S", 1},  {42, 8, "M", 2},  {43, 8, "L", 3},  {44, 8, "XL", 4}, {45, 8, "XXL", 5},
    };
    for (const Talla& t : tallas)
        db.exec("INSERT INTO epp_tallas (id, id_epp, nombre, codigo_qn, orden) VALUES (?, ?, ?, ?, ?)",
                {t.id, t.epp, QString::fromUtf8(t.nombre), QString("T-%1").arg(t.id), t.orden});

    // Stock in two branches. The respirator is sold out and the ear protector has no stock rows at all.
    const auto stock = [&db](int epp, QVariant talla, int norte, int planta) {
        // Each call adds two rows, one per branch, with the same article and size. The null size
        // passed for an unsized article becomes a NULL id_talla, which is what the stock queries
        // look for.
        db.exec("INSERT INTO epp_stock (id_epp, id_talla, bodega, stock) VALUES (?, ?, 'Bodega Rajo Norte', ?)",
                {epp, talla, norte});
        db.exec("INSERT INTO epp_stock (id_epp, id_talla, bodega, stock) VALUES (?, ?, 'Bodega Planta', ?)",
                {epp, talla, planta});
    };
    stock(1, QVariant(), 12, 6);
    stock(2, 11, 3, 2);
    stock(2, 12, 0, 4);
    stock(2, 13, 6, 4);
    stock(2, 14, 1, 0);
    // The remainder varies the first branch from size to size: 21 gets 0, 22 gets 1, 23 gets 2,
    // then the cycle repeats. With the 2 units of the second branch, the sums that Disponible
    // returns run 2, 3, 4, 2, 3, 4, 2.
    for (int t = 21; t <= 27; ++t)
        stock(3, t, t % 3, 2);
    stock(4, QVariant(), 10, 8);
    stock(6, 31, 14, 6);
    stock(7, QVariant(), 0, 0);
    // Sizes 41 to 44 end up with 4 and 3 units, 7 together, while size 45 has 4 in the first
    // branch and 0 in the second.
    for (int t = 41; t <= 45; ++t)
        stock(8, t, 4, t == 45 ? 0 : 3);
    stock(9, QVariant(), 3, 0);

    // Everyone has his sizes on file, except Juan Pablo Pérez, who has not yet given his shoe size.
    db.exec("INSERT INTO epp_tallas_usuario (id_usuario, id_epp, id_talla) "
            "SELECT id, 2, 12 FROM personas UNION ALL "
            "SELECT id, 3, CASE genero WHEN 'M' THEN 25 ELSE 22 END FROM personas WHERE id <> 6 UNION ALL "
            "SELECT id, 6, 31 FROM personas UNION ALL SELECT id, 8, 43 FROM personas");

    // Manuel Henríquez still has an extra-small glove on file, a size that is no longer stocked.
    db.exec("INSERT INTO epp_tallas_retiradas (id, id_epp, nombre) VALUES (10, 2, 'XS')");
    // Size 10 exists only among the retired sizes. The queries look up the same id_talla in both
    // size tables, so a retired id must not be reused in epp_tallas: the live name would win and
    // hide the retired one.
    db.exec("UPDATE epp_tallas_usuario SET id_talla = 10 WHERE id_usuario = 29 AND id_epp = 2");

    db.exec("INSERT INTO epp_plantillas (id, nombre, descripcion) VALUES "
            "(1, 'Ingreso a mina', 'Casco, lentes, guantes, zapatos y chaleco: lo básico para bajar al rajo.'), "
            "(2, 'Ruido y polvo', 'Protector auditivo, respirador y lentes para chancado y molienda.')");
    // The third value is the position within the template, so template 1 lists articles 1, 4, 2,
    // 3, 6 in that order. Template 2 ends with article 9, which the catalogue offers to area 5
    // alone; the template query does not filter by area.
    db.exec("INSERT INTO epp_plantilla_articulos (id_plantilla, id_epp, orden) VALUES "
            "(1, 1, 1), (1, 4, 2), (1, 2, 3), (1, 3, 4), (1, 6, 5), (2, 5, 1), (2, 7, 2), (2, 4, 3), (2, 9, 4)");

    // Juan Pablo Pérez's own requests, one in every state; one waits to be picked up.
    qint64 s = Solicitud(db, 6, 6, false, 1, 2);
    Linea(db, s, 6, 31, 1);
    s = Solicitud(db, 6, 6, false, 2, 5);
    // Two units were asked for and the modified quantity is 1, which gives the lists a line where
    // cantidad and cantidad_modificada differ. The line has its own state text, separate from the
    // state of the request.
    Linea(db, s, 2, 12, 2, "Modificado", 1);
    Linea(db, s, 8, 43, 1);
    s = Solicitud(db, 6, 6, false, 3, 3);
    Linea(db, s, 5, QVariant(), 1);
    // This request is counted by the waiting-request counter of worker 6, because it is in state 4
    // and is not a team request.
    s = Solicitud(db, 6, 6, false, EsperaRetiro, 7);
    Linea(db, s, 1, QVariant(), 1);
    Linea(db, s, 2, 12, 2);
    Linea(db, s, 4, QVariant(), 2);
    s = Solicitud(db, 6, 6, false, Finalizada, 40);
    // A finished request carries its delivered count, here 1 of 1, since the supervisor's list
    // sums cantidad_entregada rather than cantidad once the state is 5.
    Linea(db, s, 6, 31, 1, "Vigente", 0, 1);
    s = Solicitud(db, 6, 6, false, 6, 60);
    Linea(db, s, 7, QVariant(), 1, "Eliminado");
    s = Solicitud(db, 38, 38, false, 1, 1);
    Linea(db, s, 8, 42, 2);

    // Matías González's team requests: one ready for pick-up, one in process, one finished, one refused.
    for (int worker : {6, 38}) {
        // Both workers get their own row under the explicit code 20001, which is what makes them
        // one team request. Without the explicit code each row would get one of its own and the
        // request would fall apart into two.
        s = Solicitud(db, worker, 2, true, EsperaRetiro, 6, "20001");
        Linea(db, s, 1, QVariant(), 1);
        // The shoe sizes match those on file: 25 is "42" and 22 is "39". Because they differ, the
        // supervisor's list shows two shoe entries of one unit, while the two helmets of the line
        // above merge into one entry of 2.
        Linea(db, s, 3, worker == 6 ? 25 : 22, 1);
    }
    for (int worker : {3, 4, 29}) {
        s = Solicitud(db, worker, 2, true, 1, 2, "20002");
        Linea(db, s, 2, 13, 2);
        Linea(db, s, 4, QVariant(), 1);
    }
    s = Solicitud(db, 20, 2, true, Finalizada, 30, "20003");
    Linea(db, s, 8, 42, 2, "Vigente", 0, 2);
    s = Solicitud(db, 18, 2, true, 6, 45, "20004");
    Linea(db, s, 7, QVariant(), 1, "Eliminado");

    // Camila Rojas's team is Constanza Ortiz: her request waits for Camila, as the home screen says.
    s = Solicitud(db, 26, 1, true, EsperaRetiro, 3, "20005");
    Linea(db, s, 4, QVariant(), 1);
    Linea(db, s, 5, QVariant(), 1);
    // Must follow the inserts above. It gives supervisors 2 and 1 a count of 1 each, for codes
    // 20001 and 20005.
    SyncEspera(db);
}

// Lists the units per branch for one size, or for the article itself when talla is null. An
// article with no matching rows gives an empty array, which differs from one that is sold out: the
// latter still lists its branches with 0 units.
QJsonArray StockRows(Db& db, int epp, const QVariant& talla)
{
    // In SQL a comparison with NULL is never true, so the unsized case needs IS NULL. That form
    // has no placeholder, and the argument list below has to shrink with it.
    const QString where = talla.isNull() ? "id_talla IS NULL" : "id_talla = ?";
    QJsonArray rows;
    const QList<QVariant> args = talla.isNull() ? QList<QVariant>{epp} : QList<QVariant>{epp, talla};
    for (const QVariantMap& r :
         db.query("SELECT id, stock, bodega FROM epp_stock WHERE id_epp = ? AND " + where + " ORDER BY id", args))
        rows.append(QJsonObject{
            {"id_stock", r["id"].toInt()}, {"stock", r["stock"].toInt()}, {"branch", r["bodega"].toString()}});
    return rows;
}

// Builds the catalogue of one area by walking the articles joined to it, then their sizes, then
// the stock of each size. An area id with no rows in epp_areas gives an empty list rather than an
// error.
QJsonObject Catalogue(Db& db, int area)
{
    QJsonArray epps;
    for (const QVariantMap& a : db.query("SELECT a.* FROM epp_articulos a JOIN epp_areas x ON x.id_epp = a.id "
                                         "WHERE x.id_area = ? ORDER BY a.id",
                                         {area})) {
        const int id = a["id"].toInt();
        QJsonArray sizes;
        for (const QVariantMap& t :
             db.query("SELECT id, nombre, codigo_qn FROM epp_tallas WHERE id_epp = ? ORDER BY orden", {id}))
            sizes.append(QJsonObject{{"name_size", t["nombre"].toString()},
                                     {"id_talla", t["id"].toInt()},
                                     {"code_qn_size", t["codigo_qn"].toString()},
                                     {"stock", StockRows(db, id, t["id"])}});
        // Stock appears in one of two places: inside each size for a sized article, or on the
        // article itself when it has no sizes. Article 2 therefore has four sizes with their own
        // stock and an empty outer array, while article 1 has no sizes and lists 12 and 6 units on
        // the outside.
        epps.append(QJsonObject{{"name_epp", a["nombre"].toString()},
                                {"code_epp", a["codigo"].toString()},
                                {"code_qn", a["codigo_qn"].toString()},
                                {"limit", a["limite"].toInt()},
                                {"size_epp", a["size_epp"].toInt()},
                                {"id_epp", id},
                                {"sizes", sizes},
                                {"stock", sizes.isEmpty() ? StockRows(db, id, QVariant()) : QJsonArray()}});
    }
    return QJsonObject{{"epp", epps}};
}

QString Estado(Db& db, int id)
{
    return db.scalar("SELECT nombre FROM epp_estados WHERE id = ?", {id}).toString();
}

// Returns the lines of one request in the order they were added. The join to the sizes is a LEFT
// JOIN because lines of unsized articles have a NULL id_talla, and an inner join would drop them
// from the list.
QJsonArray Lineas(Db& db, qint64 solicitud)
{
    QJsonArray lines;
    // For a line without a size the id is sent as the text "0" and the name as an empty string,
    // because a null value converts to 0 and to empty text. The request handlers read a size of 0
    // as "no size", so the two directions agree.
    for (const QVariantMap& l :
         db.query("SELECT l.*, a.nombre, a.codigo, a.codigo_qn, a.limite, t.nombre AS talla FROM epp_lineas l "
                  "JOIN epp_articulos a ON a.id = l.id_epp LEFT JOIN epp_tallas t ON t.id = l.id_talla "
                  "WHERE l.id_solicitud = ? ORDER BY l.id",
                  {solicitud}))
        lines.append(QJsonObject{{"id_epp", l["id_epp"].toInt()},
                                 {"code_epp", l["codigo"].toString()},
                                 {"nombre_epp", l["nombre"].toString()},
                                 {"cantidad_solicitada", l["cantidad"].toInt()},
                                 {"cantidad_modificada", l["cantidad_modificada"].toInt()},
                                 {"cantidad_entregada", l["cantidad_entregada"].toInt()},
                                 {"id_talla", QString::number(l["id_talla"].toInt())},
                                 {"nombre_talla", l["talla"].toString()},
                                 {"nombre_estado_epp", l["estado"].toString()},
                                 {"quantity", QJsonArray()},
                                 {"code_qn", l["codigo_qn"].toString()},
                                 {"limit", l["limite"].toInt()}});
    return lines;
}

/// The states of each list kind: 0 pending, 1 ready for pick-up, 2 finished.
QString EstadosDe(int tipo)
{
    // The result is pasted into an IN list of two queries rather than bound, which works because
    // it can only be one of these three fixed strings. Kinds other than 0 and 1 fall to the
    // finished states, and a kind that is not a number reads as 0 and lists the pending ones.
    switch (tipo) {
    case 0:
        return "1, 2, 3";
    case 1:
        return "4";
    default:
        return "5, 6";
    }
}

// The common answer of both request handlers. The message depends on err alone, so a request that
// was not created for a reason other than stock can still say "ok"; the client has to look at
// code, action and solicitud to tell it from a created one. The code is sent twice, as order_id
// and as code_request.
QJsonObject Reader(const QString& err, const QString& code, const QString& action, const QString& solicitud)
{
    return QJsonObject{
        {"err", err},
        {"message", err.isEmpty() ? "ok" : "sin epp"},
        {"epp", QJsonObject{{"order_id", code}, {"code_request", code}, {"action", action}, {"solicitud", solicitud}}}};
}

/// Takes `cantidad` units of one size (or of the article) from the branches, the fullest first.
void Descontar(Db& db, int epp, const QVariant& talla, int cantidad)
{
    // The filter must be the same as in Disponible: handlers check the sum there first and then
    // take units here, so both have to look at the same rows.
    const QString where = talla.isNull() ? "id_talla IS NULL" : "id_talla = ?";
    const QList<QVariant> args = talla.isNull() ? QList<QVariant>{epp} : QList<QVariant>{epp, talla};
    for (const QVariantMap& r :
         db.query("SELECT id, stock FROM epp_stock WHERE id_epp = ? AND " + where + " ORDER BY stock DESC", args)) {
        if (cantidad <= 0)
            break;
        // Takes what the branch has, up to what is still needed. For 4 units of size 11, held as 3
        // and 2, it takes 3 from the first branch and 1 from the second. Should the rows run out
        // first, the rest is dropped without any signal, so callers compare with Disponible
        // beforehand.
        const int take = std::min(cantidad, r["stock"].toInt());
        db.exec("UPDATE epp_stock SET stock = stock - ? WHERE id = ?", {take, r["id"]});
        cantidad -= take;
    }
}

// The units of all branches together, so a request can be met by several of them: size 12 has 0
// and 4 and gives 4. Coalesce turns the NULL that sum returns for no rows into 0, which makes an
// article without stock rows, such as 5, unavailable.
int Disponible(Db& db, int epp, const QVariant& talla)
{
    const QString where = talla.isNull() ? "id_talla IS NULL" : "id_talla = ?";
    const QList<QVariant> args = talla.isNull() ? QList<QVariant>{epp} : QList<QVariant>{epp, talla};
    return db.scalar("SELECT coalesce(sum(stock), 0) FROM epp_stock WHERE id_epp = ? AND " + where, args).toInt();
}

} // namespace

// Hands the area its tables, first data and handlers. The handlers capture nothing and work from
// the request and database they are given, so what one call must leave for the next is kept in the
// tables.
static void equipmentEppArea(Area& area)
{
    area.schema(Schema);
    area.seed(Seed);
    area.demoUser("16.783.528-7", "epp2024", "Tamara Lobos, operadora de planta: tallas de EPP completas");

    area.post("EPP/general/get_verifica_jefe.php", [](const Request& request, Db& db) {
        // A supervisor, or anyone with a team of their own, asks for the team's equipment.
        const QVariantMap p = db.row("SELECT id_priv, id_gerencia, "
                                     "  EXISTS (SELECT 1 FROM personas e WHERE e.id_jefe = personas.id) AS con_equipo "
                                     "FROM personas WHERE id = ?",
                                     {request.value("id_usuario")});
        // Either condition is enough: privilege 2 makes a supervisor even without a team, and
        // someone with another privilege counts once a person names them in id_jefe. An unknown
        // user yields 0 for both fields.
        const bool jefe = p.value("id_priv").toInt() == 2 || p.value("con_equipo").toBool();
        return Reply::Json(QJsonObject{
            {"usuario", QJsonObject{{"tipo_modalidad", jefe ? 1 : 0}, {"id_area", p.value("id_gerencia").toInt()}}}});
    });
    area.post("EPP/general/mailcontacto.php", [](const Request&, Db&) { return Reply::Text("bodega.epp@talvora.cl"); });
    // Contact data edited here takes precedence over the general data in personas. The two are not
    // merged field by field: once a row exists in epp_contactos, its mail and phone are used even
    // if one of them is empty.
    area.post("EPP/general/get_celu_correo.php", [](const Request& request, Db& db) {
        const QVariant id = request.value("id_usuario");
        QVariantMap c = db.row("SELECT correo, telefono FROM epp_contactos WHERE id_usuario = ?", {id});
        if (c.isEmpty())
            c = db.row("SELECT correo, telefono FROM personas WHERE id = ?", {id});
        return Reply::Json(QJsonObject{{"usuario",
                                        QJsonObject{{"correo_usuario", c.value("correo").toString()},
                                                    {"telefono_usuario", c.value("telefono").toString()}}}});
    });
    area.post("EPP/general/post_editar_celu_correo.php", [](const Request& request, Db& db) {
        const QJsonObject datos = Object(request.value("datos").toUtf8());
        if (datos.isEmpty())
            return Reply::Status(400);
        // The user id is the primary key, so a second edit replaces the first. The row in personas
        // is left alone, and only readers of epp_contactos see the change.
        db.exec("INSERT OR REPLACE INTO epp_contactos (id_usuario, correo, telefono) VALUES (?, ?, ?)",
                {Int(datos["id_usuario"]), datos["correo"].toString(), datos["telefono"].toString()});
        return Reply::Text("true");
    });
    // Counts the worker's own requests only. Team requests made for him have equipo = 1 and are
    // counted for the supervisor through SyncEspera instead.
    area.post("EPP/usuarios/get_contador_solicitudes_espera.php", [](const Request& request, Db& db) {
        return Reply::Json(
            QJsonObject{{"epp_espera",
                         db.scalar("SELECT count(*) FROM epp_solicitudes WHERE id_usuario = ? AND equipo = 0 "
                                   "AND id_estado = ?",
                                   {request.value("id_usuario"), EsperaRetiro})
                             .toInt()}});
    });

    // Sizes.
    area.get("EPP/tallas/get_tallas_user.php", [](const Request& request, Db& db) {
        QJsonArray epps;
        for (const QVariantMap& a :
             db.query("SELECT a.*, coalesce(u.id_talla, 0) AS talla, coalesce(t.nombre, '') AS nombre_talla "
                      "FROM epp_articulos a LEFT JOIN epp_tallas_usuario u ON u.id_epp = a.id AND u.id_usuario = ? "
                      "LEFT JOIN epp_tallas t ON t.id = u.id_talla "
                      "WHERE EXISTS (SELECT 1 FROM epp_tallas WHERE id_epp = a.id) ORDER BY a.id",
                      {request.value("id_user")}))
            epps.append(QJsonObject{
                {"id_epp", a["id"].toInt()},
                {"name_epp", a["nombre"].toString()},
                {"code_epp", a["codigo"].toString()},
                {"limit", a["limite"].toInt()},
                {"size_epp", a["size_epp"].toInt()},
                {"sizes_user",
                 QJsonObject{{"id_size", a["talla"].toInt()}, {"name_size", a["nombre_talla"].toString()}}}});
        return Reply::Json(QJsonObject{{"epp", epps}});
    });
    // Offers the sizes to choose from, without stock. An article is listed when it has sizes and
    // its tallas_publicadas is 1, the column's default, so clearing that flag hides its sizes here
    // while the catalogue still shows them.
    area.get("EPP/tallas/get_tallasEpp_Basic.php", [](const Request&, Db& db) {
        QJsonArray epps;
        for (const QVariantMap& a : db.query("SELECT * FROM epp_articulos a WHERE tallas_publicadas = 1 AND EXISTS "
                                             "(SELECT 1 FROM epp_tallas WHERE id_epp = a.id) ORDER BY a.id")) {
            QJsonArray sizes;
            for (const QVariantMap& t :
                 db.query("SELECT id, nombre FROM epp_tallas WHERE id_epp = ? ORDER BY orden", {a["id"]}))
                sizes.append(QJsonObject{{"id_size", t["id"].toInt()}, {"name_size", t["nombre"].toString()}});
            epps.append(QJsonObject{{"id_epp", a["id"].toInt()},
                                    {"name_epp", a["nombre"].toString()},
                                    {"code_epp", a["codigo"].toString()},
                                    {"sizes", sizes}});
        }
        return Reply::Json(QJsonObject{{"epp", epps}});
    });
    area.post("EPP/tallas/post_insertSizes.php", [](const Request& request, Db& db) {
        const QJsonObject body = Object(request.value("mis_epp").toUtf8());
        if (body.isEmpty())
            return Reply::Status(400);
        // The key is the pair of user and article, so sending a size again replaces the old one,
        // and articles absent from the list keep what they had.
        for (const QJsonValue& e : body["epp"].toArray())
            db.exec("INSERT OR REPLACE INTO epp_tallas_usuario (id_usuario, id_epp, id_talla) VALUES (?, ?, ?)",
                    {Int(body["id_user"]), Int(e["id_epp"]), Int(e["id_size"])});
        return Reply::Json(QJsonObject{{"status", "ok"}});
    });

    // The catalogue and templates.
    area.post("EPP/general/get_lista_epp.php", [](const Request& request, Db& db) {
        return Reply::Json(Catalogue(db, request.value("id_area").toInt()));
    });
    area.get("EPP/Templates/get_epp_templates.php", [](const Request&, Db& db) {
        QJsonArray templates;
        for (const QVariantMap& t : db.query("SELECT * FROM epp_plantillas ORDER BY id"))
            templates.append(QJsonObject{{"id_template", t["id"].toInt()},
                                         {"nombre_template", t["nombre"].toString()},
                                         {"descripcion", t["descripcion"].toString()}});
        return Reply::Json(QJsonObject{{"templates", templates}});
    });
    // Gives the articles of a template in template order. The stock array is always empty here, so
    // quantities have to come from the catalogue of the area.
    area.get("EPP/Templates/get_epp_templates_epps.php", [](const Request& request, Db& db) {
        QJsonArray epps;
        for (const QVariantMap& a : db.query("SELECT a.* FROM epp_plantilla_articulos p JOIN epp_articulos a "
                                             "ON a.id = p.id_epp WHERE p.id_plantilla = ? ORDER BY p.orden",
                                             {request.value("id_template")}))
            epps.append(QJsonObject{{"code_epp", a["codigo"].toString()},
                                    {"code_qn", a["codigo_qn"].toString()},
                                    {"name_epp", a["nombre"].toString()},
                                    {"limit", a["limite"].toInt()},
                                    {"size_epp", a["size_epp"].toInt()},
                                    {"id_epp", a["id"].toInt()},
                                    {"stock", QJsonArray()}});
        return Reply::Json(QJsonObject{{"epps", epps}});
    });

    // A worker's request for himself. No units at all, or an article already in a request in process, makes no
    // request; more than the stock is refused.
    area.post("EPP/usuarios/post_enviar_solicitud.php", [](const Request& request, Db& db) {
        const QJsonObject body = Object(request.value("mis_epp").toUtf8());
        // The handler first runs its checks over the lines and writes only after they have passed,
        // so a refusal leaves neither a request nor a changed stock behind.
        const QJsonArray lines = body["listado_epp"].toArray();
        const int usuario = Int(body["id_usuario"]);
        if (body.isEmpty() || usuario == 0)
            return Reply::Status(400);
        int total = 0;
        for (const QJsonValue& l : lines) {
            const int cantidad = Int(l["cantidad_solicitada"]);
            const int talla = Int(l["id_talla"]);
            const QVariant size = talla == 0 ? QVariant() : QVariant(talla);
            // A sized article sent without its size looks for stock rows with no size, finds none
            // and is refused when it asks for any units. A line with 0 units passes, because 0 is
            // not greater than 0.
            if (cantidad > Disponible(db, Int(l["id_epp"]), size))
                return Reply::Json(Reader("404", "", "", "undefined"));
            total += cantidad;
        }
        // This answer has an empty err and the code "0", unlike the stock refusal above with its
        // "404". The action text is what explains it to the user.
        if (total == 0)
            return Reply::Json(Reader(
                "", "0", QString::fromUtf8("No se generó la solicitud: indica al menos una unidad."), "undefined"));
        for (const QJsonValue& l : lines) {
            // Only the worker's own requests in state 1 block a repeat; modified or approved ones
            // do not. With the seeded data, worker 6 is stopped for article 6, pending in his
            // first request, but not for article 2, whose request is in state 2. The test on
            // l.cantidad matters because lines of 0 units are stored too.
            const QString pending =
                db.scalar("SELECT a.nombre FROM epp_lineas l JOIN epp_solicitudes s ON s.id = l.id_solicitud "
                          "JOIN epp_articulos a ON a.id = l.id_epp WHERE s.id_usuario = ? AND s.equipo = 0 "
                          "AND s.id_estado = 1 AND l.id_epp = ? AND l.cantidad > 0",
                          {usuario, Int(l["id_epp"])})
                    .toString();
            // A line of 0 units asks for nothing, so it does not clash even if the article is
            // pending. One clashing line stops the whole request, and the answer names that
            // article.
            if (!pending.isEmpty() && Int(l["cantidad_solicitada"]) > 0)
                return Reply::Json(
                    Reader("", "0", QString::fromUtf8("Ya tienes una solicitud en proceso con %1.").arg(pending), ""));
        }
        const qint64 id = Solicitud(db, usuario, usuario, false, 1, 0);
        for (const QJsonValue& l : lines) {
            const int talla = Int(l["id_talla"]);
            const QVariant size = talla == 0 ? QVariant() : QVariant(talla);
            Linea(db, id, Int(l["id_epp"]), size, Int(l["cantidad_solicitada"]));
            // Stock goes down when the request is made, not when it is picked up, so units already
            // asked for are no longer available to the next request. The pick-up handlers leave
            // epp_stock untouched for that reason.
            Descontar(db, Int(l["id_epp"]), size, Int(l["cantidad_solicitada"]));
        }
        // The code was derived from the id inside Solicitud, so it is read back here to be shown
        // to the worker.
        const QString code = db.scalar("SELECT codigo FROM epp_solicitudes WHERE id = ?", {id}).toString();
        return Reply::Json(Reader("", code, QString::fromUtf8("Tu solicitud quedó en revisión en bodega."), "creada"));
    });

    // The supervisor's team: the workers of an area and of its supervisors, with their sizes on file.
    area.get("EPP/usuarios/get_new_lista_usuarios.php", [](const Request& request, Db& db) {
        // A person with privilege 3 is listed when he belongs to the area or when his supervisor
        // does. The second case brings in workers assigned to another area whose id_jefe is a
        // supervisor of this one.
        const int area = request.value("id_area").toInt();
        QJsonArray users;
        for (const QVariantMap& p :
             db.query("SELECT p.*, t.nombre AS turno, c.nombre AS cargo, g.nombre AS gerencia FROM personas p "
                      "LEFT JOIN turnos t ON t.id = p.id_turno LEFT JOIN cargos c ON c.id = p.id_cargo "
                      "LEFT JOIN gerencias g ON g.id = p.id_gerencia WHERE p.id_priv = 3 AND (p.id_gerencia = ? "
                      "OR p.id_jefe IN (SELECT id FROM personas WHERE id_gerencia = ? AND id_priv = 2)) "
                      "ORDER BY p.apellido_paterno, p.primer_nombre",
                      {area, area})) {
            // The name is looked up first among current sizes and then among retired ones, so a
            // worker whose filed size is 10 still shows "XS". With an inner join on epp_tallas
            // that entry would vanish from his list.
            QJsonArray sizes;
            for (const QVariantMap& t :
                 db.query("SELECT u.id_epp, u.id_talla, a.nombre, a.codigo, a.limite, a.size_epp, "
                          "coalesce(t.nombre, r.nombre, '') AS talla FROM epp_tallas_usuario u "
                          "JOIN epp_articulos a ON a.id = u.id_epp LEFT JOIN epp_tallas t ON t.id = u.id_talla "
                          "LEFT JOIN epp_tallas_retiradas r ON r.id = u.id_talla WHERE u.id_usuario = ? "
                          "ORDER BY u.id_epp",
                          {p["id"]}))
                sizes.append(QJsonObject{
                    {"id_epp", t["id_epp"].toInt()},
                    {"name_epp", t["nombre"].toString()},
                    {"code_epp", t["codigo"].toString()},
                    {"limit", t["limite"].toInt()},
                    {"size_epp", t["size_epp"].toInt()},
                    {"sizes_user",
                     QJsonObject{{"id_size", t["id_talla"].toInt()}, {"name_size", t["talla"].toString()}}}});
            const QString foto = p["foto"].toString();
            // The threshold of 4 in sizes_complete equals the number of sized articles in the
            // seed: 2, 3, 6 and 8. Worker 6 lacks the size for article 3, has 3 entries and is
            // marked incomplete. Adding a sized article to the catalogue calls for changing this
            // number too.
            users.append(QJsonObject{{"id_user", p["id"].toInt()},
                                     {"rut_user", p["rut"].toString()},
                                     {"dv_user", p["dv"].toString()},
                                     {"first_name", p["primer_nombre"].toString()},
                                     {"last_name", p["apellido_paterno"].toString()},
                                     {"second_last_name", p["apellido_materno"].toString()},
                                     {"email", p["correo"].toString()},
                                     {"image_profile", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
                                     {"birthdate", p["fecha_nacimiento"].toString()},
                                     {"id_turn", p["id_turno"].toInt()},
                                     {"name_turn", p["turno"].toString()},
                                     {"id_job_epp", p["id_cargo"].toInt()},
                                     {"name_job_epp", p["cargo"].toString()},
                                     {"id_area_epp", p["id_gerencia"].toInt()},
                                     {"name_area_epp", p["gerencia"].toString()},
                                     {"sizes_complete", sizes.size() >= 4},
                                     {"originator_number", p["rut"].toString()},
                                     {"sizes", sizes}});
        }
        return Reply::Json(QJsonObject{{"users", users}});
    });
    // The same size entries as in the team list, for one worker: one entry per filed size, retired
    // ones with their old name. Unlike get_tallas_user, it leaves out articles with no size on
    // file.
    area.post("EPP/usuarios/get_tallas_byUser.php", [](const Request& request, Db& db) {
        QJsonArray epps;
        for (const QVariantMap& t : db.query(
                 "SELECT u.id_epp, u.id_talla, a.nombre, a.codigo, a.limite, a.size_epp, coalesce(t.nombre, r.nombre, "
                 "'') "
                 "AS talla FROM epp_tallas_usuario u JOIN epp_articulos a ON a.id = u.id_epp LEFT JOIN epp_tallas t "
                 "ON t.id = u.id_talla LEFT JOIN epp_tallas_retiradas r ON r.id = u.id_talla WHERE u.id_usuario = ? "
                 "ORDER BY u.id_epp",
                 {request.value("id_usuario")}))
            epps.append(QJsonObject{
                {"id_epp", t["id_epp"].toInt()},
                {"name_epp", t["nombre"].toString()},
                {"code_epp", t["codigo"].toString()},
                {"limit", t["limite"].toInt()},
                {"size_epp", t["size_epp"].toInt()},
                {"sizes_user", QJsonObject{{"id_size", t["id_talla"].toInt()}, {"name_size", t["talla"].toString()}}}});
        return Reply::Json(QJsonObject{{"epp", epps}});
    });

    // A supervisor's request for his team: one request per worker under one code. No units at all, or more of a
    // size than the stock holds, is refused as a request without EPP.
    area.post("EPP/jefe/post_request_epp_new.php", [](const Request& request, Db& db) {
        const QJsonObject body = Object(request.value("mis_epp").toUtf8());
        const int jefe = Int(body["id_applicant"]);
        const QJsonArray workers = body["listado_usuarios_epp"].toArray();
        if (body.isEmpty() || jefe == 0)
            return Reply::Status(400);
        // Sums the units per article and size over the whole team, because a check per worker
        // would miss a shortage they cause together. Three workers asking for 2 units each of
        // article 2 in size 13 give one entry, "2/13", with 6, which fits the 10 in stock. Int
        // makes ids sent as text or as numbers land on the same key.
        QHash<QString, int> wanted;
        int total = 0;
        for (const QJsonValue& w : workers)
            for (const QJsonValue& l : w["listado_epp"].toArray()) {
                const int talla = Int(l["id_size"]);
                wanted[QString("%1/%2").arg(Int(l["id_epp"])).arg(talla)] += Int(l["quantity"]);
                total += Int(l["quantity"]);
            }
        // The zero-unit case and the stock shortage share this one answer, so the client cannot
        // tell them apart.
        const auto refused = [] {
            return Reply::Json(
                Reader("404", "", QString::fromUtf8("La solicitud no tiene EPP disponibles."), "undefined"));
        };
        if (total == 0)
            return refused();
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const int epp = it.key().section('/', 0, 0).toInt();
            const int talla = it.key().section('/', 1, 1).toInt();
            // Whether the article has sizes decides which stock rows count. For an unsized article
            // the size in the key is ignored and replaced by NULL, whatever id the client sent.
            const bool sized = db.scalar("SELECT count(*) FROM epp_tallas WHERE id_epp = ?", {epp}).toInt() > 0;
            const QVariant size = sized ? QVariant(talla) : QVariant();
            if (it.value() > Disponible(db, epp, size))
                return refused();
        }
        // The code is computed once, before the first insert, so that the workers of this request
        // share it. With the five seeded team codes the first new one is 21005; it then counts as
        // a sixth code, and the next is 21006.
        const QString code = QString::number(
            21000 + db.scalar("SELECT count(DISTINCT codigo) FROM epp_solicitudes WHERE equipo = 1").toInt());
        for (const QJsonValue& w : workers) {
            const QJsonArray lines = w["listado_epp"].toArray();
            // Each worker gets his own request row in state 1, with the supervisor as applicant.
            // Lists, pick-up and repeat find the rows again through the shared code.
            const qint64 id = Solicitud(db, Int(w["id_usuario"]), jefe, true, 1, 0, code);
            for (const QJsonValue& l : lines) {
                const int epp = Int(l["id_epp"]);
                const bool sized = db.scalar("SELECT count(*) FROM epp_tallas WHERE id_epp = ?", {epp}).toInt() > 0;
                // The size has to be resolved exactly as in the check above, or the line would
                // take units from rows that were not checked.
                const QVariant size = sized ? QVariant(Int(l["id_size"])) : QVariant();
                Linea(db, id, epp, size, Int(l["quantity"]));
                Descontar(db, epp, size, Int(l["quantity"]));
            }
        }
        // New requests start in state 1 and do not raise the count themselves. For a supervisor
        // with no earlier team request, though, this call writes his first figure from the
        // requests here, which is 0.
        SyncEspera(db);
        return Reply::Json(
            Reader("", code, QString::fromUtf8("La solicitud de tu equipo quedó en revisión en bodega."), "creada"));
    });

    // Request lists.
    area.post("EPP/general/get_lista_solicitudes.php", [](const Request& request, Db& db) {
        // Shows the worker's own requests, newest first, with the id breaking ties within a day.
        // Team requests made for him are left out by equipo = 0.
        QJsonArray list;
        for (const QVariantMap& s :
             db.query("SELECT s.*, trim(p.primer_nombre || ' ' || p.segundo_nombre) AS nombres, p.apellido_paterno, "
                      "p.apellido_materno, c.nombre AS cargo FROM epp_solicitudes s JOIN personas p ON p.id = "
                      "s.id_usuario LEFT JOIN cargos c ON c.id = p.id_cargo "
                      "WHERE s.id_usuario = ? AND s.equipo = 0 AND s.id_estado IN ("
                          + EstadosDe(request.value("tipo_solicitud").toInt()) + ") ORDER BY s.fecha DESC, s.id DESC",
                      {request.value("id_usuario")}))
            list.append(QJsonObject{{"id_usuario", s["id_usuario"].toInt()},
                                    {"nombre_usuario", s["nombres"].toString()},
                                    {"apellido_paterno", s["apellido_paterno"].toString()},
                                    {"apellido_materno", s["apellido_materno"].toString()},
                                    {"nombre_cargo", s["cargo"].toString()},
                                    {"id_solicitud", s["id"].toInt()},
                                    {"codigo_solicitud", s["codigo"].toString()},
                                    {"id_estado_solicitud", s["id_estado"].toInt()},
                                    {"nombre_estado", Estado(db, s["id_estado"].toInt())},
                                    {"fecha_solicitud_dma", Dma(s["fecha"].toString())},
                                    {"articulos", Lineas(db, s["id"].toLongLong())}});
        return Reply::Json(QJsonObject{{"epp_usuario", list}});
    });
    area.post("EPP/jefe/post_multi_request_get_list.php", [](const Request& request, Db& db) {
        // One entry per code, built in three steps: the codes of the applicant in the wanted
        // states, then the workers under each code, then the articles summed over them. The equipo
        // column is not tested, so the supervisor's requests for himself appear as well, as
        // entries with one person.
        QJsonArray list;
        for (const QVariantMap& g : db.query(
                 "SELECT codigo, max(fecha) AS fecha FROM epp_solicitudes WHERE id_solicitante = ? AND id_estado IN ("
                     + EstadosDe(request.value("type_request").toInt())
                     + ") GROUP BY codigo ORDER BY fecha DESC, codigo DESC",
                 {request.value("id_user")})) {
            // The arrays ids and epps are filled in the same loop and match by position. An
            // article in two sizes puts its id in twice: code 20001 gives the ids 1, 3, 3.
            QJsonArray users, epps, ids;
            for (const QVariantMap& s : db.query(
                     "SELECT s.*, p.primer_nombre, p.apellido_paterno, p.apellido_materno, p.rut, c.nombre AS cargo, "
                     "g.nombre AS area FROM epp_solicitudes s JOIN personas p ON p.id = s.id_usuario "
                     "LEFT JOIN cargos c ON c.id = p.id_cargo LEFT JOIN gerencias g ON g.id = p.id_gerencia "
                     "WHERE s.codigo = ? ORDER BY s.id",
                     {g["codigo"]})) {
                users.append(QJsonObject{{"date_request_dma", Dma(s["fecha"].toString())},
                                         {"name_user", s["primer_nombre"].toString()},
                                         {"last_name", s["apellido_paterno"].toString()},
                                         {"second_last_name", s["apellido_materno"].toString()},
                                         {"originator_number", s["rut"].toString()},
                                         {"name_job", s["cargo"].toString()},
                                         {"name_area", s["area"].toString()},
                                         {"id_state_request", s["id_estado"].toInt()},
                                         {"name_state", Estado(db, s["id_estado"].toInt())},
                                         {"color_state", ""}});
            }
            // Lines are grouped by article and size across the workers, and SQL puts NULL sizes
            // into one group, so unsized articles add up too. Until the request is finished, the
            // quantity given shows what was asked for: the helmets of 20001 come out as 2
            // requested and 2 given although none has been recorded as delivered. In state 5 the
            // recorded deliveries are summed.
            for (const QVariantMap& l :
                 db.query("SELECT a.id, a.codigo, a.codigo_qn, a.nombre, coalesce(t.nombre, '') AS talla, "
                          "coalesce(t.codigo_qn, '') AS code_size, sum(l.cantidad) AS pedida, "
                          "sum(l.cantidad_modificada) AS modificada, sum(CASE WHEN s.id_estado = 5 THEN "
                          "l.cantidad_entregada "
                          "ELSE l.cantidad END) AS entregada FROM epp_lineas l JOIN epp_solicitudes s ON s.id = "
                          "l.id_solicitud "
                          "JOIN epp_articulos a ON a.id = l.id_epp LEFT JOIN epp_tallas t ON t.id = l.id_talla "
                          "WHERE s.codigo = ? GROUP BY a.id, l.id_talla ORDER BY a.id, t.orden",
                          {g["codigo"]})) {
                ids.append(l["id"].toInt());
                epps.append(QJsonObject{{"code_epp", l["codigo"].toString()},
                                        {"code_asignation_qn", l["codigo_qn"].toString()},
                                        {"name_epp", l["nombre"].toString()},
                                        {"name_size", l["talla"].toString()},
                                        {"code_size", l["code_size"].toString()},
                                        {"quantity_requested", l["pedida"].toInt()},
                                        {"quantity_modified", l["modificada"].toInt()},
                                        {"quantity_given", l["entregada"].toInt()}});
            }
            list.append(QJsonObject{
                {"code_request", g["codigo"].toString()}, {"users", users}, {"id_epps", ids}, {"epps", epps}});
        }
        return Reply::Json(QJsonObject{{"epp", list}});
    });

    // Pick-up: the receipt of a worker's request, then the state update by request number.
    area.post("EPP/general/post_confirmar_entrega.php", [](const Request& request, Db& db) {
        // Records the quantities received but leaves the state of the request alone;
        // post_updateStateEpp moves it on. The two calls use different keys: this one takes the
        // row id in id_solicitud, the other the code.
        const QJsonObject recibido = Object(request.value("recibido").toUtf8());
        if (recibido.isEmpty())
            return Reply::Status(400);
        const int solicitud = Int(recibido["id_solicitud"]);
        // Lines are matched by request and article, without the size. Articles that are not in the
        // receipt keep the quantity they had.
        for (const QJsonValue& l : recibido["listado_epp"].toArray())
            db.exec("UPDATE epp_lineas SET cantidad_entregada = ? WHERE id_solicitud = ? AND id_epp = ?",
                    {Int(l["cantidad_entregada"]), solicitud, Int(l["id_epp"])});
        return Reply::Text("true");
    });
    area.post("EPP/general/post_updateStateEpp.php", [](const Request& request, Db& db) {
        // Closes a request by its code, be it a worker's own or a team's. For a worker's own
        // request the receipt is what fills in the quantities, since the line update below covers
        // team requests only.
        const QString code = request.value("code_request");
        if (code.isEmpty())
            return Reply::Status(400);
        // A team request is handed out whole: each line counts as received.
        db.exec("UPDATE epp_lineas SET cantidad_entregada = cantidad WHERE cantidad_entregada = 0 AND id_solicitud IN "
                "(SELECT id FROM epp_solicitudes WHERE codigo = ? AND equipo = 1 AND id_estado = ?)",
                {code, EsperaRetiro});
        // This has to come after the line update, whose subquery looks for requests still in state
        // 4; in the other order it would find none and the delivered quantities would stay at 0.
        // The state test also makes a repeated call harmless: closing 20001 changes two rows, and
        // a second call changes none.
        const int changed = db.exec("UPDATE epp_solicitudes SET id_estado = ? WHERE codigo = ? AND id_estado = ?",
                                    {Finalizada, code, EsperaRetiro});
        // The rows have just left state 4, so the supervisor's waiting count must be computed
        // again: supervisor 2 goes from 1 to 0 after 20001 is closed.
        SyncEspera(db);
        return Reply::Json(QJsonObject{{"updated", changed}});
    });

    // The supervisor's last team request, which his wizard can repeat.
    area.post("EPP/jefe/get_Last_Solicitud_Jefe.php", [](const Request& request, Db& db) {
        // The state is not tested, so a refused or finished request can be the last one. The date
        // decides, and the highest id settles a tie within a day.
        const QString code = db.scalar("SELECT codigo FROM epp_solicitudes WHERE id_solicitante = ? AND equipo = 1 "
                                       "ORDER BY fecha DESC, id DESC LIMIT 1",
                                       {request.value("id_usuario")})
                                 .toString();
        QJsonArray personas;
        for (const QVariantMap& s :
             db.query("SELECT id, id_usuario FROM epp_solicitudes WHERE codigo = ? ORDER BY id", {code})) {
            // The size name is sent as a number, so "42" gives 42, while letters such as "M" and
            // the "0" that stands in for a missing size give 0. A client that needs to identify
            // the size has to use id_talla, which is text and is empty for unsized articles.
            QJsonArray articulos;
            for (const QVariantMap& l :
                 db.query("SELECT l.*, a.limite, coalesce(t.nombre, '0') AS talla FROM epp_lineas l "
                          "JOIN epp_articulos a ON a.id = l.id_epp LEFT JOIN epp_tallas t ON "
                          "t.id = l.id_talla WHERE l.id_solicitud = ? ORDER BY l.id",
                          {s["id"]}))
                articulos.append(
                    QJsonObject{{"id_epp", l["id_epp"].toInt()},
                                {"nombre_talla", l["talla"].toString().toInt()},
                                {"id_talla", l["id_talla"].isNull() ? QString() : l["id_talla"].toString()},
                                {"cantidad_solicitada", l["cantidad"].toInt()},
                                {"cantidad_limite", l["limite"].toInt()}});
            personas.append(QJsonObject{{"id_usuario", s["id_usuario"].toString()}, {"articulos", articulos}});
        }
        return Reply::Json(QJsonObject{{"solicitud", personas}});
    });

    // Whether a user asked for an article within the last 30 days.
    area.post("EPP/usuarios/checkFrecuencia.php", [](const Request& request, Db& db) {
        // Takes a list of article ids and a list of users and answers once per article: true if at
        // least one of those users asked for it. The reply does not say which user it was.
        const QJsonObject check = Object(request.value("mis_epp").toUtf8());
        QJsonArray result;
        for (const QJsonValue& e : check["arrEpp"].toArray()) {
            bool asked = false;
            // The date limit includes the thirtieth day back, and ISO text compares correctly as a
            // string. Refused requests, state 6, do not count, while team requests do, since
            // id_usuario is the worker they are for. In the seed, worker 6 gives true for article
            // 6, asked for 2 days earlier, and false for article 7, which is only in a refused
            // request. Once asked is true, the remaining users are not queried.
            for (const QJsonValue& u : check["id_usuario"].toArray())
                asked = asked
                    || db.scalar("SELECT count(*) FROM epp_lineas l JOIN epp_solicitudes s ON s.id = l.id_solicitud "
                                 "WHERE s.id_usuario = ? AND l.id_epp = ? AND s.fecha >= ? AND s.id_estado <> 6",
                                 {Int(u), Int(e), Fecha(30)})
                            .toInt()
                        > 0;
            result.append(QJsonObject{{"id_epp", Int(e)}, {"solicitado", asked}});
        }
        return Reply::Json(QJsonObject{{"solicitud", result}});
    });
}

// After the home screen's tables, whose count of waiting requests this area keeps in step.
static const AreaRegistrar equipmentEppRegistrar("equipment_epp", &equipmentEppArea, 2);

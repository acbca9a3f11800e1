// The marketplace: colleagues' articles with their pictures, and the orders that buyers place on them.

#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

using namespace StandIn;

namespace {

// One article of the seed, which becomes a row of bazar_productos and, for each name in fotos, a
// row of bazar_imagenes. Ids are handed out in list order, and the seeded orders below refer to
// articles by those ids.
struct Demo {
    int vendedor;
    int categoria;
    const char* nombre;
    const char* descripcion;
    int valor;
    int cantidad;
    // Bare names in display order, the first being the cover. "escritorio" is stored as the name
    // escritorio.jpg and the path social/bazar/escritorio.png; an empty list leaves the article
    // with no cover.
    QList<const char*> fotos;
    // Subtracted from the clock at seeding, so the demo stays recent. The catalogue sorts by date
    // descending, which puts the articles with 1 first and the one with 12 last.
    int diasAtras;
};

// Every category, with no, one and three pictures; articles 1 to 5 are Camila's own.
const QList<Demo> articulos = {
    {1,
     1,
     "Escritorio con cajonera",
     "Escritorio de melamina de 120 x 60 cm con cajonera de tres cajones. Se retira en Antofagasta.",
     45000,
     1,
     {"escritorio"},
     2},
    {1,
     3,
     "Chaqueta térmica talla M",
     "Chaqueta térmica impermeable, ideal para el turno de noche en faena. Usada una temporada.",
     25000,
     2,
     {"chaqueta", "botas"},
     4},
    {1,
     5,
     "Set de pesas 20 kg",
     "Dos mancuernas ajustables con discos de 2,5 y 5 kg. Incluye barra corta.",
     30000,
     3,
     {"pesas"},
     6},
    {1,
     2,
     "Parlante bluetooth",
     "Parlante portátil con 12 horas de batería, resistente al polvo. Con su cable de carga.",
     18000,
     2,
     {"parlante"},
     8},
    {1,
     6,
     "Caja de herramientas",
     "Caja metálica con llaves, destornilladores y alicates. Falta una llave de 13.",
     22000,
     1,
     {"herramientas"},
     10},
    {2,
     1,
     "Sofá de tres cuerpos",
     "Sofá de tela en buen estado, color petróleo. Se entrega en Calama, sin despacho.",
     120000,
     1,
     {"sofa", "escritorio", "herramientas"},
     1},
    {3,
     2,
     "Notebook 14 pulgadas",
     "Notebook con 8 GB de RAM y disco sólido de 256 GB. Batería nueva, cargador original.",
     260000,
     1,
     {"notebook"},
     1},
    {4,
     3,
     "Botas de seguridad 42",
     "Botas con punta de acero certificadas, número 42. Usadas dos semanas.",
     35000,
     1,
     {"botas"},
     2},
    {5,
     4,
     "Guitarra acústica",
     "Guitarra acústica con funda acolchada y afinador. Cuerdas cambiadas hace un mes.",
     85000,
     1,
     {"guitarra", "parlante", "notebook"},
     3},
    {7,
     5,
     "Bicicleta aro 29",
     "Bicicleta de montaña aro 29, frenos de disco y 21 cambios. Ideal para los días de descanso.",
     150000,
     1,
     {"bicicleta"},
     3},
    {8,
     6,
     "Carpa para cuatro personas",
     "Carpa con doble techo, usada en dos salidas. Se entrega con su bolso.",
     40000,
     1,
     {"carpa"},
     5},
    {10, 4, "Teclado electrónico", "Teclado de 61 teclas con atril y fuente de poder.", 70000, 1, {"teclado"}, 5},
    {11,
     2,
     "Audífonos inalámbricos",
     "Audífonos con cancelación de ruido. Perfectos para el bus de cambio de turno.",
     55000,
     2,
     {"audifonos"},
     7},
    {12, 1, "Silla de escritorio", "Silla ergonómica con apoyo lumbar regulable.", 38000, 1, {"silla"}, 9},
    {13, 5, "Balón de fútbol", "Balón número 5, nuevo, sin uso.", 12500, 4, {}, 9},
    {14, 6, "Termo de acero 1 litro", "Mantiene el café caliente durante todo el turno.", 9900, 6, {"termo"}, 12},
};

/// Orders on Camila's articles: article, buyer, quantity, state (1 pending, 2 accepted, 3 rejected).
struct Pedido {
    // Position in articulos counted from 1, since the empty table numbers its rows as they are
    // inserted. Adding or moving an article ahead of these shifts the orders to another article.
    int producto;
    int comprador;
    int cantidad;
    // Only an order in state 1 can still be answered; 2 and 3 are final for the handler that
    // changes states.
    int estado;
};
// The seed writes these rows directly, so the accepted ones take nothing from the stock: article 2
// still offers its 2 units although one order on it is accepted.
const QList<Pedido> pedidos = {
    {2, 2, 1, 1},
    {2, 3, 1, 2}, // one pending and one accepted
    {3, 4, 1, 2}, // accepted only
    {4, 5, 1, 3}, // rejected
};

// UTC to the millisecond, so 10:30 at three hours behind UTC is written as 13:30:00.000Z. The
// fixed width matters: fecha is a text column, and ORDER BY fecha follows time only because equal
// positions hold equal units.
QString Stamp(const QDateTime& when)
{
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// The row has to carry "id" and "ruta". A seeded picture has a path and is served as a media file;
// an uploaded one has a null path and its bytes in the table, so it gets the address of the
// handler that reads them by id.
QString PictureUrl(const Request& request, const QVariantMap& row)
{
    const QString ruta = row.value("ruta").toString();
    if (!ruta.isEmpty())
        return request.mediaUrl(ruta);
    // The leading slash makes resolved() replace the whole path of the media base and keep its
    // scheme, host and port. A picture with id 40 ends in id=40.
    return request.mediaBase
        .resolved(QUrl(QStringLiteral("/qn/ws/bazar/get_imagen_producto.php?id=%1").arg(row.value("id").toInt())))
        .toString();
}

// The order, with id to settle equal numbers, is the same as in the cover's window function in
// Catalogue. Change both together, or the cover will no longer be the first picture of the detail.
QList<QVariantMap> Pictures(Db& db, qint64 producto)
{
    return db.query("SELECT id, nombre, ruta FROM bazar_imagenes WHERE id_producto = ? ORDER BY orden, id", {producto});
}

/// The catalogue rows of the articles that `where` selects.
Reply Catalogue(const Request& request, Db& db, const QString& where, const QVariantList& values)
{
    // Each article's cover is its first picture in their order, taken in the same statement: one query per
    // article made a long catalogue answer in seconds.
    QJsonArray productos;
    // The text of `where` is pasted into the statement, so callers pass fixed SQL that starts with
    // AND and put what the request sent into `values`, one per placeholder in order. The test c.n
    // = 1 sits in the join condition because in WHERE it would drop the articles that have no
    // picture.
    for (const QVariantMap& row :
         db.query("SELECT p.id, p.nombre, p.valor, p.id_categoria, c.id AS portada_id, c.ruta AS portada_ruta "
                  "FROM bazar_productos p LEFT JOIN (SELECT id, id_producto, ruta, row_number() OVER "
                  "(PARTITION BY id_producto ORDER BY orden, id) AS n FROM bazar_imagenes) c "
                  "ON c.id_producto = p.id AND c.n = 1 WHERE p.activo = 1 "
                      + where + " ORDER BY p.fecha DESC, p.id DESC",
                  values)) {
        // Null when the left join found no picture; the article is then listed with an empty
        // "portada".
        const QVariant cover = row.value("portada_id");
        // Gives the aliased columns the names that PictureUrl reads.
        const QVariantMap picture{{"id", cover}, {"ruta", row.value("portada_ruta")}};
        // The price leaves as text and the ids as numbers: 45000 is sent as "45000".
        productos.append(QJsonObject{{"id", row.value("id").toInt()},
                                     {"nombre", row.value("nombre").toString()},
                                     {"valor", QString::number(row.value("valor").toLongLong())},
                                     {"categoria", row.value("id_categoria").toInt()},
                                     {"portada", cover.isNull() ? QString() : PictureUrl(request, picture)}});
    }
    return Reply::Json(QJsonObject{{"productos", productos}});
}

/// The photos of a post, as JPEG bytes in the order numbered; nothing when one is no picture.
std::optional<QList<QByteArray>> Photos(const Request& request)
{
    // An empty list and no value mean different things to the callers: a post without photos gives
    // the empty list, which an edit accepts and a new article does not, while a photo that cannot
    // be read gives no value, which both refuse.
    QList<QByteArray> photos;
    // Stops at the first missing number, so image1, image2 and image4 yield two photos.
    for (int i = 1; request.has(QStringLiteral("image%1").arg(i)); ++i) {
        // With this flag a character outside Base64 gives an empty array instead of being skipped,
        // and the next test then refuses the post.
        const QByteArray bytes = QByteArray::fromBase64(request.value(QStringLiteral("image%1").arg(i)).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        // One bad photo rejects them all, before a caller has written anything. Decoding here also
        // keeps bytes that are no picture out of the table, from which they are later served as
        // image/jpeg.
        if (bytes.isEmpty() || QImage::fromData(bytes, "JPEG").isNull())
            return std::nullopt;
        photos.append(bytes);
    }
    return photos;
}

// Appends the photos after the article's present ones. The article's row has to exist first,
// because the pictures refer to it.
void AddPhotos(Db& db, qint64 producto, const QList<QByteArray>& photos)
{
    // Uses the highest number, not the count, because an edit deletes old pictures. If numbers 3
    // to 6 remain, the next is 7, whereas the count of 4 would give 5 again. With no pictures the
    // result is 0 and the first photo gets 1.
    int orden =
        db.scalar("SELECT coalesce(max(orden), 0) FROM bazar_imagenes WHERE id_producto = ?", {producto}).toInt();
    // The values in the braces are evaluated from left to right, so the name takes the raised
    // number and the last value repeats it: foto_7.jpg with orden 7.
    for (const QByteArray& photo : photos)
        db.exec("INSERT INTO bazar_imagenes (id_producto, nombre, datos, orden) VALUES (?, ?, ?, ?)",
                {producto, QStringLiteral("foto_%1.jpg").arg(++orden), photo, orden});
}

} // namespace

// Articles, pictures and orders live in three tables that the handlers below share. A deleted
// article keeps its row with activo at 0, so its pictures and orders still refer to something;
// queries that offer articles therefore have to test activo = 1.
STANDIN_AREA(bazar)
{
    // A picture fills either ruta (seed) or datos (upload), and PictureUrl decides by ruta. The
    // handlers check the category range of 1 to 6 themselves, so that a wrong one gets an answer
    // instead of breaking the CHECK.
    area.schema(R"(
        CREATE TABLE bazar_productos (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            id_categoria INTEGER NOT NULL CHECK (id_categoria BETWEEN 1 AND 6),
            nombre TEXT NOT NULL,
            descripcion TEXT NOT NULL,
            valor INTEGER NOT NULL,
            cantidad INTEGER NOT NULL,
            fecha TEXT NOT NULL,
            activo INTEGER NOT NULL DEFAULT 1
        );
        CREATE TABLE bazar_imagenes (
            id INTEGER PRIMARY KEY,
            id_producto INTEGER NOT NULL REFERENCES bazar_productos(id),
            nombre TEXT NOT NULL,
            ruta TEXT,
            datos BLOB,
            orden INTEGER NOT NULL
        );
        CREATE TABLE bazar_pedidos (
            id INTEGER PRIMARY KEY,
            id_producto INTEGER NOT NULL REFERENCES bazar_productos(id),
            id_comprador INTEGER NOT NULL REFERENCES personas(id),
            cantidad INTEGER NOT NULL,
            estado INTEGER NOT NULL CHECK (estado BETWEEN 1 AND 3)
        );
    )");
    // Articles go in before orders, since bazar_pedidos refers to their ids.
    area.seed([](Db& db) {
        for (const Demo& a : articulos) {
            const qint64 id = db.insert(
                "INSERT INTO bazar_productos (id_usuario, id_categoria, nombre, descripcion, valor, cantidad, fecha) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {a.vendedor, a.categoria, a.nombre, a.descripcion, a.valor, a.cantidad,
                 Stamp(Clock::Now().addDays(-a.diasAtras))});
            // Numbers start at 1, as they do for the first upload in AddPhotos.
            for (int i = 0; i < a.fotos.size(); ++i)
                db.exec("INSERT INTO bazar_imagenes (id_producto, nombre, ruta, orden) VALUES (?, ?, ?, ?)",
                        {id, QString::fromUtf8(a.fotos[i]) + QStringLiteral(".jpg"),
                         QStringLiteral("social/bazar/%1.png").arg(QString::fromUtf8(a.fotos[i])), i + 1});
        }
        for (const Pedido& p : pedidos)
            db.exec("INSERT INTO bazar_pedidos (id_producto, id_comprador, cantidad, estado) VALUES (?, ?, ?, ?)",
                    {p.producto, p.comprador, p.cantidad, p.estado});
    });

    area.get("bazar/get_productos_bazar.php",
             [](const Request& request, Db& db) { return Catalogue(request, db, {}, {}); });

    area.get("bazar/get_busqueda_bazar.php", [](const Request& request, Db& db) {
        // A missing category, zero or a negative number means a search in all categories.
        const int categoria = request.number("id_categoria").value_or(0);
        // An empty name becomes "%%", which matches every article. "bici" becomes "%bici%" and
        // finds "Bicicleta aro 29", because LIKE in SQLite ignores case for plain ASCII letters;
        // accents have to match, so "sofa" does not find "Sofá".
        const QString pattern = u'%' + request.value("nombre").trimmed() + u'%';
        if (categoria > 0)
            return Catalogue(request, db, "AND p.nombre LIKE ? AND p.id_categoria = ?", {pattern, categoria});
        return Catalogue(request, db, "AND p.nombre LIKE ?", {pattern});
    });

    area.get("bazar/get_producto_detalle.php", [](const Request& request, Db& db) {
        // Both joins are inner joins: the seller needs a row in personas and one in
        // personas_detalle, otherwise the article counts as not found, just like an inactive one.
        const QVariantMap row = db.row(
            "SELECT p.descripcion, p.cantidad, p.id_categoria, u.id AS vendedor, u.primer_nombre, u.segundo_nombre, "
            "u.tercer_nombre, u.apellido_paterno, u.apellido_materno, u.correo, u.telefono, u.foto, u.token, "
            "d.lugar, d.gerencia FROM bazar_productos p JOIN personas u ON u.id = p.id_usuario "
            "JOIN personas_detalle d ON d.id = u.id WHERE p.id = ? AND p.activo = 1",
            {request.number("id_producto").value_or(0)});
        if (row.isEmpty())
            return Reply::Json(QJsonObject{{"estado", "sin producto"}});
        QJsonArray imagenes;
        for (const QVariantMap& foto : Pictures(db, request.number("id_producto").value_or(0)))
            imagenes.append(
                QJsonObject{{"url", PictureUrl(request, foto)}, {"nombre", foto.value("nombre").toString()}});
        // A seller without a portrait gets an empty address, not the bare address of the media
        // folder.
        const QString foto = row.value("foto").toString();
        const QJsonObject contacto{
            {"id", row.value("vendedor").toInt()},
            {"primer_nombre_usuario", row.value("primer_nombre").toString()},
            {"segundo_nombre_usuario", row.value("segundo_nombre").toString()},
            {"tercer_nombre_usuario", row.value("tercer_nombre").toString()},
            {"apellido_pat_usuario", row.value("apellido_paterno").toString()},
            {"apellido_mat_usuario", row.value("apellido_materno").toString()},
            {"nombre_lugar_trabajo", row.value("lugar").toString()},
            {"sociedad", row.value("gerencia").toString()},
            {"correo_usuario", row.value("correo").toString()},
            {"telefono_usuario", row.value("telefono").toString()},
            {"img_perfil_usuarioimg", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
            {"token", row.value("token").toString()},
        };
        return Reply::Json(QJsonObject{{"producto",
                                        QJsonObject{{"descripcion", row.value("descripcion").toString()},
                                                    {"imagenes", imagenes},
                                                    {"cantidad_disponible", row.value("cantidad").toInt()},
                                                    {"contacto", contacto},
                                                    {"categoria", row.value("id_categoria").toInt()}}}});
    });

    area.get("bazar/get_imagen_producto.php", [](const Request& request, Db& db) {
        // Reads only stored bytes. A seeded picture has none and would get a 404 here, but
        // PictureUrl never sends a client to this address for it.
        const QByteArray bytes =
            db.scalar("SELECT datos FROM bazar_imagenes WHERE id = ?", {request.number("id").value_or(0)})
                .toByteArray();
        return bytes.isEmpty() ? Reply::Status(404) : Reply::Bytes(bytes, "image/jpeg");
    });

    // An order: the buyer is not the seller and asks for what is on sale.
    area.post("bazar/post_comprar_producto.php", [](const Request& request, Db& db) {
        const qint64 producto = request.number("id_producto").value_or(0);
        const qint64 comprador = request.number("id_usuario").value_or(0);
        const qint64 cantidad = request.number("cantidad").value_or(0);
        // Supplies both the seller, who may not buy, and the stock that limits the order.
        const QVariantMap row =
            db.row("SELECT id_usuario, cantidad FROM bazar_productos WHERE id = ? AND activo = 1", {producto});
        // Missing numbers arrive as 0 and fail here, so no separate test is needed. For an article
        // with 3 units a quantity of 3 passes, while 0 and 4 are refused.
        if (row.isEmpty() || row.value("id_usuario").toLongLong() == comprador
            || db.scalar("SELECT count(*) FROM personas WHERE id = ?", {comprador}).toInt() != 1 || cantidad < 1
            || cantidad > row.value("cantidad").toLongLong())
            return Reply::Text("error: compra rechazada");
        // State 1 is pending and leaves the stock alone; units are taken when the seller accepts.
        // Several pending orders can therefore add up to more than the stock.
        db.exec("INSERT INTO bazar_pedidos (id_producto, id_comprador, cantidad, estado) VALUES (?, ?, ?, 1)",
                {producto, comprador, cantidad});
        return Reply::Text("true");
    });

    area.post("bazar/post_producto_bazar.php", [](const Request& request, Db& db) {
        const qint64 usuario = request.number("id_usuario").value_or(0);
        const qint64 categoria = request.number("id_categoria").value_or(0);
        // Price and quantity stay optional because 0 is a valid value for both and must differ
        // from a missing field. For the ids above, 0 can stand for missing, since it fails the
        // checks.
        const std::optional<qint64> valor = request.number("valor");
        const std::optional<qint64> cantidad = request.number("cantidad");
        const std::optional<QList<QByteArray>> photos = Photos(request);
        // A new article needs at least one photo. A quantity of 0 is accepted: the article is
        // listed, but any order on it is refused.
        if (db.scalar("SELECT count(*) FROM personas WHERE id = ?", {usuario}).toInt() != 1 || categoria < 1
            || categoria > 6 || request.value("nombre").trimmed().isEmpty()
            || request.value("descripcion").trimmed().isEmpty() || !valor || *valor < 0 || !cantidad || *cantidad < 0
            || !photos || photos->isEmpty())
            return Reply::Text("sin producto");
        // The insert comes first because the pictures need the new id. The texts were trimmed only
        // for the test and are stored as sent.
        const qint64 id = db.insert(
            "INSERT INTO bazar_productos (id_usuario, id_categoria, nombre, descripcion, valor, cantidad, fecha) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {usuario, categoria, request.value("nombre"), request.value("descripcion"), *valor, *cantidad,
             Stamp(Clock::Now())});
        AddPhotos(db, id, *photos);
        return Reply::Json(QJsonObject{{"estado", "publicado"}, {"id_producto", id}});
    });

    // An edit sends only the photos replaced; they join the article's pictures, which keep the four newest.
    area.post("bazar/post_producto_edit_bazar.php", [](const Request& request, Db& db) {
        const qint64 producto = request.number("id_producto").value_or(0);
        const qint64 categoria = request.number("id_categoria").value_or(0);
        const std::optional<qint64> valor = request.number("valor");
        const std::optional<qint64> cantidad = request.number("cantidad");
        // No photos is a valid edit and leaves the pictures as they are; only an unreadable photo
        // stops it.
        const std::optional<QList<QByteArray>> photos = Photos(request);
        if (db.scalar("SELECT count(*) FROM bazar_productos WHERE id = ? AND activo = 1", {producto}).toInt() != 1
            || categoria < 1 || categoria > 6 || request.value("nombre").trimmed().isEmpty() || !valor || !cantidad
            || *cantidad < 0 || !photos)
            return Reply::Text("false");
        // The date is not touched, so an edited article keeps its place in the catalogue.
        db.exec("UPDATE bazar_productos SET nombre = ?, descripcion = ?, id_categoria = ?, valor = ?, cantidad = ? "
                "WHERE id = ?",
                {request.value("nombre"), request.value("descripcion"), categoria, *valor, *cantidad, producto});
        AddPhotos(db, producto, *photos);
        // Has to run after the new photos are in. With pictures 1, 2 and 3 and two new ones
        // numbered 4 and 5, the rows 5, 4, 3 and 2 stay, 1 goes, and 2 becomes the cover. An
        // article published with more than four loses the extra ones at its first edit.
        db.exec("DELETE FROM bazar_imagenes WHERE id_producto = ? AND id NOT IN (SELECT id FROM bazar_imagenes "
                "WHERE id_producto = ? ORDER BY orden DESC, id DESC LIMIT 4)",
                {producto, producto});
        return Reply::Text("true");
    });

    area.post("bazar/put_eliminar_producto.php", [](const Request& request, Db& db) {
        // The row is only marked. The test on activo makes a second deletion change no row and
        // answer "false", as an unknown id does.
        const int changed = db.exec("UPDATE bazar_productos SET activo = 0 WHERE id = ? AND activo = 1",
                                    {request.number("id_producto").value_or(0)});
        return Reply::Text(changed == 1 ? "true" : "false");
    });

    area.get("bazar/get_productos_usuario.php", [](const Request& request, Db& db) {
        QJsonArray estado;
        // The subquery counts orders in every state, so the seeded article 4 shows 1 although its
        // order was rejected.
        for (const QVariantMap& row :
             db.query("SELECT p.id, p.nombre, p.cantidad, p.valor, p.fecha, "
                      "(SELECT count(*) FROM bazar_pedidos o WHERE o.id_producto = p.id) AS pedidos "
                      "FROM bazar_productos p WHERE p.id_usuario = ? AND p.activo = 1 ORDER BY p.fecha DESC, p.id DESC",
                      {request.number("id_usuario").value_or(0)}))
            estado.append(QJsonObject{{"id", row.value("id").toInt()},
                                      {"nombre", row.value("nombre").toString()},
                                      {"cantidad", row.value("cantidad").toInt()},
                                      {"valor", QString::number(row.value("valor").toLongLong())},
                                      {"fecha", row.value("fecha").toString()},
                                      {"pedidos", row.value("pedidos").toInt()}});
        return Reply::Json(QJsonObject{{"estado", estado}});
    });

    area.get("bazar/get_producto_pedidos.php", [](const Request& request, Db& db) {
        QJsonArray list;
        // Here "id" is the buyer, while "id_bazar_comprador" carries the id of the order, the
        // value that put_edit_estado_orden.php expects as id_compra. Orders come oldest first.
        for (const QVariantMap& row :
             db.query("SELECT o.id AS compra, o.cantidad, o.estado, u.id, u.primer_nombre, u.segundo_nombre, "
                      "u.apellido_paterno, u.apellido_materno, u.correo, u.telefono, u.token FROM bazar_pedidos o "
                      "JOIN personas u ON u.id = o.id_comprador WHERE o.id_producto = ? ORDER BY o.id",
                      {request.number("id_producto").value_or(0)}))
            list.append(QJsonObject{{"id", row.value("id").toInt()},
                                    {"primer_nombre", row.value("primer_nombre").toString()},
                                    {"segundo_nombre", row.value("segundo_nombre").toString()},
                                    {"apellido_paterno", row.value("apellido_paterno").toString()},
                                    {"apellido_materno", row.value("apellido_materno").toString()},
                                    {"email", row.value("correo").toString()},
                                    {"telefono", row.value("telefono").toString()},
                                    {"cantidad_comprada", row.value("cantidad").toInt()},
                                    {"id_bazar_pr_estado_fk", row.value("estado").toInt()},
                                    {"token", row.value("token").toString()},
                                    {"id_bazar_comprador", row.value("compra").toInt()}});
        return Reply::Json(QJsonObject{{"pedidos", list}});
    });

    // The seller's answer to a pending order; an accepted order takes its units from the article.
    area.get("bazar/put_edit_estado_orden.php", [](const Request& request, Db& db) {
        const qint64 compra = request.number("id_compra").value_or(0);
        const qint64 estado = request.number("estado").value_or(0);
        // State 1 is refused as well, so an answered order cannot be put back to pending.
        if (estado != 2 && estado != 3)
            return Reply::Text("false");
        bool changed = false;
        // State and stock change together or not at all; otherwise a failure between the two
        // statements would leave an accepted order whose units are still on sale.
        db.transaction([&] {
            // The condition estado = 1 lets an order be answered once. Accepting it again changes
            // no row, so `changed` stays false and the units are not taken twice.
            changed = db.exec("UPDATE bazar_pedidos SET estado = ? WHERE id = ? AND estado = 1", {estado, compra}) == 1;
            // An order for 1 of 3 units leaves 2. The two-argument max stops at 0 when earlier
            // acceptances have used up the stock: an order for 2 with 1 left gives 0, not -1.
            if (changed && estado == 2)
                db.exec("UPDATE bazar_productos SET cantidad = max(cantidad - (SELECT cantidad FROM bazar_pedidos "
                        "WHERE id = ?), 0) WHERE id = (SELECT id_producto FROM bazar_pedidos WHERE id = ?)",
                        {compra, compra});
        });
        return Reply::Text(changed ? "true" : "false");
    });
}

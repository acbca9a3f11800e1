#include "Client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace StandIn;

namespace {

/// The covers of the catalogue's articles, by name.
QMap<QString, QString> Covers(const Answer& answer)
{
    QMap<QString, QString> covers;
    const QJsonArray rows = QJsonDocument::fromJson(answer.body).object().value("productos").toArray();
    for (const auto& value : rows) {
        const QJsonObject row = value.toObject();
        covers.insert(row.value("nombre").toString(), row.value("portada").toString());
    }
    return covers;
}

} // namespace

// The cover is an article's first picture in their order (ties by the order they were added); an article without
// pictures has none, and a picture that was sent rather than shipped is served by its id.
TEST_F(StandInTest, CatalogueCoversAreEachArticlesFirstPicture)
{
    Db& db = server.db();
    const auto article = [&db](const char* name, int categoria) {
        return db.insert("INSERT INTO bazar_productos (id_usuario, id_categoria, nombre, descripcion, valor, cantidad, "
                         "fecha) VALUES (1, ?, ?, 'prueba', 1000, 1, '2030-01-01T00:00:00.000Z')",
                         {categoria, QString::fromUtf8(name)});
    };
    const auto picture = [&db](qint64 producto, const char* ruta, int orden) {
        return db.insert("INSERT INTO bazar_imagenes (id_producto, nombre, ruta, datos, orden) VALUES (?, 'f.jpg', ?, "
                         "?, ?)",
                         {producto, ruta ? QVariant(QString::fromUtf8(ruta)) : QVariant(),
                          ruta ? QVariant() : QVariant(QByteArray("jpeg")), orden});
    };
    const qint64 reordered = article("Zzz reordenado", 2);
    picture(reordered, "social/bazar/tercera.png", 3);
    picture(reordered, "social/bazar/segunda.png", 1);
    picture(reordered, "social/bazar/empate.png", 1);
    const qint64 bare = article("Zzz sin fotos", 2);
    const qint64 sent = article("Zzz enviada", 3);
    const qint64 sentPicture = picture(sent, nullptr, 1);
    picture(sent, "social/bazar/otra.png", 2);

    const Answer catalogue = client.get("bazar/get_productos_bazar.php");
    ASSERT_EQ(catalogue.status, 200);
    const auto covers = Covers(catalogue);
    EXPECT_EQ(covers.value("Zzz reordenado"), server.mediaUrl("social/bazar/segunda.png"));
    EXPECT_EQ(covers.value("Zzz sin fotos", "missing"), "");
    EXPECT_TRUE(covers.value("Zzz enviada").endsWith(QString("/bazar/get_imagen_producto.php?id=%1").arg(sentPicture)))
        << covers.value("Zzz enviada").toStdString();
    // The demo articles keep theirs.
    EXPECT_EQ(covers.value("Notebook 14 pulgadas"), server.mediaUrl("social/bazar/notebook.png"));

    // A search keeps the same covers and filters by name and category, the newest first.
    const Answer search = client.get("bazar/get_busqueda_bazar.php?nombre=Zzz&id_categoria=2");
    const QJsonArray found = QJsonDocument::fromJson(search.body).object().value("productos").toArray();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].toObject().value("id").toInteger(), bare);
    EXPECT_EQ(found[1].toObject().value("portada").toString(), server.mediaUrl("social/bazar/segunda.png"));
}

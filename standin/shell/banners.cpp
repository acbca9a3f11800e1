/*
 * Keeps the news banners in a table and answers the app's request for them. The seed copies the
 * fixed list below into the table, turning each age into a date counted back from today, and the
 * POST route reads the rows back as JSON. The list's order survives in `orden`, which the seed
 * numbers and the route sorts by.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

struct Banner {
    int idNoticia;
    const char* titulo;
    const char* imagen;
    int formato;
    // Days before today, so the dates stay recent whenever the data is seeded.
    int age;
};

// Banners of news items, newest first; one has no picture and shows the app's placeholder.
const Banner banners[] = {
    {148, "Rajo Norte cumple un año sin accidentes en ruta", "banner-rajo.png", 1, 0},
    {145, "Comienza la fase 4 del rajo: conozca los nuevos accesos", "banner-fase4.png", 2, 2},
    {142, "El campamento ya funciona con energía solar", "banner-solar.png", 3, 4},
    {136, "Nuevos buses para el cambio de turno", "", 4, 8},
};

} // namespace

STANDIN_AREA(banners)
{
    area.schema(R"(
        CREATE TABLE banners (
            id INTEGER PRIMARY KEY,
            id_noticia INTEGER NOT NULL,
            titulo TEXT NOT NULL,
            imagen TEXT NOT NULL,
            formato_app INTEGER NOT NULL,
            fecha TEXT NOT NULL,
            orden INTEGER NOT NULL
        );
    )");
    area.seed([](Db& db) {
        int order = 0;
        for (const Banner& b : banners) {
            // With today at 2021-03-05, an age of 2 gives 2021-03-03T08:30:00.000Z.
            const QString fecha = Clock::Today().addDays(-b.age).toString(u"yyyy-MM-dd") + u"T08:30:00.000Z"_qs;
            db.exec("INSERT INTO banners (id_noticia, titulo, imagen, formato_app, fecha, orden) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {b.idNoticia, b.titulo, b.imagen, b.formato, fecha, order++});
        }
    });
    area.post("get_noticias_banners.php", [](const Request& request, Db& db) {
        QJsonArray list;
        for (const QVariantMap& row :
             db.query("SELECT id_noticia, titulo, imagen, formato_app, fecha FROM banners ORDER BY orden")) {
            // An empty name has to stay empty in the reply: with the prefix it would become the
            // address of `shell/` itself.
            const QString imagen = row.value("imagen").toString();
            // `id` is the news item's id, not the key of the banner's row.
            list.append(QJsonObject{
                {"id", row.value("id_noticia").toInt()},
                {"titulo", row.value("titulo").toString()},
                {"imagen", imagen.isEmpty() ? QString() : request.mediaUrl("shell/" + imagen)},
                {"fecha", row.value("fecha").toString()},
                {"visto", false},
                {"formato_app", row.value("formato_app").toInt()},
            });
        }
        return Reply::Json(QJsonObject{{"Noticias", list}});
    });
}

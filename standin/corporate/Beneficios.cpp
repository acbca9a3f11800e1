/*
 * Creates and seeds the benefits table and answers four requests around it: a list by category,
 * the detail of one benefit, and the record of a form that a user asked for. A client takes an id
 * from the list and posts it back to get the detail. The list carries just what a row needs, while
 * the detail adds texts and turns stored paths into media addresses. The answers differ in shape:
 * the list and the detail are JSON, the form request gets the bare text "true" or "false".
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

// The benefits: categories 1 health, 2 agreements and 3 request forms, and the forms that colleagues asked for.
STANDIN_AREA(beneficios)
{
    // An optional text that a benefit lacks is an empty string and not NULL, so the handlers test
    // with isEmpty. The table of requested forms has no unique constraint: asking twice for the
    // same form leaves two rows.
    area.schema(R"(
        CREATE TABLE beneficios (
            id INTEGER PRIMARY KEY,
            id_categoria INTEGER NOT NULL,
            titulo TEXT NOT NULL,
            imagen TEXT NOT NULL DEFAULT '',
            descripcion TEXT NOT NULL DEFAULT '',
            mas_info TEXT NOT NULL DEFAULT '',
            documento TEXT NOT NULL DEFAULT '',
            url_formulario TEXT NOT NULL DEFAULT ''
        );
        CREATE TABLE beneficios_formularios_pedidos (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL,
            url TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // The document follows from the category: 1 and 2 share one document page, 3 gets none
        // because its row carries a form instead. The image is a bare file name, and the detail
        // request puts the folder in front; the document and the form are stored with their
        // folders.
        const auto add = [&db](int categoria, const char* titulo, const char* imagen, const char* descripcion,
                               const char* masInfo, const char* formulario) {
            db.exec("INSERT INTO beneficios (id_categoria, titulo, imagen, descripcion, mas_info, documento, "
                    "url_formulario) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {categoria, titulo, imagen, descripcion, masInfo,
                     categoria == 3 ? "" : "corporate/beneficios/documento.html", formulario});
        };
        add(1, "Seguro complementario", "seguro-salud.svg",
            "Cubre hasta el 80 % de los gastos médicos y hospitalarios que no reembolsa su sistema de salud, para "
            "usted y sus cargas familiares.",
            "Presente sus boletas en la oficina de Bienestar del campamento o envíelas escaneadas antes del día 20.",
            "");
        add(1, "Atención dental", "dental.svg",
            "Convenio con la red de clínicas dentales de Antofagasta y Calama: evaluación gratuita y 40 % de "
            "descuento en tratamientos.",
            "Agende su hora con su RUT; el descuento se aplica en la misma clínica.", "");
        add(1, "Lentes ópticos", "optica.svg",
            "Un reembolso anual de hasta $ 60.000 en lentes ópticos o de contacto con receta médica.", "", "");
        add(2, "Gimnasio Calama Activa", "gimnasio.svg",
            "Plan mensual con 35 % de descuento para usted y su grupo familiar, con clases dirigidas todos los días.",
            "Muestre su credencial de Talvora en la recepción.", "");
        add(2, "Librería Andina", "libreria.svg",
            "10 % de descuento en textos y útiles escolares durante todo el año y 15 % en marzo.", "", "");
        // Request forms have just a title and a form path, so their detail answers with empty
        // image, texts and document address.
        add(3, "Solicitud de reembolso médico", "", "", "", "formularios/reembolso-medico.pdf");
        add(3, "Inscripción de cargas familiares", "", "", "", "formularios/cargas-familiares.pdf");
        add(3, "Solicitud de préstamo de emergencia", "", "", "", "formularios/prestamo-emergencia.pdf");
    });
    area.get("Beneficios/get_lista_beneficios.php", [](const Request& request, Db& db) {
        QJsonArray rows;
        // Ordering by id keeps the order of the seed. A category without rows still answers status
        // 1, with an empty array. The form path goes out as stored, without the media address that
        // the detail builds for its files.
        for (const QVariantMap& row :
             db.query("SELECT id, titulo, url_formulario FROM beneficios WHERE id_categoria = ? ORDER BY id",
                      {request.value("id_categoria")}))
            rows.append(QJsonObject{{"id_beneficios", row["id"].toInt()},
                                    {"titulo_beneficio", row["titulo"].toString()},
                                    {"url_formulario", row["url_formulario"].toString()}});
        return Reply::Json(QJsonObject{{"status", 1}, {"beneficios", rows}});
    });
    area.post("Beneficios/get_beneficio_detalle.php", [](const Request& request, Db& db) {
        const QVariantMap row = db.row("SELECT * FROM beneficios WHERE id = ?", {request.value("id_beneficio")});
        // An unknown id answers with status 0 at the top level, whereas a found benefit has its
        // status inside the "beneficio" object. A client has to look in both places.
        if (row.isEmpty())
            return Reply::Json(QJsonObject{{"status", 0}});
        // Keeps an empty path empty, so that a missing file reaches the client as "" and not as an
        // address that leads to no file.
        const auto media = [&request](const QString& path) {
            return path.isEmpty() ? QString() : request.mediaUrl(path);
        };
        // The image needs its own test before the folder is added: "dental.svg" becomes
        // "corporate/beneficios/dental.svg", but an empty name would become
        // "corporate/beneficios/", which the check inside media no longer sees as empty.
        const QString imagen = row["imagen"].toString();
        return Reply::Json(QJsonObject{
            {"beneficio",
             QJsonObject{{"status", 1},
                         {"id_beneficios", row["id"].toInt()},
                         {"titulo_beneficio", row["titulo"].toString()},
                         {"img_url_beneficio", imagen.isEmpty() ? QString() : media("corporate/beneficios/" + imagen)},
                         {"descripcion_beneficio", row["descripcion"].toString()},
                         {"mas_info", row["mas_info"].toString()},
                         {"url", media(row["documento"].toString())}}}});
    });
    area.post("Beneficios/post_formulario_beneficio.php", [](const Request& request, Db& db) {
        // The user's id must be present and the form's address must not be empty; otherwise
        // nothing is stored.
        if (!request.has("id_usuario") || request.value("url").isEmpty())
            return Reply::Text("false");
        db.exec("INSERT INTO beneficios_formularios_pedidos (id_usuario, url) VALUES (?, ?)",
                {request.value("id_usuario"), request.value("url")});
        return Reply::Text("true");
    });
}

// The push-alert composer: the modules an alert may be about, both audience lists, and the alerts sent, each
// with the colleagues it reaches, each of whom gets it in the inbox (`notificaciones`). An id of 0 for a management or
// work place means all of them; `enviada` looks like 2021-03-05T08:30:00.000Z. The phones of those reached get the
// alert as a push too, through the relay, on the subscription that each last signed in with.

#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

QJsonObject AudienceList(Db& db, const char* table, const QString& all)
{
    QJsonArray list{QJsonObject{{"id", 0}, {"nombre", all}}};
    for (const QJsonValue row : db.rows(QString("SELECT id, nombre FROM %1 ORDER BY nombre").arg(table)))
        list.append(row);
    return QJsonObject{{"sociedad", list}};
}

} // namespace

STANDIN_AREA(push)
{
    area.schema(R"(
        CREATE TABLE alertas_push_modulos (
            id_modulo INTEGER PRIMARY KEY,
            nombre_modulo TEXT NOT NULL,
            imagen TEXT NOT NULL DEFAULT '',
            orden INTEGER NOT NULL
        );
        CREATE TABLE alertas_push (
            id INTEGER PRIMARY KEY,
            id_modulo INTEGER NOT NULL,
            id_gerencia INTEGER NOT NULL,
            id_lugar_trabajo INTEGER NOT NULL,
            titulo TEXT NOT NULL,
            texto TEXT NOT NULL,
            enviada TEXT NOT NULL
        );
        CREATE TABLE alertas_push_destinatarios (
            id_alerta INTEGER NOT NULL REFERENCES alertas_push(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            visto INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (id_alerta, id_usuario)
        );
    )");
    area.seed([](Db& db) {
        const std::pair<int, const char*> modules[] = {
            {5, "Noticias"},   {3, "EPP"},          {4, "Transporte"},  {7, "Ropa<br>corporativa"},
            {15, "Seguridad"}, {13, "Actividades"}, {11, "Cumpleaños"}, {9, "Chat"},
        };
        int order = 0;
        for (const auto& [id, name] : modules)
            db.exec("INSERT INTO alertas_push_modulos (id_modulo, nombre_modulo, orden) VALUES (?, ?, ?)",
                    {id, QString::fromUtf8(name), order++});
        // One tile has a picture of its own; the others show the module's glyph.
        db.exec("UPDATE alertas_push_modulos SET imagen = 'push-seguridad.png' WHERE id_modulo = 15");
    });

    area.post("push/post_obtenermodulos.php", [](const Request& request, Db& db) {
        QJsonArray modules;
        for (const QJsonValue row :
             db.rows("SELECT id_modulo, nombre_modulo, imagen FROM alertas_push_modulos ORDER BY orden")) {
            QJsonObject module = row.toObject();
            const QString picture = module.take("imagen").toString();
            module.insert("url_imagen", picture.isEmpty() ? QString() : request.mediaUrl("shell/" + picture));
            modules.append(module);
        }
        return Reply::Json(QJsonObject{{"modulos", modules}});
    });
    area.post("notificationPush/get_all_gerencias.php",
              [](const Request&, Db& db) { return Reply::Json(AudienceList(db, "gerencias", "Todas las gerencias")); });
    area.post("notificationPush/get_all_work_places.php", [](const Request&, Db& db) {
        return Reply::Json(AudienceList(db, "lugares_trabajo", "Todos los lugares"));
    });

    area.post("notificationPush/post_generic_push.php", [](const Request& request, Db& db) {
        const int module = request.value("id_modulo").toInt();
        const int gerencia = request.value("id_gerencia").toInt();
        const int lugar = request.value("id_lugar_trabajo").toInt();
        if (module <= 0 || request.value("texto").isEmpty())
            return Reply::Text("false");
        const QString sent = Clock::Now().toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
        qint64 id = 0;
        db.transaction([&] {
            id =
                db.insert("INSERT INTO alertas_push (id_modulo, id_gerencia, id_lugar_trabajo, titulo, texto, enviada) "
                          "VALUES (?, ?, ?, ?, ?, ?)",
                          {module, gerencia, lugar, request.value("titulo"), request.value("texto"), sent});
            db.exec("INSERT INTO alertas_push_destinatarios (id_alerta, id_usuario) "
                    "SELECT ?, id FROM personas WHERE (? = 0 OR id_gerencia = ?) AND (? = 0 OR id_lugar = ?)",
                    {id, gerencia, gerencia, lugar, lugar});
            // Each colleague reached finds the alert in the home's inbox.
            db.exec("INSERT INTO notificaciones (id_usuario, id_modulo, mensaje, fecha) "
                    "SELECT d.id_usuario, ?, ?, ? FROM alertas_push_destinatarios d WHERE d.id_alerta = ?",
                    {module, request.value("texto"), sent, id});
        });
        if (request.push) {
            const QJsonObject data{{"id_modulo", module}, {"id_item", "-1"}};
            for (const QJsonValue row : db.rows("SELECT DISTINCT p.token FROM alertas_push_destinatarios d "
                                                "JOIN personas p ON p.id = d.id_usuario "
                                                "WHERE d.id_alerta = ? AND p.token <> ''",
                                                {id}))
                request.push(row.toObject().value("token").toString(), request.value("titulo"), request.value("texto"),
                             data);
        }
        return Reply::Text("true");
    });
}

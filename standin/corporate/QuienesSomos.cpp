/*
 * Creates three tables, fills them, and serves them through three GET routes that go one level
 * deeper at a time: managements, the superintendencies of one management, the contacts of one
 * superintendency. The ids that one route returns are the parameters for the next. A contact's
 * name, mail, phone and picture are not stored here but joined from personas at the time of the
 * request. In the two lower routes, status tells an unknown parent (0) from one that exists but
 * may have no rows (1).
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

// Who we are: managements, their superintendencies (numbered within each management) and each team's contacts,
// taken from the colleagues.
STANDIN_AREA(quienessomos)
{
    // A superintendency is identified by the pair (id_ger, id), since its own number starts again
    // at 1 in each management: number 1 exists under managements 1, 2 and 3. qs_contactos declares
    // a reference to personas only, so nothing in the schema ties its pair of ids to an existing
    // superintendency. It has no primary key either, so adding the same contact twice gives two
    // rows.
    area.schema(R"(
        CREATE TABLE qs_gerencias (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL
        );
        CREATE TABLE qs_superintendencias (
            id_ger INTEGER NOT NULL REFERENCES qs_gerencias(id),
            id INTEGER NOT NULL,
            nombre TEXT NOT NULL,
            objetivo TEXT NOT NULL,
            PRIMARY KEY (id_ger, id)
        );
        CREATE TABLE qs_contactos (
            id_ger INTEGER NOT NULL,
            id_super INTEGER NOT NULL,
            id_persona INTEGER NOT NULL REFERENCES personas(id),
            cargo TEXT NOT NULL,
            lider INTEGER NOT NULL DEFAULT 0,
            orden INTEGER NOT NULL
        );
    )");
    // Rows go in from parent to child, managements first, because the later tables refer to the
    // ids of the earlier ones. The numbers are written out rather than generated, so the three
    // groups of rows must be kept in step by hand.
    area.seed([](Db& db) {
        for (const auto& [id, nombre] : {std::pair{1, "Gerencia de Operaciones Mina"},
                                         {2, "Gerencia de Planta"},
                                         {3, "Gerencia de Personas"},
                                         {4, "Gerencia de Proyectos"}})
            db.exec("INSERT INTO qs_gerencias (id, nombre) VALUES (?, ?)", {id, nombre});
        // The order of the arguments is that of the columns: management, number within it, name,
        // objective. The objective is what the routes later send as descripcion or objetivo.
        const auto super = [&db](int ger, int id, const char* nombre, const char* objetivo) {
            db.exec("INSERT INTO qs_superintendencias (id_ger, id, nombre, objetivo) VALUES (?, ?, ?, ?)",
                    {ger, id, nombre, objetivo});
        };
        super(1, 1, "Superintendencia de Perforación y Tronadura",
              "Preparar cada banco del rajo a tiempo y con cero incidentes, cuidando la fragmentación que la planta "
              "necesita.");
        super(1, 2, "Superintendencia de Carguío y Transporte",
              "Mover el mineral y el estéril del plan con la flota disponible y caminos seguros.");
        super(2, 1, "Superintendencia de Chancado y Molienda",
              "Sostener el tratamiento diario de la planta concentradora con la menor detención no programada.");
        super(2, 2, "Superintendencia de Flotación",
              "Recuperar el cobre del mineral tratado con la ley de concentrado comprometida.");
        super(3, 1, "Superintendencia de Desarrollo Organizacional",
              "Acompañar a los equipos en su formación, clima y reconocimiento.");
        // Management 4 has no superintendencies yet.
        const auto contacto = [&db](int ger, int super, int persona, const char* cargo, int lider, int orden) {
            db.exec("INSERT INTO qs_contactos (id_ger, id_super, id_persona, cargo, lider, orden) VALUES (?, ?, ?, ?, "
                    "?, ?)",
                    {ger, super, persona, cargo, lider, orden});
        };
        // Arguments are management, superintendency, person id, position, leader flag and order.
        // The order starts again at 1 for each team and the leader takes 1, which is why leaders
        // are listed first: the query sorts by orden alone and does not look at lider. A new
        // leader therefore needs both values. The person id must exist in personas, or the contact
        // is lost in the join.
        contacto(1, 1, 3, "Líder de Perforación y Tronadura", 1, 1);
        contacto(1, 1, 7, "Supervisión de turno de perforación", 0, 2);
        contacto(1, 1, 12, "Especialista en tronadura", 0, 3);
        contacto(1, 1, 18, "Perforista", 0, 4);
        contacto(1, 2, 5, "Líder de Carguío y Transporte", 1, 1);
        contacto(1, 2, 21, "Despacho de flota", 0, 2);
        contacto(2, 1, 9, "Líder de Chancado y Molienda", 1, 1);
        contacto(2, 1, 26, "Mantenimiento mecánico", 0, 2);
        contacto(2, 2, 14, "Líder de Flotación", 1, 1);
        contacto(3, 1, 30, "Líder de Desarrollo Organizacional", 1, 1);
        contacto(3, 1, 33, "Analista de capacitación", 0, 2);
    });
    // status is fixed at 1 here, as there is no parent that could be unknown; an empty table would
    // give an empty gerencias array.
    area.get("quienessomos/get_gerencias_qs.php", [](const Request&, Db& db) {
        QJsonArray rows;
        for (const QVariantMap& row : db.query("SELECT id, nombre FROM qs_gerencias ORDER BY id"))
            rows.append(QJsonObject{{"id", row["id"].toInt()}, {"gerenciaName", row["nombre"].toString()}});
        return Reply::Json(QJsonObject{{"status", 1}, {"gerencias", rows}});
    });
    area.get("quienessomos/get_superintendencias_qs.php", [](const Request& request, Db& db) {
        // This lookup exists to name the parent and to tell two empty answers apart. For id_ger 4
        // the reply has status 1, the name and an empty list; for id_ger 9 the row is empty, so
        // status and id are 0, the name is an empty text and the list is empty too.
        const QVariantMap gerencia =
            db.row("SELECT id, nombre FROM qs_gerencias WHERE id = ?", {request.value("id_ger")});
        QJsonArray rows;
        for (const QVariantMap& row :
             db.query("SELECT id, nombre, objetivo FROM qs_superintendencias WHERE id_ger = ? ORDER BY id",
                      {request.value("id_ger")}))
            rows.append(QJsonObject{{"id", row["id"].toInt()},
                                    {"superintendenciaNombre", row["nombre"].toString()},
                                    {"descripcion", row["objetivo"].toString()}});
        return Reply::Json(QJsonObject{{"status", gerencia.isEmpty() ? 0 : 1},
                                       {"id", gerencia.value("id").toInt()},
                                       {"gerenciaName", gerencia.value("nombre").toString()},
                                       {"supIntendencia", rows}});
    });
    area.get("quienessomos/get_usuarios_qs.php", [](const Request& request, Db& db) {
        // Both queries below bind this list by position, so id_ger must stay ahead of id_super.
        // Swapped, the pair (2, 1) would answer with the team of management 1, superintendency 2.
        const QVariantList ids{request.value("id_ger"), request.value("id_super")};
        const QVariantMap team =
            db.row("SELECT id, nombre, objetivo FROM qs_superintendencias WHERE id_ger = ? AND id = ?", ids);
        QJsonArray rows;
        // The inner join leaves out a contact whose person is not in personas, without any error.
        // The name is put together in SQL, where a null in either part makes the whole name null,
        // and it then reaches the reply as an empty text.
        for (const QVariantMap& row :
             db.query("SELECT c.cargo, c.lider, p.primer_nombre || ' ' || p.apellido_paterno AS nombre, p.correo, "
                      "p.telefono, p.foto FROM qs_contactos c JOIN personas p ON p.id = c.id_persona "
                      "WHERE c.id_ger = ? AND c.id_super = ? ORDER BY c.orden",
                      ids)) {
            // Only the leaders' portraits are published.
            const QString foto = row["lider"].toInt() == 1 ? row["foto"].toString() : QString();
            // An empty picture path is kept as an empty url instead of going through mediaUrl, so
            // a reader can test url for emptiness to know that there is no portrait. This covers
            // both contacts who are not leaders and leaders without a stored picture.
            rows.append(QJsonObject{{"contactoName", row["nombre"].toString()},
                                    {"cargo", row["cargo"].toString()},
                                    {"isLeader", row["lider"].toInt()},
                                    {"eMail", row["correo"].toString()},
                                    {"phone", row["telefono"].toString()},
                                    {"url", foto.isEmpty() ? QString() : request.mediaUrl(foto)}});
        }
        // status depends on the superintendency and not on its contacts: an existing team without
        // people answers 1 with an empty list. For an unknown pair the missing values turn into 0
        // and empty texts.
        return Reply::Json(QJsonObject{{"status", team.isEmpty() ? 0 : 1},
                                       {"id", team.value("id").toInt()},
                                       {"nombre", team.value("nombre").toString()},
                                       {"objetivo", team.value("objetivo").toString()},
                                       {"contactos", rows}});
    });
}

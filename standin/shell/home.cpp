/*
 * Decides which home-screen modules each colleague may open, and hands out the way into two web
 * pages, the academy and the breakfasts. The seed goes through the people in `personas` and writes
 * one row per module according to `id_priv`; the view then gathers those rows into one JSON object
 * per person. The breakfast route looks the user up in the same table before it issues a token.
 */
#include "server/Area.h"
#include "server/Db.h"
#include "server/Pages.h"

#include <QJsonObject>

using namespace StandIn;

namespace {

// What each kind of colleague finds on the home screen, by module id. Administrators have every module.
constexpr int SupervisorModules[] = {5,  2,  9,  3,  4,  6,  7,  8,  19, 10, 11, 12, 13, 14, 15, 16, 17,
                                     18, 20, 21, 23, 25, 30, 31, 34, 35, 36, 44, 45, 46, 47, 48, 49};
// The fallback set: whoever has an `id_priv` other than 1 or 2 gets these.
constexpr int WorkerModules[] = {5, 9, 3, 4, 6, 7, 10, 11, 12, 14, 15, 21, 47};

} // namespace

STANDIN_AREA(home)
{
    // The view starts from `personas`, so someone without modules still has a row, with an empty
    // array.
    area.schema(R"(
        -- The modules that each colleague may open, which the sign-in sends with the profile.
        CREATE TABLE modulos_usuario (
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            id_modulo INTEGER NOT NULL,
            PRIMARY KEY (id_usuario, id_modulo)
        );
        -- The same as the JSON object {"modulos": [...]}, in the home screen's order of ids.
        CREATE VIEW modulos_usuario_json AS
            SELECT p.id AS id_usuario,
                   json_object('modulos', (SELECT json_group_array(m.id_modulo) FROM
                       (SELECT id_modulo FROM modulos_usuario WHERE id_usuario = p.id ORDER BY id_modulo) m))
                   AS modulos
            FROM personas p;
    )");
    // Reads `personas`, so the people must be there before this runs.
    area.seed([](Db& db) {
        for (const QVariantMap& person : db.query("SELECT id, id_priv FROM personas")) {
            const int priv = person.value("id_priv").toInt();
            QList<int> modules;
            if (priv == 1) {
                // Ids 2 to 49 inclusive, 48 rows; module 1 is not given.
                for (int id = 2; id <= 49; ++id)
                    modules.append(id);
            } else if (priv == 2) {
                modules = QList<int>(std::begin(SupervisorModules), std::end(SupervisorModules));
            } else {
                modules = QList<int>(std::begin(WorkerModules), std::end(WorkerModules));
            }
            // An id repeated in one of the lists would break the primary key of `modulos_usuario`.
            for (int id : modules)
                db.exec("INSERT INTO modulos_usuario (id_usuario, id_modulo) VALUES (?, ?)", {person.value("id"), id});
        }
    });
    area.get("academia/academiaQN.php", [](const Request& request, Db&) {
        return Reply::Json(QJsonObject{{"url", request.mediaUrl("shell/academia.html")}});
    });
    area.post("Desayunos/post_generateToken.php", [](const Request& request, Db& db) {
        // A missing or non-numeric id converts to 0, which the next test refuses without a query.
        const qint64 user = request.value("id_user").toLongLong();
        if (user <= 0 || db.scalar("SELECT COUNT(*) FROM personas WHERE id = ?", {user}).toInt() == 0)
            return Reply::Json(QJsonObject{{"message", "usuario no encontrado"}, {"token", ""}});
        return Reply::Json(QJsonObject{{"message", "ok"}, {"token", Pages::IssueToken(db, Pages::Breakfast, user)}});
    });
}

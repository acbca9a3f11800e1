// Who may open which module, the extra demo sign-ins of the shell and the device token the sign-in posts back.

#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

STANDIN_AREA(users)
{
    area.schema(R"(
        CREATE TABLE modulos_privilegio (
            id_priv INTEGER NOT NULL,
            id_modulo INTEGER NOT NULL,
            orden INTEGER NOT NULL,
            PRIMARY KEY (id_priv, id_modulo)
        );
    )");
    area.seed([](Db& db) {
        // Administration has every module; a supervisor what a shift needs; a worker a short list; the distributor
        // of a pavilion's corporate clothing a worker's list and the clothing module.
        const QList<int> everything = {5,  2,  9,  3,  4,  6,  7,  8,  19, 10, 11, 12, 13, 14, 15, 16,
                                       17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                       34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
        const QList<int> supervisor = {5, 2, 9, 3, 4, 6, 8, 10, 11, 14, 15, 16, 36, 37, 47, 48};
        const QList<int> worker = {5, 3, 4, 11, 14, 37};
        const QList<int> distributor = worker + QList<int>{7};
        const auto give = [&db](int priv, const QList<int>& modules) {
            for (int i = 0; i < modules.size(); ++i)
                db.exec("INSERT INTO modulos_privilegio (id_priv, id_modulo, orden) VALUES (?, ?, ?)",
                        {priv, modules[i], i});
        };
        give(1, everything);
        give(2, supervisor);
        give(3, worker);
        give(4, distributor);
    });

    area.get("login/get_modulo_usuario.php", [](const Request& request, Db& db) {
        const QJsonArray rows = db.rows("SELECT id_modulo FROM modulos_privilegio WHERE id_priv = ? ORDER BY orden",
                                        {request.value("id_priv").toInt()});
        QJsonArray modules;
        for (const QJsonValue row : rows)
            modules.append(row.toObject().value("id_modulo"));
        return Reply::Json(QJsonObject{{"modulos", modules}});
    });

    // The sign-in posts back the token that the server holds before the device uploads its own.
    area.post("usuario/updateToken.php", [](const Request& request, Db& db) {
        const int changed = db.exec("UPDATE personas SET token = ? WHERE id = ?",
                                    {request.value("token"), request.value("id_usuario").toInt()});
        return Reply::Text(changed == 1 ? "true" : "false");
    });

    // A worker of the mine's maintenance with no portrait and the short list.
    area.demoUser("17588401-7", "mina2024", "Felipe Núñez, mantenedor: pocos módulos y sin foto");
}

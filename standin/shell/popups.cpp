// What the home screen shows besides its grid: the announcement pop-up, the unseen counts behind the module
// badges, the birthday greeting and the supervisor's count of protective-equipment requests waiting.
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QJsonObject>

using namespace StandIn;

STANDIN_AREA(popups)
{
    // `popups_vistos` holds one row per pop-up and user, so closing it again updates that row.
    // `cumple_saludos_vistos` has the year in its key, so a greeting seen this year is due again
    // on the next birthday. Dates are YYYY-MM-DD text, which sorts and compares in date order.
    area.schema(R"(
        CREATE TABLE popups (
            id INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            imagen TEXT NOT NULL,             -- media path of the picture
            enlace TEXT NOT NULL,             -- media path of the page the link opens
            fecha_inicio TEXT NOT NULL,       -- YYYY-MM-DD
            fecha_termino TEXT NOT NULL,
            estado INTEGER NOT NULL DEFAULT 1
        );
        CREATE TABLE popups_vistos (
            id_popup INTEGER NOT NULL REFERENCES popups(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            tipo INTEGER NOT NULL,            -- 1: never show it again
            PRIMARY KEY (id_popup, id_usuario)
        );
        CREATE TABLE vistos_modulos (
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            id_modulo INTEGER NOT NULL,
            cantidad INTEGER NOT NULL,
            PRIMARY KEY (id_usuario, id_modulo)
        );
        CREATE TABLE cumple_saludos_vistos (
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            anio INTEGER NOT NULL,
            PRIMARY KEY (id_usuario, anio)
        );
        CREATE TABLE epp_espera_jefe (
            id_jefe INTEGER PRIMARY KEY REFERENCES personas(id),
            cantidad INTEGER NOT NULL
        );
    )");
    // Needs `personas` filled first, as the badge counts and the supervisors' counts are both
    // derived from it. The two-argument min() in the last INSERT is SQLite's scalar one, a cap: a
    // supervisor with 7 people gets 3, one with 2 gets 2.
    area.seed([](Db& db) {
        const QDate today = Clock::Today();
        // The period is set around today so that the pop-up is active at once: seeded on
        // 2021-03-05, it runs from 2021-03-02 to 2021-03-15. `estado` is not given and takes its
        // default of 1.
        db.exec("INSERT INTO popups (titulo, imagen, enlace, fecha_inicio, fecha_termino) VALUES (?, ?, ?, ?, ?)",
                {QString::fromUtf8("Campaña de seguridad: tu casco, siempre"), "shell/aviso-seguridad.png",
                 "comun/intranet.html", today.addDays(-3).toString(Qt::ISODate),
                 today.addDays(10).toString(Qt::ISODate)});
        // Unseen content for everyone in the news, the chat and the surveys.
        db.exec("INSERT INTO vistos_modulos (id_usuario, id_modulo, cantidad) "
                "SELECT id, 5, 3 FROM personas UNION ALL SELECT id, 9, 2 FROM personas "
                "UNION ALL SELECT id, 16, 1 FROM personas UNION ALL SELECT id, 12, 0 FROM personas");
        // Every supervisor has a few requests of the team waiting.
        db.exec("INSERT INTO epp_espera_jefe (id_jefe, cantidad) "
                "SELECT id_jefe, min(count(*), 3) FROM personas WHERE id_jefe IS NOT NULL GROUP BY id_jefe");
    });

    area.post("popup/getPopUpActive.php", [](const Request& request, Db& db) {
        // Must have the same form as the stored dates, because the query compares them as text.
        const QString today = Clock::Today().toString(Qt::ISODate);
        // Both ends of the period count, so a pop-up still shows on its `fecha_termino`. If
        // several are active, the one with the highest id comes first. A pop-up the user dismissed
        // for good is still returned, with `no_mostrar` set, and hiding it is left to the app.
        const QVariantMap popup = db.row(
            "SELECT p.id, p.titulo, p.imagen, p.enlace, p.fecha_inicio, p.fecha_termino, p.estado, "
            "  EXISTS (SELECT 1 FROM popups_vistos v WHERE v.id_popup = p.id AND v.id_usuario = ? AND v.tipo = 1) "
            "  AS no_mostrar "
            "FROM popups p WHERE p.estado = 1 AND p.fecha_inicio <= ? AND p.fecha_termino >= ? ORDER BY p.id DESC",
            {request.value("id_usuario"), today, today});
        // With nothing active the reply is an empty object, without a `popup` key.
        if (popup.isEmpty())
            return Reply::Json(QJsonObject{});
        // `imagen` and `enlace` are stored as media paths and become full URLs only here, from the
        // request.
        return Reply::Json(QJsonObject{{"popup",
                                        QJsonObject{
                                            {"id", popup.value("id").toInt()},
                                            {"titulo", popup.value("titulo").toString()},
                                            {"url_img", request.mediaUrl(popup.value("imagen").toString())},
                                            {"fecha_inicio", popup.value("fecha_inicio").toString()},
                                            {"fecha_termino", popup.value("fecha_termino").toString()},
                                            {"estado", popup.value("estado").toInt()},
                                            {"url", request.mediaUrl(popup.value("enlace").toString())},
                                            {"no_mostrar", popup.value("no_mostrar").toInt() == 1},
                                        }}});
    });
    // A `tipo` other than 1, or a missing one, is stored as 0: seen, but allowed to appear again.
    // With max(), 1 followed by 0 stays 1, and 0 followed by 1 becomes 1.
    area.post("popup/agregarVistoPopup.php", [](const Request& request, Db& db) {
        // Once the user asked never to see it again, closing it later does not bring it back.
        db.exec("INSERT INTO popups_vistos (id_popup, id_usuario, tipo) VALUES (?, ?, ?) "
                "ON CONFLICT (id_popup, id_usuario) DO UPDATE SET tipo = max(tipo, excluded.tipo)",
                {request.number("id_popup").value_or(0), request.value("id_usuario"),
                 request.number("tipo").value_or(0) == 1 ? 1 : 0});
        return Reply::Text("true");
    });
    // Modules with a count of 0 are listed too, as the seed's module 12 is. A user without rows
    // gets an empty array.
    area.post("get_vistos_home_v2.php", [](const Request& request, Db& db) {
        return Reply::JsonText(
            db.json("SELECT json_object('vistos', json(coalesce((SELECT json_group_array(json_object('id', id_modulo, "
                    "'cantidad', cantidad)) FROM vistos_modulos WHERE id_usuario = ?), '[]')))",
                    {request.value("id_usuario")}));
    });
    // Answers with one of three states: 0 when today is the birthday and the greeting has not been
    // seen this year, 1 when it has, and 2 when today is not the birthday.
    area.post("cumple/post_checkBirthday.php", [](const Request& request, Db& db) {
        const QDate today = Clock::Today();
        const QVariantMap person =
            db.row("SELECT fecha_nacimiento FROM personas WHERE id = ?", {request.value("id_user")});
        // An unknown user or a missing birth date gives an invalid QDate, which leaves the state
        // at 2.
        const QDate born = QDate::fromString(person.value("fecha_nacimiento").toString(), Qt::ISODate);
        int state = 2;
        // Only month and day are compared; the year of birth plays no part.
        if (born.isValid() && born.month() == today.month() && born.day() == today.day()) {
            // The row looked up here is the one that the next route writes, with the same user and
            // year.
            const bool seen = db.scalar("SELECT count(*) FROM cumple_saludos_vistos WHERE id_usuario = ? AND anio = ?",
                                        {request.value("id_user"), today.year()})
                                  .toInt()
                > 0;
            state = seen ? 1 : 0;
        }
        return Reply::Json(QJsonObject{{"birthday", state}});
    });
    // Called again in the same year, the insert meets the primary key and is ignored without an
    // error, so the reply is "true" both times. From then on the check above answers 1 until the
    // year changes.
    area.post("cumple/post_insertCheckBirthdayMessage.php", [](const Request& request, Db& db) {
        db.exec("INSERT OR IGNORE INTO cumple_saludos_vistos (id_usuario, anio) VALUES (?, ?)",
                {request.value("id_user"), Clock::Today().year()});
        return Reply::Text("true");
    });
    area.post("EPP/jefe/get_contador_solicitudes_espera_jefe.php", [](const Request& request, Db& db) {
        // The count is read as stored in `epp_espera_jefe`, not worked out from requests. The
        // coalesce() around the subquery turns a missing row into 0, so someone who leads no team
        // gets a number as well.
        return Reply::Json(
            QJsonObject{{"epp_espera",
                         db.scalar("SELECT coalesce((SELECT cantidad FROM epp_espera_jefe WHERE id_jefe = ?), 0)",
                                   {request.value("id_usuario")})
                             .toInt()}});
    });
}

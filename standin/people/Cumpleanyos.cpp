#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

// The birthdays of the shared colleagues: the days of a month that have some, and the people of a day. Only the
// month and day count: birthdays are the same every year.
STANDIN_AREA(people_cumpleanyos)
{
    area.post("cumple/get_birthdays_month.php", [](const Request& request, Db& db) {
        const qint64 month = request.number("mes").value_or(0);
        if (month < 1 || month > 12)
            return Reply::Json(QJsonObject{{"status", 0}, {"dias", QJsonArray()}});
        return Reply::JsonText(
            db.json("SELECT json_object('status', 1, 'dias', json_group_array(dia)) FROM ("
                    "  SELECT DISTINCT CAST(strftime('%d', fecha_nacimiento) AS INTEGER) AS dia FROM personas"
                    "  WHERE CAST(strftime('%m', fecha_nacimiento) AS INTEGER) = ? ORDER BY dia)",
                    {month}));
    });
    area.get("cumple/get_users_monthday.php", [](const Request& request, Db& db) {
        return Reply::JsonText(
            db.json("SELECT json_object('status', 1, 'usuario', json_group_array(json_object('id', id,"
                    "  'primer_nombre', primer_nombre, 'apellido_paterno', apellido_paterno,"
                    "  'url_img', CASE WHEN foto IS NULL THEN '' ELSE ? || foto END, 'token', token))) FROM ("
                    "  SELECT * FROM personas WHERE CAST(strftime('%m', fecha_nacimiento) AS INTEGER) = ?"
                    "  AND CAST(strftime('%d', fecha_nacimiento) AS INTEGER) = ? ORDER BY primer_nombre)",
                    {request.mediaUrl(""), request.number("mes").value_or(0), request.number("dia").value_or(0)}));
    });
}

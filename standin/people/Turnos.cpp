#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

/// The kind of each day of a shift's cycle: 1 day shift, 2 night shift, 3 rest.
QList<int> Cycle(const QString& patron)
{
    QList<int> cycle;
    for (const QChar c : patron)
        cycle << (c == u'D' ? 1 : c == u'N' ? 2 : 3);
    return cycle;
}

/// Twelve months from this one, each as runs of equal days counted on from the cycle's start.
QJsonArray Months(const QString& patron, int offset)
{
    const QList<int> cycle = Cycle(patron);
    const QDate first(Clock::Today().year(), Clock::Today().month(), 1);
    QJsonArray months;
    for (int m = 0; m < 12; ++m) {
        const QDate start = first.addMonths(m);
        QJsonArray rangos;
        int from = 1;
        const auto kind = [&](int day) {
            const qint64 n = QDate(2020, 1, 6).daysTo(start.addDays(day - 1)) + offset;
            return cycle[static_cast<int>(((n % cycle.size()) + cycle.size()) % cycle.size())];
        };
        for (int day = 2; day <= start.daysInMonth() + 1; ++day) {
            if (day <= start.daysInMonth() && kind(day) == kind(from))
                continue;
            rangos.append(QJsonObject{{"id_rango", rangos.size() + 1},
                                      {"rango_inicio", from},
                                      {"rango_fin", day - 1},
                                      {"id_tipo", kind(from)}});
            from = day;
        }
        months.append(
            QJsonObject{{"id_mes", start.month()},
                        {"nombre_mes", QLocale(QLocale::Spanish).monthName(start.month())},
                        {"nombre_year", QString::number(start.year())},
                        {"dia_semana_inicio", start.dayOfWeek()},
                        {"dia_semana_fin", QDate(start.year(), start.month(), start.daysInMonth()).dayOfWeek()},
                        {"rangos", rangos}});
    }
    return months;
}

} // namespace

// The roster: three shifts of the site and their months. The third one's cycle has a lone night between rests.
STANDIN_AREA(people_turnos)
{
    area.schema(R"(
        CREATE TABLE roster_turnos (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            patron TEXT NOT NULL,
            desfase INTEGER NOT NULL
        );
    )");
    area.seed([](Db& db) {
        db.exec("INSERT INTO roster_turnos (id, nombre, patron, desfase) VALUES "
                "(11, 'A1 Rajo', 'DDDDDDDRRRRRRR', 0), (12, 'B2 Rajo', 'NNNNNNNRRRRRRR', 7), "
                "(13, 'C3 Planta', 'DDDDRRNRRR', 0)");
    });
    // The body is a word with no meaning; every shift is sent. A pattern has one letter a day: D day shift, N
    // night shift, R rest.
    area.post("calendarioturnos/get_turnos.php", [](const Request&, Db& db) {
        return Reply::JsonText(db.json("SELECT json_object('turnos', json_group_array(json_object('id', id, "
                                       "'nombre', nombre, 'calendario', json('[]')))) FROM (SELECT * FROM "
                                       "roster_turnos ORDER BY id)"));
    });
    // `id_turno` is the shift's place in the list, from 1.
    area.post("calendarioturnos/get_calendario_turnos.php", [](const Request& request, Db& db) {
        const auto row = db.row("SELECT id, nombre, patron, desfase FROM roster_turnos ORDER BY id LIMIT 1 OFFSET ?",
                                {request.number("id_turno").value_or(0) - 1});
        if (row.isEmpty())
            return Reply::Status(404);
        return Reply::Json(
            QJsonObject{{"id", row.value("id").toInt()},
                        {"nombre", row.value("nombre").toString()},
                        {"calendario", Months(row.value("patron").toString(), row.value("desfase").toInt())}});
    });
}

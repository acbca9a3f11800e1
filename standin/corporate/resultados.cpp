/*
 * Stores one base value and one target for each indicator, and works out a month's figures from
 * them on request; no monthly values are kept. One route lists the six months before the current
 * one, and another takes a month and year and returns every indicator with its text, colours and
 * comparison. The position of an indicator is its identity: it is the primary key, sets the order
 * of the reply and decides how the value is judged. Moving a seeded row therefore changes its
 * meaning.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

using namespace StandIn;

namespace {

/// A figure as the company's services write it in a text: a decimal comma and a point between thousands.
QString Figure(double value, int decimals)
{
    // The number of decimals is fixed and zeros are kept, so 31.2 with two decimals becomes
    // "31,20".
    return QLocale(QLocale::Spanish, QLocale::Chile).toString(value, 'f', decimals);
}

} // namespace

// The monthly results: the last six months, eight indicators each, read by the app by position.
STANDIN_AREA(resultados)
{
    area.schema(R"(
        CREATE TABLE resultados_indicadores (
            posicion INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            codigo TEXT NOT NULL,
            base REAL NOT NULL,
            meta REAL NOT NULL,
            unidad TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // A row's place in this list becomes its posicion. Units start with a space because they
        // are glued straight onto the figure, and the last indicator has an empty unit, so nothing
        // follows its figure.
        const struct {
            const char* titulo;
            const char* codigo;
            double base;
            double meta;
            const char* unidad;
        } rows[] = {
            {"KPI del mes", "KPI_MES", 96.4, 100, " %"},
            {"KPI del día", "KPI_DIA", 98.1, 100, " %"},
            {"Producción de cobre fino", "PROD", 31.2, 30.5, " kt"},
            {"Costo C1", "C1", 1.62, 1.70, " US$/lb"},
            {"Consumo de agua fresca", "AGUA", 0.41, 0.45, " m³/t"},
            {"Movimiento mina", "MOV", 12.8, 13.0, " Mt"},
            {"Disponibilidad de palas", "DISP", 88.5, 90, " %"},
            {"TRIFR", "TRIFR", 1.21, 1.10, ""},
        };
        // The bound is written out and must match the number of rows above: a larger one reads
        // past the array, a smaller one drops the last indicators.
        for (int i = 0; i < 8; ++i)
            db.exec("INSERT INTO resultados_indicadores (posicion, titulo, codigo, base, meta, unidad) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {i, rows[i].titulo, rows[i].codigo, rows[i].base, rows[i].meta, rows[i].unidad});
    });
    // These names are fixed lists and not read from the table. The three genericNames repeat the
    // titles at positions 2, 3 and 4, so a renamed indicator has to be changed in both places.
    area.get("resultados/get_generic_names.php", [](const Request&, Db&) {
        return Reply::Json(QJsonObject{
            {"buttonTitles", QJsonArray{"TRIFR", "TRIFR", "KPI", "Cobre", "Costos", "Agua"}},
            {"genericNames", QJsonArray{"Producción de cobre fino", "Costo C1", "Consumo de agua fresca"}},
        });
    });
    area.get("resultados/get_dates_resultados.php", [](const Request&, Db&) {
        QJsonArray meses;
        const QDate today = Clock::Today();
        // Starts at 1, so the current month is left out, and runs from newest to oldest. addMonths
        // shortens the day where needed, so from 31 March one month back is still February. In
        // January the first entry is December of the year before.
        for (int back = 1; back <= 6; ++back) {
            const QDate month = today.addMonths(-back);
            meses.append(QJsonObject{{"anio", month.year()}, {"mes", month.month()}});
        }
        return Reply::Json(QJsonObject{{"titulo", "Resultados"}, {"meses", meses}});
    });
    area.get("resultados/get_resultado_by_date_string.php", [](const Request& request, Db& db) {
        const int month = request.value("month").toInt();
        const int year = request.value("year").toInt();
        // Keeps the date built further down valid, since a month outside 1 to 12 would give an
        // invalid QDate. Missing or unreadable numbers become 0 and end here too. Months outside
        // the six listed, even future ones, are still answered.
        if (month < 1 || month > 12 || year < 2000)
            return Reply::Json(QJsonObject{{"resultados", QJsonArray{}}});
        // Each month moves the values a little, so that months can be told apart.
        const double swing = ((month * 7 + year) % 9 - 4) / 100.0;
        QJsonArray resultados;
        for (const QVariantMap& row :
             db.query("SELECT posicion, titulo, codigo, base, meta, unidad FROM resultados_indicadores "
                      "ORDER BY posicion")) {
            const int position = row.value("posicion").toInt();
            const double meta = row.value("meta").toDouble();
            // The swing lies between -0.04 and 0.04 and is the same for all indicators of a month.
            // For March 2024, (21 + 2024) % 9 is 2, so the swing is (2 - 4) / 100 = -0.02 and a
            // base of 96.4 becomes 94.472, shown as "94,47 %".
            const double real = row.value("base").toDouble() * (1 + swing);
            const QString unit = row.value("unidad").toString();
            // Lower is better for costs, water and injuries.
            const bool lowerBetter = position == 3 || position == 4 || position == 7;
            // A value exactly on target counts as good in both directions.
            const bool good = lowerBetter ? real <= meta : real >= meta;
            const QString color = good ? "#17623A" : "#AB231B";
            // The gain is relative to the target, so no target may be 0. Its sign is not turned
            // round where lower is better: a cost of 1.62 against 1.70 gives about -4.7 and is
            // still coloured as good. Copper at 31.2 against 30.5 gives 2.3.
            const double gain = (real - meta) / meta * 100;
            // The indicator at position 7 shows 95 % of its value as the average, with no percent
            // sign, where the others show the gain. The id sent is one above the stored position,
            // and the date is the first day of the month in ISO form, such as 2024-03-01.
            resultados.append(QJsonObject{
                {"titulo_resultado", row.value("titulo").toString()},
                {"id_resultado", position + 1},
                {"codigo", row.value("codigo").toString()},
                {"real_resultado", Figure(real, 2) + unit},
                {"presupuesto_resultado", Figure(meta, 2) + unit},
                {"promedio_actual", position == 7 ? Figure(real * 0.95, 2) : Figure(gain, 1) + " %"},
                {"fecha_diario_indice", QDate(year, month, 1).toString(Qt::ISODate)},
                {"color_real", color},
                {"color_propuesto", "#07434C"},
                {"color_promedio", good ? "#0A6673" : "#A64A17"},
            });
        }
        return Reply::Json(QJsonObject{{"resultados", resultados}});
    });
}

/*
 * Answers a forecast request with made-up weather. Answer() checks the key, then the position, and
 * returns an error at the first that fails. The days are then computed from the calendar date and
 * their place in the list; the position is only echoed back and does not change the weather.
 */
#include "server/Forecast.h"

#include "engine/Clock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace StandIn {

namespace {

// The status goes in the HTTP reply and the code in the body: a missing key gives 401 with code
// 1002.
Reply error(int status, int code, const QString& message)
{
    Reply reply = Reply::Json(QJsonObject{{"error", QJsonObject{{"code", code}, {"message", message}}}});
    reply.status = status;
    return reply;
}

} // namespace

Reply Forecast::Answer(const Request& request)
{
    // Any key that is not blank passes.
    if (request.value("key").trimmed().isEmpty())
        return error(401, 1002, "API key is invalid or not provided.");
    const QStringList position = request.value("q").split(',');
    bool latOk = false;
    bool lonOk = false;
    const double lat = position.value(0).toDouble(&latOk);
    // Exactly two parts are needed: "-23.6" or "1,2,3" leaves lonOk false and ends in the 400
    // below.
    const double lon = position.size() == 2 ? position.value(1).toDouble(&lonOk) : 0.0;
    if (!latOk || !lonOk || std::abs(lat) > 90 || std::abs(lon) > 180)
        return error(400, 1006, "No matching location found.");
    // 0 becomes 1 and 30 becomes 14. At least one day is needed because the current UV is read
    // from the first.
    const int days = std::clamp(int(request.number("days").value_or(7)), 1, 14);

    const QDateTime now = Clock::Now();
    const QDate today = now.date();
    QJsonArray forecastDays;
    for (int i = 0; i < days; ++i) {
        const QDate date = today.addDays(i);
        // A week that runs through every band of the index, from "Bajo" to "Extremo", starting high.
        static constexpr int Week[] = {9, 2, 4, 6, 8, 11, 5};
        // Counts from today, not from the weekday: today is 9, and with more than seven days the
        // eighth is 9 again.
        const int uv = Week[i % 7];
        // On the 15th, low is 12 + 3 = 15 and high is 24 + 0 = 24, average 19.5. Lows stay within
        // 12 to 15 and highs within 24 to 28, so they never cross.
        const double low = 12 + (date.day() % 4);
        const double high = 24 + (date.day() % 5);
        forecastDays.append(QJsonObject{
            {"date", date.toString(Qt::ISODate)},
            {"date_epoch", QString::number(date.startOfDay(Qt::UTC).toSecsSinceEpoch())},
            {"day", QJsonObject{{"maxtemp_c", high}, {"mintemp_c", low}, {"avgtemp_c", (low + high) / 2}, {"uv", uv}}},
        });
    }
    // Taken from the first day so that the current index and today's forecast agree.
    const int currentUv = forecastDays.first().toObject().value("day").toObject().value("uv").toInt();
    return Reply::Json(QJsonObject{
        {"location",
         QJsonObject{{"name", "Antofagasta"},
                     {"region", "Antofagasta"},
                     {"country", "Chile"},
                     {"lat", lat},
                     {"lon", lon},
                     {"tz_id", "America/Santiago"},
                     {"localtime", now.toString("yyyy-MM-dd HH:mm")}}},
        {"current",
         QJsonObject{{"temp_c", 21.5},
                     {"is_day", "1"},
                     {"condition", QJsonObject{{"text", "Despejado"}, {"icon", "//cdn.clima/64x64/day/113.png"}}},
                     {"uv", currentUv}}},
        {"forecast", QJsonObject{{"forecastday", forecastDays}}},
    });
}

} // namespace StandIn

#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace UvObject {

struct LocationInfo {
    RECORD
    FIELD(QString, name)
    FIELD(QString, region)
    FIELD(QString, country)
    FIELD(QString, lat)
    FIELD(QString, lon)
    FIELD(QString, tz_id)
    FIELD(QString, localtime)
};

struct ConditionInfo {
    RECORD
    FIELD(QString, text)
    FIELD(QString, icon)
};

/// The weather now; only the UV index is shown. Services send the index as a number that may have decimals.
struct CurrentInfo {
    RECORD
    FIELD(double, temp_c)
    FIELD(QString, is_day)
    FIELD(ConditionInfo, condition)
    FIELD(std::optional<double>, uv)
};

struct DayInfo {
    RECORD
    FIELD(double, maxtemp_c)
    FIELD(double, mintemp_c)
    FIELD(double, avgtemp_c)
    FIELD(double, uv)
};

struct ForecastDayInfo {
    RECORD
    FIELD(QString, date)
    FIELD(QString, date_epoch)
    FIELD(DayInfo, day)
};

struct ForecastInfo {
    RECORD
    FIELD(QList<ForecastDayInfo>, forecastday)
};

/// The forecast reply.
struct NewUvClass {
    RECORD
    FIELD(LocationInfo, location)
    FIELD(std::optional<CurrentInfo>, current)
    FIELD(ForecastInfo, forecast)
};

/// One forecast row as the drawer shows it; `band` indexes the five band colours.
struct UvItem {
    RECORD
    QML_ANONYMOUS
    FIELD(QString, dia)
    FIELD(QString, uvIndex_text)
    FIELD(QString, uvStatus_text)
    FIELD(int, band)
    FIELD(QString, temperatura_text)
};

} // namespace UvObject

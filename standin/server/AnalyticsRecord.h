#pragma once

#include <QJsonValue>
#include <QString>

namespace StandIn {

/// One analytics event or screen view that the app reported.
struct AnalyticsRecord {
    enum class Kind { Event, Screen };
    Kind kind = Kind::Event;
    QString name;
    bool hasParameter = false;
    QString parameterName;
    QJsonValue parameterValue;
};

} // namespace StandIn

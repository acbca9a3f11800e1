#pragma once

#include "device/Location.h"

#include <QPointer>

class QGeoPositionInfoSource;

/// The system's position when it gives one in time, else the position in the settings.
class DesktopLocation final : public Location {
    Q_OBJECT
public:
    using Location::Location;
    void request() override;

private:
    void answer(const GeoPosition& position);
    QPointer<QGeoPositionInfoSource> m_source;
    int m_request = 0;
};

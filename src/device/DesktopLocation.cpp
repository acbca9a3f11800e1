/*
 * Races the system's position against an error and a timer: the first to arrive calls answer(),
 * which clears locating and so silences the others.
 */
#include "device/DesktopLocation.h"

#include "engine/Clock.h"
#include "engine/Settings.h"

#include <QGeoPositionInfoSource>

namespace {

const Setting<double> latitude{"device.latitude", -22.45, "Latitude reported when the system gives no position"};
const Setting<double> longitude{"device.longitude", -68.93, "Longitude reported when the system gives no position"};
const Setting<double> locationWait{"device.locationWait", 3.0,
                                   "Seconds to wait for the system's position before using the configured one"};

} // namespace

void DesktopLocation::request()
{
    // Ties each timer to its request: with a 3 s wait and requests at 0 and 2 s, the timer at 3 s
    // compares 1 with 2 and stays silent.
    const int request = ++m_request;
    locating = true;
    // The source is made once and kept; while there is none, each request tries again.
    if (!m_source) {
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
        if (m_source) {
            connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
                if (*locating && info.isValid())
                    answer({info.coordinate().latitude(), info.coordinate().longitude(), false});
            });
            // The true in the answer marks the configured position; a system position carries
            // false.
            connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this] {
                if (*locating)
                    answer({*latitude, *longitude, true});
            });
        }
    }
    if (m_source)
        m_source->requestUpdate();
    // Without a source the wait is zero, and a negative setting counts as zero.
    Clock::After(m_source ? Seconds(std::max(0.0, *locationWait)) : 0s, this, [this, request] {
        if (*locating && request == m_request)
            answer({*latitude, *longitude, true});
    });
}

void DesktopLocation::answer(const GeoPosition& position)
{
    locating = false; // a single request stops by itself
    Q_EMIT found(position);
}

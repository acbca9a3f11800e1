#pragma once

#include "server/Reply.h"
#include "server/Request.h"

namespace StandIn {

/// The outside weather-forecast service as the home screen's UV panel asks it:
/// GET <base>v1/forecast.json?key=KEY&q=LAT,LON&days=N&aqi=no&alerts=no
class Forecast {
public:
    static constexpr auto Path = "/clima/v1/forecast.json";

    /// Seven days (or `days`, 1 to 14) from Clock::Today() for the position in `q`; 401 without a key and
    /// 400 without a position, with the error object that such services send.
    static Reply Answer(const Request& request);
};

} // namespace StandIn

#pragma once

#include "engine/Clock.h"

#include <QByteArray>

namespace StandIn {

/// A way for a route to fail, which a test sets with Server::fault().
struct Fault {
    enum class Kind {
        ServerError, ///< HTTP 500 with the web server's error page; the route does not run
        Empty,       ///< HTTP 200 with an empty body; the route does not run
        Garbage,     ///< HTTP 200 with a body cut off in the middle of its JSON; the route does not run
        HtmlError,   ///< HTTP 200 with the HTML of a script that crashed; the route does not run
        Late,        ///< the route runs at once, its reply leaves `delay` later on the clock
        Never,       ///< no reply: the connection stays open until the client goes; the route does not run
        /// HTTP 200 with `body` as plain text (a refusal in the service's own words); the route does not run
        Says,
        /// The connection is closed with no reply, as a network that drops it; the route does not run
        Drop,
        /// HTTP 200 whose body never ends: text that looks like JSON, as fast as the client takes it, until the
        /// client goes; the route does not run
        Endless,
    };

    Kind kind = Kind::ServerError;
    Seconds delay{0};
    bool onlyOnce = false;
    QByteArray body;

    static Fault ServerError() { return Of(Kind::ServerError); }
    static Fault Empty() { return Of(Kind::Empty); }
    static Fault Garbage() { return Of(Kind::Garbage); }
    static Fault HtmlError() { return Of(Kind::HtmlError); }
    static Fault Late(Seconds delay) { return Of(Kind::Late, delay); }
    static Fault Never() { return Of(Kind::Never); }
    static Fault Drop() { return Of(Kind::Drop); }
    static Fault Endless() { return Of(Kind::Endless); }
    static Fault Says(QByteArray text)
    {
        Fault fault = Of(Kind::Says);
        fault.body = std::move(text);
        return fault;
    }

    static Fault Of(Kind kind, Seconds delay = Seconds(0))
    {
        Fault fault;
        fault.kind = kind;
        fault.delay = delay;
        return fault;
    }

    /// The same fault for the next request only; without it, it lasts until cleared.
    Fault once() const
    {
        Fault copy = *this;
        copy.onlyOnce = true;
        return copy;
    }
};

} // namespace StandIn

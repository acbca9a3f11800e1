#pragma once

#include "engine/Clock.h"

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
    };

    Kind kind = Kind::ServerError;
    Seconds delay{0};
    bool onlyOnce = false;

    static Fault ServerError() { return {Kind::ServerError}; }
    static Fault Empty() { return {Kind::Empty}; }
    static Fault Garbage() { return {Kind::Garbage}; }
    static Fault HtmlError() { return {Kind::HtmlError}; }
    static Fault Late(Seconds delay) { return {Kind::Late, delay}; }
    static Fault Never() { return {Kind::Never}; }

    /// The same fault for the next request only; without it, it lasts until cleared.
    Fault once() const
    {
        Fault copy = *this;
        copy.onlyOnce = true;
        return copy;
    }
};

} // namespace StandIn

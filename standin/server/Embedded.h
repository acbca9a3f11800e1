#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace StandIn {

/// A sign-in that the stand-in offers and prints at start.
struct DemoUser {
    QString rut; ///< as the user types it: "12.345.678-5"
    QString password;
    QString description;
};

/// What a program that carries the stand-in in its own process sees of it: where it listens and who can sign in.
/// Everything here is virtual, so that a program that loads the stand-in's module at run time needs none of its
/// code at link time.
class Embedded {
public:
    virtual ~Embedded() = default;

    /// Listens on `port` and the pages on `pagesPort` (0: any free port). False when a port is taken.
    virtual bool start(quint16 port, quint16 pagesPort) = 0;

    /// "http://127.0.0.1:PORT/qn/ws/"
    virtual QUrl baseUrl() const = 0;
    /// The address of a picture, page or document that the stand-in serves: mediaUrl("personas/7.png").
    virtual QString mediaUrl(const QString& path) const = 0;
    /// The second web server: "http://127.0.0.1:PAGES/"
    virtual QUrl pagesUrl() const = 0;
    /// "ws://127.0.0.1:PORT/push"
    virtual QUrl pushUrl() const = 0;
    /// "http://127.0.0.1:PORT/analytics/"; events are posted to "events", screen views to "screens".
    virtual QUrl analyticsUrl() const = 0;
    /// The base of the weather forecast: "http://127.0.0.1:PORT/clima/", followed by "v1/forecast.json?...".
    virtual QUrl forecastUrl() const = 0;

    virtual QList<DemoUser> demoUsers() const = 0;
};

/// The stand-in's module gives a new stand-in, with its demo data in memory, from a function of this name and type.
inline constexpr char MakeEmbeddedSymbol[] = "velunda_standin_make";
using MakeEmbedded = Embedded* (*)();

} // namespace StandIn

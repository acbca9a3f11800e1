#pragma once

#include "engine/VirtualClock.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <tuple>

class App;
class QQuickItem;
class QQuickWindow;

namespace StandIn {
class Server;
}

/// Drives the real app, offscreen and on a virtual clock, against the embedded stand-in: it taps and swipes with
/// real input events on what is visible and enabled, types, presses back, reads the visible texts, lets time
/// pass and saves screenshots. Any QML warning fails the test.
///
/// Frames the window asks for are drawn on the next tick of the app's clock, as a phone draws them on its next
/// refresh, and not only on the platform's timer, which runs on real time: what views lay out, and when, then
/// depends on the app's time alone, and a drag meets the layouts that a person's finger meets.
class Driver {
public:
    struct Options {
        QSize window{1080, 1920};               ///< one pixel per canvas unit: screenshots at the reference size
        QStringList settings;                   ///< key=value
        QList<std::pair<QString, QUrl>> scenes; ///< scenes added or replaced
        bool start = true;
    };

    Driver();
    explicit Driver(Options options);
    ~Driver();

    App& app() const { return *m_app; }
    /// The stand-in that the app started (linked into the test, not loaded from its module).
    StandIn::Server& server() const;
    QQuickWindow* window() const;
    VirtualClock& clock() { return *m_clock; }

    /// Lets `span` of app time pass, frame by frame, with the network answering as it goes.
    Driver& Advance(Seconds span);
    /// Advances until `condition` holds, at most `limit`; fails the test if it never does.
    bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit = 30s);
    /// Lets the network and the stand-in work, on real time and with the clock standing still, until `condition`
    /// holds, at most `limit` of real time; fails the test if it never does. For what happens outside the app
    /// (another phone's request, a socket of the test's own), whose pace must not decide how much app time passes.
    bool WaitOutside(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5));
    /// Advances until a visible, enabled item shows or is named `text`.
    bool WaitFor(const QString& text, Seconds limit = 30s);

    /// Taps the visible, enabled item whose text or accessible name is `text` (the `nth` such, from 0).
    Driver& Tap(const QString& text, int nth = 0);
    Driver& TapAt(QPointF canvasPoint);
    Driver& TapItem(QQuickItem* item);
    /// Drags from one canvas point to another over `duration`.
    Driver& Swipe(QPointF from, QPointF to, Seconds duration = 0.3s);
    /// The same drag, with the finger kept down at its end until `Lift`: what follows the finger shows mid-way.
    Driver& Hold(QPointF from, QPointF to, Seconds duration = 0.3s);
    Driver& Lift();
    /// Types into the focused text field key by key: a press and a release for each character, a frame apart.
    Driver& Type(const QString& text);
    /// Taps a field by its caption or placeholder, then types.
    Driver& TypeInto(const QString& field, const QString& text);
    Driver& PressKey(int key);
    Driver& Back();

    /// Texts of every visible item, in tree order.
    QStringList Texts() const;
    bool Shows(const QString& text) const;
    QQuickItem* Find(const QString& text, int nth = 0) const;
    /// The scene on top.
    QString TopScene() const;

    /// Saves build/screens/<scene>/<name>.png and returns the picture.
    QImage Snap(const QString& name, const QString& scene = {});

    /// QML warnings so far; the fixture fails on any at its end.
    const QStringList& Warnings() const;
    void ExpectNoWarnings();

private:
    void Settle();
    void Lay() const;
    void Polish() const;
    void DrawIfAsked() const;
    QPointF WindowPoint(QPointF canvasPoint) const;
    QPoint m_fingerAt;

    /// Requests in flight, replies held and requests received when the client last waited on held replies.
    std::tuple<int, int, qsizetype> m_parked{-1, -1, -1};
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<App> m_app;
    StandIn::Server* m_server = nullptr; ///< the app's, once it has started one
};

#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The app's one source of time. The default follows the system; tests install one that they advance by hand.
class Clock {
public:
    static constexpr Seconds FrameTime = 16ms;

    virtual ~Clock() = default;

    static QDateTime Now();
    static QDate Today() { return Now().date(); }

    /// Time since start-up; never jumps.
    static Seconds Elapsed();

    /// Calls `action` once after `delay`, unless `context` is destroyed first.
    static void After(Seconds delay, QObject* context, std::function<void()> action);

    /// Replaces the system clock; nullptr brings it back.
    static void Install(Clock* clock);

protected:
    virtual QDateTime CurrentTime() const = 0;
    virtual std::chrono::milliseconds Uptime() const = 0;
    virtual void Schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;
};

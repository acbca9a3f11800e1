#pragma once

#include "engine/Clock.h"

#include <QDateTime>
#include <QPointer>

#include <map>
#include <memory>

class QAnimationDriver;

/// A clock that stands still until it is advanced: routines, tweens, QML animations and time-outs all follow it.
/// Tests and benchmarks install one; each step of an advance is one frame.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start);
    ~VirtualClock() override;

    /// Moves time on by `span`, frame by frame; before each frame `settle` runs (the test driver lets the
    /// network answer there), then the animations and every wait that has come due.
    void Advance(Seconds span, const std::function<void()>& settle = {});
    /// Makes this clock drive Qt's animations again, after a window installed a driver of its own.
    void DriveAnimations();
    /// Runs what is due now without moving time.
    void RunDue();

    std::chrono::milliseconds Now() const { return m_now; }
    bool HasPending() const { return !m_queue.empty(); }

protected:
    QDateTime CurrentTime() const override { return m_start.addMSecs(m_now.count()); }
    std::chrono::milliseconds Uptime() const override { return m_now; }
    void Schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;

private:
    struct Entry {
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> action;
    };

    QDateTime m_start;
    std::chrono::milliseconds m_now{0};
    std::multimap<std::pair<std::chrono::milliseconds, quint64>, Entry> m_queue;
    quint64 m_sequence = 0;
    std::unique_ptr<QAnimationDriver> m_driver;
};

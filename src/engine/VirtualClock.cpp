#include "engine/VirtualClock.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QPauseAnimation>

namespace {

/// Drives Qt's animations, QML's included, from the virtual clock.
class Driver final : public QAnimationDriver {
public:
    explicit Driver(const VirtualClock& clock)
        : m_clock(clock)
    {
        // Qt reads a driver's time as time since it started.
        connect(this, &QAnimationDriver::started, this, [this] { m_start = m_clock.Now().count(); });
    }
    qint64 elapsed() const override { return m_clock.Now().count() - m_start; }
    void Step() { advance(); }

private:
    const VirtualClock& m_clock;
    qint64 m_start = 0;
};

} // namespace

VirtualClock::VirtualClock(QDateTime start)
    : m_start(std::move(start))
    , m_driver(std::make_unique<Driver>(*this))
{
    m_driver->install();
    Clock::Install(this);
    // Qt measures the gap before a driver restarts on the real clock; a driver that never stops keeps every
    // animation on virtual time. This one only keeps the timer running: it draws nothing.
    auto* keepRunning = new QPauseAnimation(1000, m_driver.get());
    keepRunning->setLoopCount(-1);
    keepRunning->start();
}

VirtualClock::~VirtualClock()
{
    Clock::Install(nullptr);
    m_driver->uninstall();
}

void VirtualClock::DriveAnimations()
{
    m_driver->install();
}

void VirtualClock::Schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    m_queue.emplace(std::pair{m_now + delay, m_sequence++}, Entry{context, context != nullptr, std::move(action)});
}

void VirtualClock::RunDue()
{
    while (!m_queue.empty() && m_queue.begin()->first.first <= m_now) {
        auto node = m_queue.extract(m_queue.begin());
        Entry& entry = node.mapped();
        if (entry.hasContext && !entry.context)
            continue;
        entry.action();
    }
}

void VirtualClock::Advance(Seconds span, const std::function<void()>& settle)
{
    const auto end = m_now + std::chrono::round<std::chrono::milliseconds>(span);
    do {
        if (settle)
            settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunDue();
        if (m_now >= end)
            break;
        m_now = std::min(end, m_now + std::chrono::duration_cast<std::chrono::milliseconds>(FrameTime));
        static_cast<Driver*>(m_driver.get())->Step();
        RunDue();
    } while (m_now < end);
    if (settle)
        settle();
}

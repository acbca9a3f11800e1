#include "engine/Clock.h"

#include <QTimer>

namespace {

class SystemClock final : public Clock {
    QDateTime CurrentTime() const override { return QDateTime::currentDateTime(); }

    std::chrono::milliseconds Uptime() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    }

    void Schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(action));
    }

    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

SystemClock systemClock;
Clock* current = &systemClock;

} // namespace

QDateTime Clock::Now()
{
    return current->CurrentTime();
}

Seconds Clock::Elapsed()
{
    return current->Uptime();
}

void Clock::After(Seconds delay, QObject* context, std::function<void()> action)
{
    current->Schedule(std::max(0ms, std::chrono::round<std::chrono::milliseconds>(delay)), context, std::move(action));
}

void Clock::Install(Clock* clock)
{
    current = clock ? clock : &systemClock;
}

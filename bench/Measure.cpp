/*
 * Takes its figures from the system's clocks and /proc at the moment of each call and keeps
 * nothing between calls.
 */
#include "Measure.h"

#include <QFile>

#include <malloc.h>
#include <time.h>

namespace Measure {

double SinceStart()
{
    const QByteArray mark = qgetenv("BENCH_T0");
    if (mark.isEmpty())
        return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nanoseconds = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    // Subtracted as integers, because nanoseconds since 1970 exceed what a double holds exactly; a
    // difference of 250000000 gives 250 ms.
    return double(nanoseconds - mark.toLongLong()) / 1e6;
}

qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 StatusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match; "VmRSS:   1234 kB" then yields 1234.
    const QByteArray prefix = field + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void TrimHeap()
{
    malloc_trim(0);
}

bool Loaded(const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // A map that can't be opened counts as not loaded.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace Measure

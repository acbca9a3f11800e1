#pragma once

#include <QByteArray>
#include <QtGlobal>

/// What the benchmark reads off its own process: time since the runner started it and resident memory.
namespace Measure {

/// Milliseconds since the runner's start mark (BENCH_T0, nanoseconds of the real-time clock), or -1 without one.
double SinceStart();

/// Nanoseconds of processor time that the calling thread has used: unlike the wall clock, it does not run on
/// while the thread waits for a core that another process holds.
qint64 ThreadCpuNs();

/// A field of /proc/self/status in kilobytes, such as "VmHWM" (the peak resident set) or "VmRSS".
qint64 StatusKb(const QByteArray& field);

/// Whether a library whose file name holds `name` is loaded into the process.
bool Loaded(const QByteArray& name);

/// Gives the heap's free pages back to the system, so that a reading counts what is held, not what the
/// allocator keeps for later.
void TrimHeap();

} // namespace Measure

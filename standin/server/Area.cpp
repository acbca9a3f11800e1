/*
 * Keeps registered areas in a function-local static, which exists by the first Add even during
 * static initialisation, and returns them as a copy sorted by rank, then name.
 */
#include "server/Area.h"

#include <algorithm>

namespace StandIn {

namespace {
QList<AreaRegistry::Entry>& entries()
{
    static QList<AreaRegistry::Entry> all;
    return all;
}
} // namespace

void AreaRegistry::Add(const char* name, AreaSetup setup, int rank)
{
    entries().append({QString::fromUtf8(name), setup, rank});
}

QList<AreaRegistry::Entry> AreaRegistry::All()
{
    QList<Entry> all = entries();
    std::ranges::sort(
        all, [](const Entry& a, const Entry& b) { return std::tie(a.rank, a.name) < std::tie(b.rank, b.name); });
    return all;
}

} // namespace StandIn

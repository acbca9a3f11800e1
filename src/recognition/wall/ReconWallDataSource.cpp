/*
 * Decides how many of the held rows are shown, in mTotalDataCount. Init sets the count for a first
 * page or a tab change, and the two requests adjust it one second later before calling back. When
 * all held rows are shown, a request for more goes out through m_askMore.
 */
#include "recognition/wall/ReconWallDataSource.h"

#include "engine/Clock.h"

#include <QLoggingCategory>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcReco)

namespace Reco {

ReconWallDataSource::ReconWallDataSource(std::function<int()> held, std::function<void(bool)> askMore, QObject* parent)
    : QObject(parent)
    , m_held(std::move(held))
    , m_askMore(std::move(askMore))
{
}

// Returns true on a change of tab, which starts again at 15 rows or fewer if fewer are held.
bool ReconWallDataSource::Init()
{
    const int n = Held();
    bool refrezcar = false;
    if ((external && lastInternal) || (!external && lastExternal)) {
        mTotalDataCount = std::min(n, 15);
        refrezcar = true;
        // The flag is used up, so another Init on the same tab keeps its count.
        if (external)
            lastInternal = false;
        else
            lastExternal = false;
    } else if (*mTotalDataCount == 0) {
        // After an empty tab the next one still shows its first rows.
        mTotalDataCount = std::min(n, 15);
    } else {
        // Keeps the rows already shown, within what is held: 30 shown with 20 held becomes 20.
        mTotalDataCount = std::min(*mTotalDataCount, n);
    }
    init = true;
    return refrezcar;
}

void ReconWallDataSource::RequestLoadMoreDataList(int loadCount, std::function<void()> callback)
{
    const int held = Held();
    const int shown = *mTotalDataCount;
    const int left = held - shown;
    int add = 0;
    if (left > 0) {
        // With 40 held and loads of 15, 15 shown adds 15; 30 shown adds the remaining 10.
        add = shown + loadCount > held - 1 ? left : loadCount;
    } else if (held > 0) {
        // Nothing is added in this round; rows that arrive are shown by a later request. An empty
        // list asks for nothing.
        m_askMore(external);
    }
    const int ticket = ++m_loadTicket;
    Clock::After(1s, this, [this, ticket, add, callback = std::move(callback)] {
        // Only the newest request counts; an earlier one neither adds rows nor calls back.
        if (ticket != m_loadTicket)
            return;
        // The list may have changed during the wait, so the limit is read afresh.
        mTotalDataCount = std::min(*mTotalDataCount + add, Held());
        if (Held() - *mTotalDataCount <= 0)
            qCDebug(lcReco) << "no quedan items en la lista";
        if (callback)
            callback();
    });
}

// Adds no rows and only trims the count to what is held. Its own ticket keeps it from cancelling a
// load under way.
void ReconWallDataSource::RequestRefreshDataList(std::function<void()> callback)
{
    const int ticket = ++m_refreshTicket;
    Clock::After(1s, this, [this, ticket, callback = std::move(callback)] {
        if (ticket != m_refreshTicket)
            return;
        mTotalDataCount = std::min(*mTotalDataCount, Held());
        if (callback)
            callback();
    });
}

} // namespace Reco

#pragma once

#include "engine/State.h"

#include <QObject>

#include <functional>

namespace Reco {

/// How many of the held wall recognitions the list shows, and when it shows more or asks for the next page.
/// A tab's first page shows at most 15 rows; older rows are shown 30 at a time from memory before another page
/// is asked, and a fetched page shows only at the next pull.
class ReconWallDataSource : public QObject {
    Q_OBJECT
    /// The rows shown.
    STATE(int, mTotalDataCount, 10000)

public:
    /// `held` counts the recognitions held; `askMore` asks the current tab's next page.
    ReconWallDataSource(std::function<int()> held, std::function<void(bool external)> askMore,
                        QObject* parent = nullptr);

    /// The held wall is the external tab.
    bool external = false;
    /// Markers of a tab load, set by the client.
    bool lastExternal = false;
    bool lastInternal = false;
    /// The list has been set up once.
    bool init = false;

    /// A tab's first page arrived: recount the shown rows. True when a tab change asks the header to show
    /// the list as refreshed.
    bool Init();
    /// Shows up to `loadCount` further held rows, or asks for the next page, and calls back after 1.0 s.
    void RequestLoadMoreDataList(int loadCount, std::function<void()> callback);
    /// Recounts after 1.0 s, with no request, and calls back.
    void RequestRefreshDataList(std::function<void()> callback);
    int Held() const { return m_held(); }

private:
    std::function<int()> m_held;
    std::function<void(bool)> m_askMore;
    /// A new wait replaces the one under way.
    int m_loadTicket = 0;
    int m_refreshTicket = 0;
};

} // namespace Reco

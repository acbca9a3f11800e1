/*
 * Passes screen names to the device's screen view tracker, which is fetched on start; the first
 * name goes out right after that.
 */
#include "core/analytics/AnalyticsManager.h"

#include "device/Device.h"
#include "engine/Log.h"

Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)

QPointer<AnalyticsManager> AnalyticsManager::instance;

AnalyticsManager::AnalyticsManager(QQuickItem* parent)
    : Component(parent)
{
}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::OnCreated()
{
    instance = this;
}

void AnalyticsManager::OnStarted()
{
    analyticsTracker = Device::screenViews();
    SendAnalytics(QStringLiteral("Inicio Sesión"));
}

void AnalyticsManager::SendAnalytics(const QString& item)
{
    qCDebug(lcAnalytics).noquote() << u"screen "_qs + item;
    // Before OnStarted, or once the tracker is gone, the name is only logged.
    if (analyticsTracker)
        analyticsTracker->send(item);
}

#pragma once

#include "device/AnalyticsEvents.h"
#include "device/ScreenViews.h"

#include <QNetworkAccessManager>

/// Both analytics services over HTTP: events to "<analytics.address>/analytics/events" and screen views to
/// ".../analytics/screens", each a small JSON post; nothing is retried.
class HttpAnalytics final : public AnalyticsEvents {
    Q_OBJECT
public:
    using AnalyticsEvents::AnalyticsEvents;
    void checkReadiness() override;
    void send(const QString& name) override;
    void send(const QString& name, const QString& parameter, const QVariant& value) override;

    /// Posts `body` to `path` under the configured address.
    static void Post(QNetworkAccessManager& network, const QString& path, const QJsonObject& body);

private:
    QNetworkAccessManager m_network;
};

/// The screen-view service over HTTP (see HttpAnalytics).
class HttpScreenViews final : public ScreenViews {
    Q_OBJECT
public:
    using ScreenViews::ScreenViews;
    void send(const QString& screen) override;

private:
    QNetworkAccessManager m_network;
};

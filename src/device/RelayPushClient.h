#pragma once

#include "device/Hosted.h"
#include "engine/Clock.h"

#include <QNetworkAccessManager>

class QWebSocket;

/// The push client of the local relay: it subscribes over a WebSocket, keeps the subscription id it is given
/// and turns each message into a notification. A lost connection is tried again after 1, 2, 4 ... 60 s.
///
/// Messages: the client sends {"subscribe": <app id>, "device": <device name>}; the relay answers
/// {"subscription": <id>} and later sends {"notification": {"title", "message", "data": {...}}}.
class RelayPushClient final : public PushClient {
    Q_OBJECT
public:
    explicit RelayPushClient(QObject* parent = nullptr);
    ~RelayPushClient() override;

    void start(const QString& appId = {}) override;
    void requestPermission() override;

    /// The wait before the next connection attempt.
    Seconds retryDelay() const { return m_retryDelay; }

private:
    void connectNow();
    void onMessage(const QString& text);
    void onClosed();

    QWebSocket* m_socket = nullptr;
    QString m_appId;
    bool m_started = false;
    bool m_retryPending = false;
    Seconds m_retryDelay = 1s;
};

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

#pragma once

#include "device/PushClient.h"
#include "engine/Clock.h"

class TextSocket;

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

    TextSocket* m_socket = nullptr;
    QString m_appId;
    bool m_started = false;
    bool m_retryPending = false;
    Seconds m_retryDelay = 1s;
};

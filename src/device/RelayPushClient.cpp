/*
 * Keeps a WebSocket to the push relay and feeds what arrives into the base class. `start` opens
 * the first socket; once connected it subscribes, and onMessage then stores the subscription id or
 * passes a notification to `receive`. When the socket closes, onClosed schedules connectNow again
 * with a growing delay, so the cycle goes on until the object is destroyed.
 */
#include "device/RelayPushClient.h"

#include "device/DeviceLog.h"
#include "device/TextSocket.h"
#include "engine/Clock.h"
#include "engine/Settings.h"

#include <QHostInfo>
#include <QJsonDocument>

namespace {

const Setting<QString> pushAddress{"push.address", "ws://127.0.0.1:8080/push", "The push relay's WebSocket address"};
const Setting<QString> pushAppId{"push.appId", "5f1c2a7e-8b3d-4e6f-9a10-2c4d6e8f0a1b",
                                 "The push service's application id"};
const Setting<QString> pushDevice{"push.device", "",
                                  "The name this device gives the push relay; the host name when empty"};
constexpr Seconds longestRetry = 60s;

} // namespace

RelayPushClient::RelayPushClient(QObject* parent)
    : PushClient(parent)
{
}

RelayPushClient::~RelayPushClient()
{
    // The signals are cut before the abort, so that a `closed` it may cause cannot reach onClosed
    // during destruction.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void RelayPushClient::start(const QString& appId)
{
    // Later calls do nothing, even with another id; the first id is sent again on each reconnect.
    if (m_started)
        return;
    m_started = true;
    m_appId = appId.isEmpty() ? *pushAppId : appId;
    connectNow();
}

void RelayPushClient::requestPermission()
{
    // A desktop shows notifications inside the app: there is nothing to refuse.
    Clock::After(0s, this, [this] { Q_EMIT permissionAnswered(true); });
}

void RelayPushClient::connectNow()
{
    m_retryPending = false;
    if (m_socket) {
        // A late signal from the old socket must not be taken for one from its replacement.
        m_socket->disconnect(this);
        m_socket->deleteLater();
    }
    m_socket = new TextSocket(this);
    connect(m_socket, &TextSocket::connected, this, [this] {
        // A successful connection starts the delays over, so the next loss is retried after 1 s.
        m_retryDelay = 1s;
        connected = true;
        const QString device = (*pushDevice).isEmpty() ? QHostInfo::localHostName() : *pushDevice;
        const QJsonObject subscribe{{"subscribe", m_appId}, {"device", device}};
        m_socket->sendText(QString::fromUtf8(QJsonDocument(subscribe).toJson(QJsonDocument::Compact)));
    });
    connect(m_socket, &TextSocket::textReceived, this, &RelayPushClient::onMessage);
    connect(m_socket, &TextSocket::closed, this, &RelayPushClient::onClosed);
    m_socket->open(QUrl(*pushAddress));
}

void RelayPushClient::onMessage(const QString& text)
{
    // Text that is not a JSON object gives an empty object here and ends in the last branch.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (message.value(u"subscription").isString()) {
        subscriptionId = message.value(u"subscription").toString();
        qCDebug(lcDevice) << "Push: subscribed";
    } else if (message.value(u"notification").isObject()) {
        const QJsonObject notification = message.value(u"notification").toObject();
        receive(notification.value(u"title").toString(), notification.value(u"message").toString(),
                notification.value(u"data").toObject());
    } else {
        qCDebug(lcDevice) << "Push: a message of unknown shape";
    }
}

void RelayPushClient::onClosed()
{
    connected = false;
    // A second `closed` before the timer fires must not schedule another connection or double the
    // delay again.
    if (m_retryPending)
        return;
    m_retryPending = true;
    qCDebug(lcDevice) << "Push: no relay; trying again in" << m_retryDelay.count() << "s";
    Clock::After(m_retryDelay, this, [this] { connectNow(); });
    // Doubled only after the timer has taken the current value: 1, 2, 4, 8, 16, 32, then 60
    // instead of 64.
    m_retryDelay = std::min(longestRetry, m_retryDelay * 2);
}

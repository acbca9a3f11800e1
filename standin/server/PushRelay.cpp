#include "server/PushRelay.h"

#include <QAbstractHttpServer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUuid>
#include <QWebSocket>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPush, "velunda.standin.push", QtInfoMsg)

namespace StandIn {

namespace {
// The namespace of the subscription ids (a version-5 UUID of its own).
const QUuid SubscriptionNamespace("{5f0c7a52-3c1e-4c55-9a57-1d2b8e4f6a10}");
constexpr auto PushPath = "/push";
} // namespace

void PushRelay::attach(QAbstractHttpServer* server)
{
    connect(server, &QAbstractHttpServer::newWebSocketConnection, this, [this, server] {
        while (server->hasPendingWebSocketConnections()) {
            std::unique_ptr<QWebSocket> socket = server->nextPendingWebSocketConnection();
            if (socket)
                accept(socket.release());
        }
    });
}

QString PushRelay::SubscriptionId(const QString& applicationId, const QString& device)
{
    return QUuid::createUuidV5(SubscriptionNamespace, applicationId + '\n' + device).toString(QUuid::WithoutBraces);
}

QStringList PushRelay::subscribers() const
{
    QStringList result;
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        if (it.value() && !result.contains(it.key()))
            result.append(it.key());
    }
    std::ranges::sort(result);
    return result;
}

int PushRelay::pushTo(const QString& subscription, const QString& title, const QString& message,
                      const QJsonObject& data)
{
    const QJsonObject notification{{"title", title}, {"message", message}, {"data", data}};
    const QString text =
        QString::fromUtf8(QJsonDocument(QJsonObject{{"notification", notification}}).toJson(QJsonDocument::Compact));
    int delivered = 0;
    for (const QPointer<QWebSocket>& socket : m_clients.values(subscription)) {
        if (socket && socket->isValid()) {
            socket->sendTextMessage(text);
            ++delivered;
        }
    }
    qCDebug(lcPush) << "notification for" << delivered << "client(s)";
    return delivered;
}

void PushRelay::closeAll()
{
    for (const QPointer<QWebSocket>& socket : m_clients.values()) {
        if (socket)
            socket->close();
    }
    m_clients.clear();
}

void PushRelay::accept(QWebSocket* socket)
{
    socket->setParent(this);
    if (socket->requestUrl().path() != PushPath) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "unknown path");
        socket->deleteLater();
        return;
    }
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& message) { receive(socket, message); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        for (auto it = m_clients.begin(); it != m_clients.end();) {
            it = (it.value() == socket || !it.value()) ? m_clients.erase(it) : std::next(it);
        }
        socket->deleteLater();
    });
}

void PushRelay::receive(QWebSocket* socket, const QString& message)
{
    const QJsonObject request = QJsonDocument::fromJson(message.toUtf8()).object();
    const QString applicationId = request.value("subscribe").toString();
    const QString device = request.value("device").toString();
    if (applicationId.isEmpty() || device.isEmpty()) {
        socket->sendTextMessage(R"({"error":"expected {\"subscribe\":\"<application id>\",\"device\":\"<name>\"}"})");
        return;
    }
    const QString id = SubscriptionId(applicationId, device);
    bool known = false;
    for (auto it = m_clients.constFind(id); it != m_clients.cend() && it.key() == id; ++it)
        known = known || it.value() == socket;
    if (!known)
        m_clients.insert(id, socket);
    socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(QJsonObject{{"subscription", id}}).toJson(QJsonDocument::Compact)));
    qCDebug(lcPush) << "subscribed a client";
    emit subscribed(id);
}

} // namespace StandIn

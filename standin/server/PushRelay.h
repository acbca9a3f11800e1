#pragma once

#include <QJsonObject>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractHttpServer;
class QWebSocket;

namespace StandIn {

/// Delivers push notifications to the app windows connected over WebSocket at /push.
///
/// A client sends {"subscribe":"<application id>","device":"<device name>"} and gets back
/// {"subscription":"<id>"}, an id that is the same for the same pair every time. A notification arrives as
/// {"notification":{"title":"...","message":"...","data":{...}}}.
class PushRelay final : public QObject {
    Q_OBJECT
public:
    explicit PushRelay(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    /// Takes the WebSocket connections that `server` hands over.
    void attach(QAbstractHttpServer* server);

    /// The stable id of the pair.
    static QString SubscriptionId(const QString& applicationId, const QString& device);

    /// The subscriptions with a connected client, sorted.
    QStringList subscribers() const;
    /// Sends a notification to every client of `subscription`; gives how many got it.
    int pushTo(const QString& subscription, const QString& title, const QString& message, const QJsonObject& data = {});

    /// Ends every connection.
    void closeAll();

signals:
    void subscribed(const QString& subscription);

private:
    void accept(QWebSocket* socket);
    void receive(QWebSocket* socket, const QString& message);

    QMultiHash<QString, QPointer<QWebSocket>> m_clients;
};

} // namespace StandIn

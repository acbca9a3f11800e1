#pragma once

#include "server/Db.h"
#include "server/Server.h"
#include "support/Driver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>
#include <QWebSocket>

/// The routes of a direct conversation, and the push service's.
namespace ChatRoutes {
inline const QString Lookup = QStringLiteral("chat/post_chat_existe.php");
inline const QString Messages = QStringLiteral("chat/get_mensajes_chat.php");
inline const QString Send = QStringLiteral("chat/post_mensaje_chat.php");
inline const QString Seen = QStringLiteral("chat/put_mensaje_visto.php");
inline const QString Push = QStringLiteral("post_push_generico.php");
} // namespace ChatRoutes

/// Types into an open conversation's input through the keyboard's viewer and sends with the viewer's button.
inline void TypeAndSend(Driver& app, const QString& text)
{
    app.Tap("Escriba un mensaje");
    app.Advance(0.1s);
    app.Type(text);
    app.Tap("Enviar", 1);
    app.Advance(0.1s);
}

/// A request of another user's phone to the services, answered on the app's event loop while the app's clock
/// stands still: however long the exchange takes, no app time passes.
inline QByteArray PhonePost(Driver& app, const QString& path, const QList<std::pair<QString, QString>>& fields)
{
    static QNetworkAccessManager network;
    QUrlQuery form;
    for (const auto& [name, value] : fields)
        form.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    QNetworkRequest request(QUrl(app.server().baseUrl().toString() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QPointer<QNetworkReply> reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    app.WaitOutside([&] { return !reply || reply->isFinished(); });
    const QByteArray body = reply ? reply->readAll() : QByteArray();
    if (reply)
        reply->deleteLater();
    return body;
}

/// Another colleague's phone, subscribed to the push service: what the app pushes to them arrives here.
class PartnerPhone {
public:
    PartnerPhone(Driver& app, int userId, const QString& device)
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& message) {
            m_messages.append(QJsonDocument::fromJson(message.toUtf8()).object());
        });
        m_socket.open(app.server().pushUrl());
        app.WaitOutside([this] { return m_socket.state() == QAbstractSocket::ConnectedState; });
        m_socket.sendTextMessage(
            QStringLiteral(R"({"subscribe":"3f2b8c1e-7d4a-4e59-9b61-0c5d2a7e8f13","device":"%1"})").arg(device));
        app.WaitOutside([this] { return !m_messages.isEmpty(); });
        subscription = m_messages.isEmpty() ? QString() : m_messages.takeFirst().value("subscription").toString();
        app.server().db().exec("UPDATE personas SET token = ? WHERE id = ?", {subscription, userId});
    }

    /// The notifications received so far.
    QList<QJsonObject> notifications() const
    {
        QList<QJsonObject> all;
        for (const QJsonObject& message : m_messages)
            all.append(message.value("notification").toObject());
        return all;
    }

    QString subscription;

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_messages;
};

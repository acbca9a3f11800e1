#pragma once

#include "core/sections/SectionBase.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Server.h"
#include "social/chat/ChatManager.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>
#include <QWebSocket>

#include <gtest/gtest.h>

/// The chat's journeys start on the real home screen with its test profile (Camila Rojas, id 1) and open the
/// module by its button, as a user does.
class ChatJourney : public testing::Test {
protected:
    void SetUp() override { Device::UseTestForms(); }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/Velunda/Shell/home/Main.qml")}};
        return options;
    }

    static ChatManager* chat() { return qobject_cast<ChatManager*>(Scenes::Instance()->Root("Chat")); }

    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Chat");
        ASSERT_TRUE(app.AdvanceUntil([] { return chat() && !*chat()->isStarting; }, 5s));
        app.Advance(0.3s);
    }

    /// Opens the conversation of a row and waits until its panel has slid in.
    static void openConversation(Driver& app, const QString& name)
    {
        app.Tap(name);
        ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat; }, 5s));
        app.Advance(0.6s);
    }

    /// Types into the message input through the keyboard's viewer and sends with the viewer's button.
    static void typeAndSend(Driver& app, const QString& text)
    {
        app.Tap("Escriba un mensaje");
        app.Advance(0.1s);
        app.Type(text);
        app.Tap("Enviar", 1);
        app.Advance(0.1s);
    }

    /// A request of another user's phone to the services, answered on the app's event loop.
    static QByteArray post(Driver& app, const QString& path, const QList<std::pair<QString, QString>>& fields)
    {
        static QNetworkAccessManager network;
        QUrlQuery form;
        for (const auto& [name, value] : fields)
            form.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        QNetworkRequest request(QUrl(app.server().baseUrl().toString() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QPointer<QNetworkReply> reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        app.AdvanceUntil([&] { return !reply || reply->isFinished(); }, 5s);
        const QByteArray body = reply ? reply->readAll() : QByteArray();
        if (reply)
            reply->deleteLater();
        return body;
    }
};

/// Another colleague's phone, subscribed to the push service: what the app pushes to them arrives here.
class PartnerPhone {
public:
    PartnerPhone(Driver& app, int userId, const QString& device)
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& message) {
            m_messages.append(QJsonDocument::fromJson(message.toUtf8()).object());
        });
        m_socket.open(app.server().pushUrl());
        app.AdvanceUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5s);
        m_socket.sendTextMessage(
            QStringLiteral(R"({"subscribe":"3f2b8c1e-7d4a-4e59-9b61-0c5d2a7e8f13","device":"%1"})").arg(device));
        app.AdvanceUntil([this] { return !m_messages.isEmpty(); }, 5s);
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

/*
 * Runs RelayPushClient against a real WebSocket server on the loopback interface. `Relay` turns
 * each text message it gets into a JSON object in `received`, and `send` answers on the newest
 * connection. The fixture stores the relay's address and a device name in the settings before a
 * test calls `client.start`. Network steps are awaited with `qWaitFor`, while the reconnect waits
 * pass only as the test advances `clock`.
 */
#include "DeviceFixture.h"

#include "device/RelayPushClient.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

/// A relay in the test: it records what subscribers send and lets the test answer.
class Relay : public QObject {
public:
    Relay()
    {
        // With no port given the system picks a free one, so `address()` is right only once this
        // call has succeeded.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QWebSocketServer::newConnection, this, [this] {
            QWebSocket* socket = server.nextPendingConnection();
            // A pending socket belongs to the server until it gets another parent. As children of
            // the relay the sockets live as long as it does, which keeps the raw pointers in
            // `sockets` valid after a client has gone.
            socket->setParent(this);
            sockets << socket;
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this](const QString& text) { received << QJsonDocument::fromJson(text.toUtf8()).object(); });
        });
    }

    QString address() const { return QStringLiteral("ws://127.0.0.1:%1/push").arg(server.serverPort()); }
    // Needs at least one accepted connection, since `last()` may not be called on an empty list.
    // After a reconnect it speaks to the new socket.
    void send(const QJsonObject& message)
    {
        sockets.last()->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }

    QWebSocketServer server{QStringLiteral("relay"), QWebSocketServer::NonSecureMode};
    QList<QWebSocket*> sockets;
    QList<QJsonObject> received;
};

} // namespace

class PushClientTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("velunda.*.debug=true"));
        // The relay is a member and already listens by now, so the stored address holds its real
        // port.
        SettingBase::Set(u"push.address", relay.address());
        SettingBase::Set(u"push.device", QStringLiteral("faena-07"));
    }
    void TearDown() override
    {
        // Filter rules hold for the whole process; without this reset later tests would log the
        // debug lines too.
        QLoggingCategory::setFilterRules({});
        DeviceTest::TearDown();
    }

    Relay relay;
    RelayPushClient client;
};

TEST_F(PushClientTest, SubscribesKeepsItsIdAndShowsNotifications)
{
    QSignalSpy received(&client, &PushClient::notificationReceived);
    QSignalSpy opened(&client, &PushClient::notificationOpened);
    client.start(QStringLiteral("a1b2c3d4-0000-4000-8000-000000000001"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.received.size() == 1; }));
    EXPECT_EQ(relay.received[0],
              (QJsonObject{{"subscribe", "a1b2c3d4-0000-4000-8000-000000000001"}, {"device", "faena-07"}}));
    EXPECT_TRUE(*client.connected);

    relay.send({{"subscription", "token-98765"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.subscriptionId->isEmpty(); }));
    EXPECT_EQ(*client.subscriptionId, "token-98765");

    const QJsonObject data{{"id_modulo", 12}, {"id_item", "340"}};
    relay.send({{"notification", QJsonObject{{"title", "TV"}, {"message", "Nuevo capítulo"}, {"data", data}}}});
    relay.send({{"something", "else"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0][1].toString(), "Nuevo capítulo");
    EXPECT_TRUE(*client.noticeShown);
    client.openNotice();
    ASSERT_EQ(opened.count(), 1);
    // The object comes back with its types kept: `id_modulo` is still a number and `id_item` still
    // a string.
    EXPECT_EQ(opened[0][2].toJsonObject(), data);

    // Debug output is switched on in `SetUp`, and even so the subscription id may appear in no
    // line.
    for (const QString& line : messages)
        EXPECT_FALSE(line.contains("token-98765")) << line.toStdString();
}

TEST_F(PushClientTest, ReconnectsWithAGrowingWait)
{
    client.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.received.size() == 1; }));
    EXPECT_EQ(relay.received[0].value("subscribe").toString().size(), 36); // the configured application id

    // Closing the server only stops new connections. The open socket must be closed as well before
    // the client notices a loss.
    relay.server.close();
    relay.sockets.last()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !*client.connected; }));
    EXPECT_EQ(client.retryDelay(), 2s); // the next wait after this one

    // Nothing listens: each failure doubles the wait, up to a minute.
    for (Seconds wait : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s}) {
        clock.advance(wait - 1ms);
        clock.advance(1ms);
        // When `wait` runs out the delay already stands at twice that, and the failed attempt
        // doubles it again. A wait of 1s thus moves it from 2s to 4s, one of 8s to 32s, and one of
        // 16s to 60s, as 64s is over the cap.
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.retryDelay() == std::min<Seconds>(wait * 4, 60s); }))
            << wait.count();
    }

    // The relay is back: the next attempt subscribes again.
    const quint16 port = QUrl(SettingBase::Find(u"push.address")->value().toString()).port();
    // The port comes from the stored address because a closed server reports port 0, and the
    // client still dials the old one.
    ASSERT_TRUE(relay.server.listen(QHostAddress::LocalHost, port));
    clock.advance(60s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.received.size() == 2; }));
    EXPECT_TRUE(*client.connected);
    // A connection that succeeds puts the delay back to its start, so the next loss is retried
    // after 1s again.
    EXPECT_EQ(client.retryDelay(), 1s);
}

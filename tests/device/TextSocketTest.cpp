/*
 * Tests TextSocket, a WebSocket client for text messages, from both sides of the protocol. `Peer`
 * is Qt's own server and shows that ordinary traffic works in each direction. `RawPeer` is a bare
 * TCP server that does the handshake by hand, so a test can send replies and frames that Qt's
 * server would not produce. The tests watch three signals, `connected`, `textReceived` and
 * `closed`, and let the event loop run until the expected ones have come.
 */
#include "device/TextSocket.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A WebSocket server of Qt's own, the peer that the client must understand.
struct Peer {
    Peer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            socket.reset(server.nextPendingConnection());
            QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                             [this](const QString& text) { received << text; });
            QObject::connect(socket.get(), &QWebSocket::pong, [this] { ++pongs; });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/push?x=1").arg(server.serverPort())); }

    QWebSocketServer server{QStringLiteral("peer"), QWebSocketServer::NonSecureMode};
    // Declared after `server` so that it is destroyed first. The server is the socket's parent and
    // would otherwise delete it, leaving this pointer to delete it a second time.
    std::unique_ptr<QWebSocket> socket;
    QStringList received;
    int pongs = 0;
};

/// A server that answers the upgrade with `reply` (its key's accept put in for "%ACCEPT%"), then sends `frames`.
struct RawPeer {
    RawPeer(QByteArray reply, QByteArray frames)
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, reply, frames] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [socket, reply, frames] {
                const QByteArray request = socket->readAll();
                // 19 is the length of the header name with its colon and space, so `at` is where
                // the key starts; the key runs up to the carriage return.
                const qsizetype at = request.indexOf("Sec-WebSocket-Key: ") + 19;
                const QByteArray key = request.mid(at, request.indexOf('\r', at) - at);
                // The WebSocket standard fixes this answer: the base64 form of the SHA-1 of the
                // client's key followed by a constant GUID. It has to be worked out for each
                // connection because it depends on the key received.
                const QByteArray accept =
                    QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                        .toBase64();
                // The captured reply is const, so the replacement works on a copy. Headers and
                // frames go out in one write and may reach the client in one read, so it must not
                // drop bytes that follow the end of the headers.
                socket->write(QByteArray(reply).replace("%ACCEPT%", accept) + frames);
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort())); }

    QTcpServer server;
};

// Also serves as a marker: the closing test compares a case's reply with it to know whether the
// handshake should succeed.
const QByteArray upgrade = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           "Sec-WebSocket-Accept: %ACCEPT%\r\n\r\n";

} // namespace

TEST(TextSocketTest, TalksWithAWebSocketServer)
{
    Peer peer;
    TextSocket client;
    QSignalSpy connected(&client, &TextSocket::connected);
    QSignalSpy received(&client, &TextSocket::textReceived);
    QSignalSpy closed(&client, &TextSocket::closed);
    client.open(peer.url());
    // The two ends finish the handshake separately. Waiting for both keeps `peer.socket` from
    // being used while it is still null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 1 && peer.socket; }));
    EXPECT_EQ(peer.socket->requestUrl().query(), "x=1");

    // Short, 16-bit and 64-bit lengths each way; the server's message in fragments; a ping answered.
    const QString medium = QString(300, u'ñ');
    // Lengths count UTF-8 bytes. The 300 letters `ñ` make 600 bytes, over the 125 that fit in the
    // short form, and 70000 is over the 65535 that fit in 16 bits.
    const QString large = QString(70000, u'a');
    for (const QString& text : {QStringLiteral("{\"subscribe\":\"x\"}"), medium, large})
        client.sendText(text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.received.size() == 3; }));
    EXPECT_EQ(peer.received, (QStringList{"{\"subscribe\":\"x\"}", medium, large}));

    // Frames now carry at most 100 bytes, so the 600 bytes of `medium` arrive in six pieces that
    // the client must join before it tells the text once.
    peer.socket->setOutgoingFrameSize(100);
    peer.socket->sendTextMessage(medium);
    peer.socket->ping("hola");
    peer.socket->sendTextMessage(large);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2 && peer.pongs == 1; }));
    EXPECT_EQ(received[0][0].toString(), medium);
    EXPECT_EQ(received[1][0].toString(), large);

    // The server closes: the close is answered and told once.
    peer.socket->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
    // Gives a second `closed` time to turn up; checking at once would miss it.
    QTest::qWait(50);
    EXPECT_EQ(closed.count(), 1);
}

TEST(TextSocketTest, ClosesOnWhatNoWebSocketServerSends)
{
    const struct {
        const char* what;
        QByteArray reply;
        QByteArray frames;
    } cases[] = {
        {"a wrong accept", "HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nSec-WebSocket-Accept: bm9wZQ==\r\n\r\n", {}},
        {"no upgrade", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nSec-WebSocket-Accept: %ACCEPT%\r\n\r\n", {}},
        {"a masked frame", upgrade, QByteArray::fromHex("81820102030469")},
        {"a continuation with no message", upgrade, QByteArray::fromHex("800161")},
        {"an unknown opcode", upgrade, QByteArray::fromHex("8300")},
        {"a message over the limit", upgrade, QByteArray::fromHex("817f0000000000200000")},
        {"a fragmented ping", upgrade, QByteArray::fromHex("0900")},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh server and client, so a connection closed by one case cannot
        // affect the next.
        RawPeer peer(c.reply, c.frames);
        TextSocket client;
        QSignalSpy connected(&client, &TextSocket::connected);
        QSignalSpy received(&client, &TextSocket::textReceived);
        QSignalSpy closed(&client, &TextSocket::closed);
        client.open(peer.url());
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 3000)) << c.what;
        // A bad handshake must close without ever telling `connected`. The five framing cases use
        // the good reply, so there `connected` comes first and the close follows from the frame.
        EXPECT_EQ(connected.count(), c.reply == upgrade ? 1 : 0) << c.what;
        EXPECT_EQ(received.count(), 0) << c.what;
    }
}

TEST(TextSocketTest, SkipsBinaryMessages)
{
    // A binary message in two fragments, then a text message: only the text is told.
    RawPeer peer(upgrade,
                 QByteArray::fromHex("0201ff"
                                     "800100"
                                     "8102"
                                     "6f6b"));
    TextSocket client;
    QSignalSpy received(&client, &TextSocket::textReceived);
    client.open(peer.url());
    // This also shows that the binary message does not end the connection, as the text behind it
    // would then never arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }));
    EXPECT_EQ(received[0][0].toString(), "ok");
}

TEST(TextSocketTest, AnAddressThatIsNoWebSocketFailsLater)
{
    TextSocket client;
    QSignalSpy closed(&client, &TextSocket::closed);
    client.open(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    // Even an address refused for its scheme is reported from the event loop and not inside
    // `open`, so callers have one path for all failures.
    EXPECT_EQ(closed.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
}

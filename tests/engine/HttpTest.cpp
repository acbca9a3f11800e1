#include "engine/Http.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace {

/// A web server of one kind of answer: a 200 whose body is `size` bytes, or never ends when `size` is negative;
/// `declared` is the length its header gives, none when negative.
class Streamer : public QObject {
public:
    explicit Streamer(qint64 size, qint64 declared = -1)
        : m_size(size)
        , m_declared(declared)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/lista.php").arg(m_server.serverPort()); }
    /// The most that one connection was sent.
    std::atomic<qint64> sent = 0;

private:
    void Serve(QTcpSocket* socket)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (m_declared >= 0)
            head += "Content-Length: " + QByteArray::number(m_declared) + "\r\n";
        socket->write(head + "\r\n");
        auto* written = new qint64(0);
        connect(socket, &QObject::destroyed, [written] { delete written; });
        const auto more = [this, socket, written] {
            static const QByteArray rows = QByteArray(R"({"id":1,"titulo":"Corte de agua"},)").repeated(4096);
            while (socket->bytesToWrite() < 2 * rows.size() && (m_size < 0 || *written < m_size)) {
                const qint64 part = m_size < 0 ? rows.size() : std::min<qint64>(rows.size(), m_size - *written);
                socket->write(rows.constData(), part);
                *written += part;
                sent = std::max(sent.load(), *written);
            }
            if (m_size >= 0 && *written >= m_size && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        more();
    }

    QTcpServer m_server;
    qint64 m_size;
    qint64 m_declared;
};

/// Awaits one request on real time, at most 30 s. With `busy`, the app's thread is held up that long once the
/// reply has begun, as a phone's may be while it lays out a screen.
Reply Fetch(Http::Request request, std::chrono::milliseconds busy = {}, const std::atomic<qint64>* begun = nullptr)
{
    Reply reply;
    bool done = false;
    QObject owner;
    [](QObject*, Http::Request request, Reply& out, bool& done) -> Routine {
        out = co_await std::move(request);
        done = true;
    }(&owner, std::move(request), reply, done);
    QElapsedTimer real;
    real.start();
    while (!done && real.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (busy.count() > 0 && begun && *begun > 0)
            QThread::msleep(static_cast<unsigned long>(std::exchange(busy, {}).count()));
    }
    EXPECT_TRUE(done) << "the request never ended";
    return reply;
}

constexpr qint64 MiB = 1024 * 1024;

/// What a server may have sent past what the app has read: one connection's buffers at both ends, as large as this
/// system lets them grow, and the little that the app's network thread reads ahead.
qint64 HeldOnTheWay()
{
    const auto most = [](const char* file) {
        QFile sizes(QString::fromLatin1(file));
        return sizes.open(QIODevice::ReadOnly) ? sizes.readAll().simplified().split(' ').value(2).toLongLong()
                                               : 8 * MiB;
    };
    return most("/proc/sys/net/ipv4/tcp_rmem") + most("/proc/sys/net/ipv4/tcp_wmem") + 2 * MiB;
}

} // namespace

TEST(Http, AReplyPastItsLimitEndsAsATransportError)
{
    struct Case {
        const char* name;
        qint64 size;
        qint64 declared;
        Http::Body body;
        bool ok;
    };
    const Case cases[] = {
        {"data that never ends", -1, -1, Http::Body::Data, false},
        {"a picture that never ends", -1, -1, Http::Body::Media, false},
        {"data just under its limit", Http::DataLimit, -1, Http::Body::Data, true},
        {"data just past its limit", Http::DataLimit + 1, -1, Http::Body::Data, false},
        {"a picture larger than data may be", Http::DataLimit + MiB, -1, Http::Body::Media, true},
        {"a length said to be too large", 10, 1024 * Http::MediaLimit, Http::Body::Media, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Streamer server(c.size, c.declared);
        const Reply reply = Fetch(Http::Get(server.url(), {}, c.body));
        if (c.ok) {
            EXPECT_TRUE(reply.ok()) << reply.errorText.toStdString();
            EXPECT_EQ(reply.body.size(), c.size);
        } else {
            EXPECT_EQ(reply.error, Reply::Error::Transport);
            EXPECT_EQ(reply.errorText, "Reply too large");
            EXPECT_TRUE(reply.body.isEmpty());
            EXPECT_TRUE(reply.failed());
            // Cut off near the limit, not read on and on.
            EXPECT_LT(server.sent, Http::Limit(c.body) + HeldOnTheWay());
        }
        EXPECT_EQ(Http::InFlight(), 0);
    }
    // A post is held to the same limit.
    Streamer endless(-1);
    EXPECT_EQ(Fetch(Http::Post(endless.url(), "id_usuario=7")).errorText, "Reply too large");
}

// A server on a thread of its own streams faster than a busy app reads: what is taken off the connection stops at
// the limit, and the rest waits in the system's buffers for the connection's end.
TEST(Http, AReplyFromAServerFasterThanTheAppIsHeldAtItsLimit)
{
    QThread thread;
    thread.start();
    QObject there;
    there.moveToThread(&thread);
    std::unique_ptr<Streamer> server;
    QString url;
    QMetaObject::invokeMethod(
        &there,
        [&] {
            server = std::make_unique<Streamer>(-1);
            url = server->url();
        },
        Qt::BlockingQueuedConnection);

    const Reply reply = Fetch(Http::Get(url, {}, Http::Body::Data), std::chrono::milliseconds(1500), &server->sent);
    EXPECT_EQ(reply.errorText, "Reply too large");
    EXPECT_LT(server->sent, Http::DataLimit + HeldOnTheWay()) << "the app read on past its limit";
    EXPECT_EQ(Http::InFlight(), 0);

    QMetaObject::invokeMethod(
        &there, [&] { server.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

TEST(Http, FetchesWebAddressesOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hostname"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("mina-norte\n");
    written.close();

    for (const QString& address :
         {QUrl::fromLocalFile(file).toString(), u"qrc:/sprites/recon.png"_qs, u"ftp://127.0.0.1/lista.php"_qs,
          u"data:text/plain,hola"_qs, u"javascript:alert(1)"_qs, file, u"http:///lista.php"_qs, QString()}) {
        SCOPED_TRACE(address.toStdString());
        const std::function<Http::Request()> verbs[] = {[&] { return Http::Get(address); },
                                                        [&] { return Http::Post(address, "id=1"); },
                                                        [&] { return Http::PostText(address, u"hola"_qs); }};
        for (const auto& verb : verbs) {
            Http::Request request = verb();
            EXPECT_EQ(Http::InFlight(), 0) << "nothing is sent";
            const Reply reply = Fetch(std::move(request));
            EXPECT_EQ(reply.error, Reply::Error::Transport);
            EXPECT_EQ(reply.errorText, "Not a web address");
            EXPECT_TRUE(reply.body.isEmpty());
        }
    }
    // The app's own files are still read, by their own call.
    const Reply own = Fetch(Http::Read(file));
    EXPECT_TRUE(own.ok());
    EXPECT_EQ(own.body, "mina-norte\n");

    Streamer web(5);
    EXPECT_TRUE(Fetch(Http::Get(web.url())).ok());
}

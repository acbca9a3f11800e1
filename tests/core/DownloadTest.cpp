/*
 * Checks file downloads and picture fetches from inside a running app, against a local server that
 * stops halfway or the driver's own server with a fault set. The file tests get the scene's
 * downloader from the fixture, start a download and advance frames until a text or a signal tells
 * that a state is reached. Picture tests run a small coroutine whose result lands in a shared
 * reply that the test polls. The picture cache outlives a single app, so tests that count cached
 * pictures clear it first. Where something must not happen, frames go on for a moment before the
 * check.
 */
#include "Pruebas.h"

#include "core/download/FastDownloader.h"
#include "core/download/ImageManager.h"
#include "core/download/PictureDownload.h"
#include "core/download/RemotePicture.h"
#include "engine/Scenes.h"
#include "server/Server.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace {

/// Serves one file in two halves, the second when the test says so; without `tellSize` it gives no length.
class HalvesServer {
public:
    // Nothing is sent until a client connects and its request head has arrived; the blank line
    // `\r\n\r\n` marks the end of that head. The first half then goes out and the connection stays
    // open, which holds the download at a known point until `rest` is called.
    HalvesServer(qsizetype size, bool tellSize)
        : m_size(size)
        , m_tellSize(tellSize)
    {
        // With no port given the system picks a free one, so `url` has to ask the server for it.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            m_socket = m_server.nextPendingConnection();
            QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] {
                // `m_sent` keeps a further readyRead from sending the head and the first half
                // again.
                if (!m_socket->readAll().contains("\r\n\r\n") || m_sent)
                    return;
                m_sent = true;
                // `Connection: close` matters when no length is given: the client then knows the
                // end of the body by the closing of the connection.
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nConnection: close\r\n";
                if (m_tellSize)
                    head += "Content-Length: " + QByteArray::number(m_size) + "\r\n";
                send(head + "\r\n" + QByteArray(m_size / 2, 'a'));
            });
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    // Needs a client that has already connected, as `m_socket` is null before that. Subtracting
    // the first half instead of halving again keeps odd sizes whole: 5 bytes go as 2 and then 3.
    void rest()
    {
        send(QByteArray(m_size - m_size / 2, 'b'));
        m_socket->disconnectFromHost();
    }

private:
    /// Writes at once: the client reads on a thread of its own, so the bytes leave while this waits.
    void send(const QByteArray& bytes)
    {
        m_socket->write(bytes);
        // One wait may write just a part, hence the loop. It ends when nothing is queued, or when
        // a wait fails or brings nothing within a second, so a client that has gone cannot hang
        // the test.
        while (m_socket->bytesToWrite() > 0 && m_socket->waitForBytesWritten(1000)) {}
    }

    QTcpServer m_server;
    // The socket belongs to `m_server`; the QPointer turns null if it is deleted earlier.
    QPointer<QTcpSocket> m_socket;
    qsizetype m_size;
    bool m_tellSize;
    bool m_sent = false;
};

class Downloads : public testing::Test {
protected:
    // QML type registration holds for the whole process, so once before the first test is enough,
    // and it precedes the first scene load.
    static void SetUpTestSuite() { qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub"); }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Descargas.qml")}};
        return options;
    }

    /// The scene's downloader, started and saving into a folder of the test's own.
    FastDownloader* downloader(Driver& app)
    {
        // Rewritten at each check, because the root may not exist yet in the first frames. The
        // path is set before the pointer is handed out, so no test can start a download into
        // another folder.
        FastDownloader* found = nullptr;
        app.AdvanceUntil([&] {
            QQuickItem* home = Scenes::Instance()->Root("Login");
            found = home ? home->findChild<FastDownloader*>("descarga") : nullptr;
            return found && found->HasStarted();
        });
        if (found)
            found->savePath = folder.path();
        return found;
    }

    /// Advances until `condition` holds, giving the network's own thread real time between frames: the driver
    /// waits for the app's requests, but a file download streams outside them.
    static bool until(Driver& app, const std::function<bool()>& condition)
    {
        return app.AdvanceUntil(
            [&] {
                QThread::msleep(2);
                return condition();
            },
            5s);
    }

    // GoogleTest builds a new fixture for each test, so tests do not see each other's files. Cases
    // looped over inside one test do share the folder.
    QTemporaryDir folder;
};

// The parameters are taken by value because a coroutine copies them into its frame, where they
// outlive the caller's temporaries while the request is waiting. `out` is written once, after the
// await; a fetch that is dropped midway leaves the reply as it was made. The body ignores `owner`,
// yet destroying that object is expected to end the request, as the test with the lost row checks.
Routine Fetch(QObject* owner, QString url, QSize size, std::shared_ptr<PictureDownload::PictureReply> out)
{
    Q_UNUSED(owner)
    *out = co_await PictureDownload::Get(url, size);
}

} // namespace

TEST_F(Downloads, AFileShowsItsProgressAndIsSavedUnderItsOwnName)
{
    Driver app(options());
    FastDownloader* download = downloader(app);
    ASSERT_TRUE(download);
    HalvesServer server(2'500'000, true);
    QSignalSpy complete(download, &FastDownloader::OnDownloadComplete);

    // The name and the button are checked with no frame in between: both have to change inside
    // this call, not when data arrives.
    download->SetDownloadData(server.url("/faena/informe-turno.pdf"));
    EXPECT_EQ(*download->newFileName, "informe-turno.pdf");
    EXPECT_FALSE(*download->downloadButton);
    // Half of 2,500,000 bytes is 1,250,000, shown as 1250 because a kb counts 1000 bytes here. The
    // server holds the rest back, so this text stays until `rest`.
    ASSERT_TRUE(until(app, [&] { return *download->bytesText == "Recieved : 1250 / 2500 kb"; }));
    // The running text has its space after the percent sign, the final one before it; both are
    // compared to the letter.
    EXPECT_EQ(*download->progressText, "50% ");
    EXPECT_DOUBLE_EQ(*download->progressBar, 0.5);
    app.Snap("downloader", "core");

    server.rest();
    ASSERT_TRUE(until(app, [&] { return *download->bytesText == "Recieved : Completed"; }));
    EXPECT_EQ(*download->progressText, "100 %");
    EXPECT_EQ(*download->progressBar, 1);
    EXPECT_TRUE(*download->finishedButton);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(download->endAdd, 1);
    EXPECT_EQ(QFile(folder.filePath("informe-turno.pdf")).size(), 2'500'000);
}

TEST_F(Downloads, ADownloadOfUnknownSizeShowsWhatArrived)
{
    Driver app(options());
    FastDownloader* download = downloader(app);
    HalvesServer server(2'500'000, false);
    download->SetDownloadData(server.url("/faena/plano.pdf"));
    // With no length there is no share to compute: the text leaves out the total, the percentage
    // stays empty and the bar stays at 0 until the connection closes.
    ASSERT_TRUE(until(app, [&] { return *download->bytesText == "Recieved : 1250 kb"; }));
    EXPECT_EQ(*download->progressText, "");
    EXPECT_EQ(*download->progressBar, 0);
    server.rest();
    ASSERT_TRUE(until(app, [&] { return *download->bytesText == "Recieved : Completed"; }));
    EXPECT_EQ(QFile(folder.filePath("plano.pdf")).size(), 2'500'000);
}

TEST_F(Downloads, ACancelledDownloadEndsEmptyAndSilent)
{
    struct Case {
        const char* name;
        std::function<void(FastDownloader*)> stop;
    };
    const std::vector<Case> cases{
        {"cancel button", [](FastDownloader* d) { d->CancelDownload(); }},
        {"deactivated", [](FastDownloader* d) { d->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(options());
        FastDownloader* download = downloader(app);
        HalvesServer server(2'500'000, true);
        QSignalSpy complete(download, &FastDownloader::OnDownloadComplete);
        QSignalSpy failed(download, &FastDownloader::OnDownloadFailed);
        download->SetDownloadData(server.url("/faena/informe-turno.pdf"));
        ASSERT_TRUE(until(app, [&] { return *download->progressText == "50% "; }));

        c.stop(download);
        // Changes nothing after the cancel button; after the second case it brings the hidden
        // downloader back, and the cancelled state must still be there to read.
        download->setVisible(true);
        ASSERT_TRUE(until(app, [&] { return *download->bytesText == "Canceled"; }));
        EXPECT_EQ(*download->progressText, "0 %");
        EXPECT_EQ(*download->progressBar, 0);
        // A late signal or a late write would show up in these frames; without them the zero
        // counts below would prove little.
        app.Advance(0.2s);
        EXPECT_EQ(complete.count(), 0);
        EXPECT_EQ(failed.count(), 0);
        EXPECT_FALSE(QFile::exists(folder.filePath("informe-turno.pdf")));
    }
}

TEST_F(Downloads, AFailedDownloadTellsOnce)
{
    // The file really exists and can be read, so the third case can fail just because its address
    // is refused.
    QFile local(folder.filePath("turno.png"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("not sent");
    local.close();
    struct Case {
        const char* name;
        std::optional<StandIn::Fault> fault;
        QString url; ///< the server's portrait when empty
    };
    const std::vector<Case> cases{
        {"server error", StandIn::Fault::ServerError(), {}},
        {"a file that never ends", StandIn::Fault::Endless(), {}},
        // The address comes from outside: a file of the device is no download.
        {"a file of the device", std::nullopt, QUrl::fromLocalFile(local.fileName()).toString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(options());
        FastDownloader* download = downloader(app);
        // A folder apart from `turno.png`, which would otherwise be listed by the check for
        // leftover files.
        download->savePath = folder.filePath("descargas");
        QSignalSpy failed(download, &FastDownloader::OnDownloadFailed);
        if (c.fault)
            app.server().fault("/media/personas/7.png", *c.fault);
        download->SetDownloadData(c.url.isEmpty() ? app.server().mediaUrl("personas/7.png") : c.url);
        ASSERT_TRUE(until(app, [&] { return failed.count() > 0; }));
        // Waiting on after the first failure is what makes the count of exactly one meaningful.
        app.Advance(0.2s);
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(QDir(*download->savePath).entryList(QDir::Files), QStringList());
    }
}

TEST_F(Downloads, OnlyAPlainNameFromTheAddressNamesTheFile)
{
    Driver app(options());
    FastDownloader* download = downloader(app);
    struct Case {
        QString url;
        QString name;
    };
    // An address without a usable last part leaves `informe.pdf` as the name. In the last case
    // `%2F` decodes to a slash, giving `../../.bashrc`, of which the last part alone may remain;
    // cutting before decoding would let the path climb out of the folder.
    const std::vector<Case> cases{
        {"http://127.0.0.1:9/descargas/informe.pdf", "informe.pdf"},
        {"http://127.0.0.1:9/descargas/..", "informe.pdf"},
        {"http://127.0.0.1:9/", "informe.pdf"},
        {"http://127.0.0.1:9/descargas/..%2F..%2F.bashrc", ".bashrc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        download->SetDownloadData(c.url);
        // The name is set when the download is, so it can be cancelled at once and nothing has to
        // answer at these addresses.
        download->CancelDownload();
        EXPECT_EQ(*download->newFileName, c.name);
        EXPECT_EQ(QFileInfo(download->TargetPath()).absolutePath(), QDir(folder.path()).absolutePath());
    }
    app.Advance(0.2s);
}

TEST_F(Downloads, PicturesAreDecodedAtTheSizeShownAndKept)
{
    Driver app(options());
    PictureDownload::ClearCache();
    const QString portrait = app.server().mediaUrl("personas/7.png");
    QObject owner;
    auto small = std::make_shared<PictureDownload::PictureReply>();
    Fetch(&owner, portrait, QSize(64, 64), small);
    ASSERT_TRUE(app.AdvanceUntil([&] { return small->ok(); }, 5s));
    EXPECT_EQ(small->image.size(), QSize(64, 64));
    EXPECT_EQ(PictureDownload::CachedCount(), 1);

    // From here on the server fails for this picture, so a good reply can come from the cache
    // alone.
    app.server().fault("/media/personas/7.png", StandIn::Fault::ServerError());
    auto again = std::make_shared<PictureDownload::PictureReply>();
    Fetch(&owner, portrait, QSize(64, 64), again);
    EXPECT_TRUE(again->ok()); // from the cache, at once

    auto broken = std::make_shared<PictureDownload::PictureReply>();
    // The size is part of what the cache looks up: 32 x 32 is not served from the 64 x 64 copy,
    // goes to the server and meets the fault.
    Fetch(&owner, portrait, QSize(32, 32), broken);
    ASSERT_TRUE(app.AdvanceUntil([&] { return broken->error != Reply::Error::None; }, 5s));
    EXPECT_FALSE(broken->ok());
}

TEST_F(Downloads, APictureComesOnlyFromTheWebAndWithinItsSize)
{
    Driver app(options());
    PictureDownload::ClearCache();
    const QString picture = folder.filePath("7.png");
    // A valid picture on disk, so the first two addresses, a file URL and a bare path, cannot fail
    // for want of an image.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(picture));
    app.server().fault("/media/personas/7.png", StandIn::Fault::Endless());
    for (const QString& url :
         {QUrl::fromLocalFile(picture).toString(), picture, app.server().mediaUrl("personas/7.png")}) {
        SCOPED_TRACE(url.toStdString());
        QObject owner;
        auto reply = std::make_shared<PictureDownload::PictureReply>();
        Fetch(&owner, url, QSize(64, 64), reply);
        ASSERT_TRUE(app.AdvanceUntil([&] { return reply->error != Reply::Error::None; }, 5s));
        EXPECT_EQ(reply->error, Reply::Error::Transport);
        EXPECT_TRUE(reply->image.isNull());
    }
    EXPECT_EQ(PictureDownload::CachedCount(), 0);
}

TEST_F(Downloads, APictureWhoseRowWentIsNeverDelivered)
{
    Driver app(options());
    PictureDownload::ClearCache();
    app.server().fault("/media/personas/8.png", StandIn::Fault::Never());
    auto reply = std::make_shared<PictureDownload::PictureReply>();
    {
        // The row dies at the end of this block with its request still open. One request in flight
        // before and none after shows that it was cut off, and `Error::None` that not even a
        // failure was reported.
        QObject row;
        Fetch(&row, app.server().mediaUrl("personas/8.png"), QSize(64, 64), reply);
        app.Advance(0.2s);
        EXPECT_EQ(Http::InFlight(), 1);
    }
    app.Advance(0.2s);
    EXPECT_EQ(Http::InFlight(), 0);
    EXPECT_FALSE(reply->ok());
    EXPECT_EQ(reply->error, Reply::Error::None);
}

TEST_F(Downloads, ARemotePictureFollowsItsAddress)
{
    Driver app(options());
    PictureDownload::ClearCache();
    RemotePicture picture;
    picture.url = app.server().mediaUrl("personas/7.png");
    picture.size = QSize(96, 96);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !picture.image->isNull(); }, 5s));
    EXPECT_EQ(picture.image->size(), QSize(96, 96));
    EXPECT_FALSE(*picture.loading);

    // The fault has to be in place before the address changes, as the change itself starts the new
    // fetch.
    app.server().fault("/media/personas/8.png", StandIn::Fault::ServerError());
    picture.url = app.server().mediaUrl("personas/8.png");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *picture.failed; }, 5s));
    EXPECT_FALSE(*picture.loading);
}

TEST_F(Downloads, TheImageManagerOnlyLooksUp)
{
    Driver app(options());
    ImageManager images;
    images.images.append({"https://example.org/casco.png", QImage(), {}});
    EXPECT_TRUE(images.ValidateImageExist("https://example.org/casco.png"));
    // Addresses are compared with their case. The entry counts as present although its image is
    // null.
    EXPECT_FALSE(images.ValidateImageExist("https://example.org/casco.PNG"));
    bool called = false;
    images.GetImageFromUrl("https://example.org/casco.png", [&](const QImage&) { called = true; });
    images.DownloadImage(app.server().mediaUrl("personas/7.png"));
    app.Advance(1s);
    EXPECT_FALSE(called);
}

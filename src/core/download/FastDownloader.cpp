/*
 * Downloads one file at a time to disk and reports on it once per frame. DownloadFile opens the
 * target and starts the request; the network handlers then write the data and record the outcome
 * in downloading, finished, failed and cancelled. OnFrame turns those flags into texts, the bar
 * and the signals, and switches the frame updates off once nothing is left to report. The file
 * name and folders must be settled before DownloadFile, which reads them through TargetPath.
 */
#include "core/download/FastDownloader.h"

#include "device/PhotoAlbum.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scenes.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

VELUNDA_LOG_CATEGORY(lcDownloader, "download")

FastDownloader::FastDownloader(QQuickItem* parent)
    : Component(parent)
{
}

FastDownloader::~FastDownloader()
{
    Abort();
}

void FastDownloader::OnStarted()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    savePathWin = data;
    savePathMac = data;
    savePathIOS = data;
#ifdef Q_OS_ANDROID
    savePath = *savePathAndroid;
#else
    savePath = *savePathWin;
#endif
    progressBar = 0;
    uri = *downloadUrl;
    if (*useOrginalName)
        TakeFileName(*downloadUrl);
    if (!QDir().mkpath(*savePath))
        qCWarning(lcDownloader).noquote() << "Cannot make the folder" << *savePath;
    if (*downloadOnStart)
        DownloadFile();
}

// QUrl::fileName gives the last part of the path without the query, so "docs/menu.pdf?v=2" yields
// "menu.pdf". After a refusal the earlier newFileName stays in use.
void FastDownloader::TakeFileName(const QString& url)
{
    // The name comes from outside: only a plain name may choose the file, never a path.
    const QString name = QUrl(url).fileName();
    if (PhotoAlbum::IsPlainName(name) && name != u"." && name != u"..")
        newFileName = name;
    else
        qCWarning(lcDownloader).noquote() << "The address names no plain file; keeping" << *newFileName;
}

QString FastDownloader::TargetPath() const
{
    if (*persistentDataPath) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return data + u'/' + downloadFolder + u'/' + *newFileName;
    }
    return *savePath + u'/' + *newFileName;
}

void FastDownloader::DownloadFile()
{
    // Ends a transfer still running, so that its late notifications cannot touch the new file or
    // flags.
    Abort();
    downloadButton = false;
    cancelled = false;
    const QString target = TargetPath();
    const QString address = *persistentDataPath ? uri : *downloadUrl;
    if (*persistentDataPath)
        qCDebug(lcDownloader).noquote() << target;
    // OnStarted makes only savePath; the folder below the app's data may not exist yet.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target on commit, so an earlier
    // download survives a failed or cancelled one.
    m_file = std::make_unique<QSaveFile>(target);
    progress = 0;
    bytes.clear();
    downloading = true;
    // Switched on before the checks below, because a failure they record is announced by OnFrame.
    SetFrameUpdates(true);
    // The address comes from outside: only a web address is fetched, never a file of the device.
    if (!Http::IsWebAddress(QUrl(address))) {
        qCDebug(lcDownloader) << "Not a web address";
        m_file.reset();
        downloading = false;
        failed = true;
        return;
    }
    if (!m_file->open(QIODevice::WriteOnly)) {
        qCWarning(lcDownloader).noquote() << m_file->errorString();
        m_file.reset();
        downloading = false;
        failed = true;
        return;
    }
    QNetworkRequest request{QUrl(address)};
    client = Http::Network()->get(request);
    m_received = 0;
    // The progress is counted here: the network's own progress notification is held back in bursts.
    connect(client, &QNetworkReply::readyRead, this, [this] {
        if (!client || !m_file)
            return;
        const QByteArray chunk = client->readAll();
        m_file->write(chunk);
        m_received += chunk.size();
        // A file that never ends would fill the device: past the limit of a document the download fails.
        if (m_received > Http::MediaLimit) {
            qCDebug(lcDownloader) << "Larger than a document may be";
            // Aborting finishes the reply with an error, so Completed drops the file, sets failed
            // and clears client; nothing after this may use them.
            client->abort();
            return;
        }
        Progress(m_received, client->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(client, &QNetworkReply::finished, this, &FastDownloader::Completed);
}

void FastDownloader::Progress(qint64 received, qint64 total)
{
    if (total <= 0) {
        // The server did not say how large the file is: the size received so far, and no percentage.
        progress = -1;
        bytes = QString::number(received / 1000);
        return;
    }
    // Whole percent by integer division: 1,500,000 of 6,000,000 bytes gives 25, and the text reads
    // "1500 / 6000".
    progress = static_cast<double>(received * 100 / total);
    bytes = QStringLiteral("%1 / %2").arg(received / 1000).arg(total / 1000);
}

void FastDownloader::Completed()
{
    QNetworkReply* reply = client;
    if (!reply)
        return;
    client = nullptr;
    reply->deleteLater();
    downloading = false;
    // Tested before the error, since an aborted reply carries one too. A cancel ends as finished,
    // and OnFrame tells it from a success by the cancelled flag.
    if (cancelled) {
        qCDebug(lcDownloader) << "Canceled";
        m_file.reset(); // a file not committed leaves nothing behind
        finished = true;
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcDownloader).noquote() << reply->errorString();
        m_file.reset();
        failed = true;
        return;
    }
    // Takes whatever readyRead has not yet delivered; it has to reach the file before the commit.
    const QByteArray last = reply->readAll();
    m_file->write(last);
    m_received += last.size();
    Progress(m_received, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    // A write that failed earlier also makes the commit fail, so this one check covers every
    // chunk.
    if (!m_file->commit()) {
        qCWarning(lcDownloader).noquote() << m_file->errorString();
        m_file.reset();
        failed = true;
        return;
    }
    m_file.reset();
    qCDebug(lcDownloader) << "Completed";
    finished = true;
}

void FastDownloader::OnFrame()
{
    if (downloading) {
        // The bar runs from 0 to 1, so 25 percent shows as 0.25; an unknown size (-1) keeps it
        // empty and the percentage blank.
        progressBar = progress < 0 ? 0 : progress / 100;
        progressText = progress < 0 ? QString() : QString::number(progress) + u"% "_qs;
        if (*showBytes)
            bytesText = u"Recieved : "_qs + bytes + u" kb"_qs;
    }
    if (finished) {
        if (cancelled) {
            bytesText = QStringLiteral("Canceled");
            progressText = QStringLiteral("0 %");
            progressBar = 0;
        } else {
            if (!*finishedButton) {
                finishedButton = true;
                downloadButton = false;
            }
            bytesText = QStringLiteral("Recieved : Completed");
            progressText = QStringLiteral("100 %");
            progressBar = 1;
            Q_EMIT OnDownloadComplete();
            ++endAdd;
        }
        finished = false;
    } else if (failed) {
        Q_EMIT OnDownloadFailed();
        failed = false;
    }
    // A handler of the signals above may have started another download; downloading is then set
    // and the updates must go on.
    if (!downloading && !finished && !failed)
        SetFrameUpdates(false);
}

void FastDownloader::SetDownloadData(const QString& url)
{
    downloading = false;
    // Drops a completion that OnFrame has not announced yet, so it is not credited to the new
    // address.
    finished = false;
    progressBar = 0;
    downloadUrl = url;
    uri = url;
    if (*useOrginalName)
        TakeFileName(url);
    DownloadFile();
}

void FastDownloader::CancelDownload()
{
    // Set before the abort, which can run Completed at once; without it the cancel would count as
    // a failure.
    cancelled = true;
    if (client)
        client->abort();
    downloadButton = true;
}

// Stops the transfer as a cancel does, but leaves downloadButton as it is.
void FastDownloader::OnDeactivated()
{
    cancelled = true;
    if (client)
        client->abort();
}

// Stops silently: with client cleared and the reply disconnected first, Completed does not run and
// no outcome flag changes. CancelDownload, by contrast, keeps the connection so that the cancel
// gets reported. Dropping the uncommitted file discards what was received.
void FastDownloader::Abort()
{
    if (QNetworkReply* reply = client) {
        client = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_file.reset();
}

void FastDownloader::LoadLevel(const QString& name)
{
    if (SceneLoad* load = Scenes::Instance()->Load(name, false))
        load->AllowActivation();
}

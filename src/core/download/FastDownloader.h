#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QPointer>
#include <QString>

#include <memory>

class QNetworkReply;
class QSaveFile;

/// Downloads one file from an address into a folder of the device, and shows its progress on a bar and two
/// texts; a scene holds it and binds its operations to buttons.
///
/// The network's notifications only set the fields; each frame applies them to the shown state and fires the
/// events.
class FastDownloader : public Component {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QString, savePathWin)
    INPUT(QString, savePathMac)
    INPUT(QString, savePathAndroid, QStringLiteral("/storage/emulated/0/Pictures/"))
    INPUT(QString, savePathIOS, QStringLiteral("C:/Example"))
    /// The folder used.
    INPUT(QString, savePath)
    INPUT(QString, downloadUrl, QStringLiteral("https://example.org/descargas/example.zip"))
    /// Saves into the app's own download folder instead of `savePath`.
    INPUT(bool, persistentDataPath, false)
    /// Shows the received size.
    INPUT(bool, showBytes, true)
    /// Starts the download as soon as the component starts (the scene's "on start").
    INPUT(bool, downloadOnStart, false)
    /// The file keeps the name it has in the address.
    INPUT(bool, useOrginalName, false)
    INPUT(QString, newFileName, QStringLiteral("example.zip"))
    /// The bar's fill, 0 to 1.
    STATE(double, progressBar, 0)
    STATE(QString, progressText)
    STATE(QString, bytesText)
    /// Shown after a success.
    STATE(bool, finishedButton, false)
    /// Shown while a download may be started.
    STATE(bool, downloadButton, true)

public:
    explicit FastDownloader(QQuickItem* parent = nullptr);
    ~FastDownloader() override;

    /// The sub-folder of the app's data folder for `persistentDataPath`.
    static inline const QString downloadFolder = QStringLiteral("Descargas");

    int endAdd = 0;
    QString uri;
    /// Percentage, 0 to 100; -1 while the server has not told the total size.
    double progress = 0;
    QString bytes;
    bool downloading = false;
    bool finished = false;
    bool failed = false;
    bool cancelled = false;

    Q_INVOKABLE void DownloadFile();
    Q_INVOKABLE void SetDownloadData(const QString& url);
    Q_INVOKABLE void CancelDownload();
    /// Loads the scene `name` alone.
    Q_INVOKABLE void LoadLevel(const QString& name);

    /// The file that a download started now would write.
    QString TargetPath() const;

Q_SIGNALS:
    void OnDownloadComplete();
    /// Declared for scenes that bind it; a cancelled download fires nothing.
    void OnDownloadCanceled();
    void OnDownloadFailed();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void TakeFileName(const QString& url);
    void Progress(qint64 received, qint64 total);
    void Completed();
    void Abort();

    QPointer<QNetworkReply> client;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_received = 0;
};

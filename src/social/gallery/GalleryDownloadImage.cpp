/*
 * Encodes a photo as JPEG, hands it to the device's album and waits for the answer or the time
 * limit. The file name ties the request to its answer, and the caller reads the result from the
 * shared `written` once the routine has ended.
 */
#include "social/gallery/GalleryDownloadImage.h"

#include "device/Device.h"
#include "device/PhotoAlbum.h"
#include "engine/Clock.h"
#include "engine/Picture.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGallery)

void GalleryDownloadImage::OnCreated()
{
    Component::OnCreated();
    instance = this;
}

QString GalleryDownloadImage::FileName(int idPhoto)
{
    return QStringLiteral("gal_%1.jpg").arg(idPhoto, 4, 10, QLatin1Char('0'));
}

Routine GalleryDownloadImage::SaveImage(QImage tex, int idPhoto, QString galeriaName, QString albumName,
                                        std::shared_ptr<std::optional<bool>> written)
{
    Q_UNUSED(galeriaName)
    const QString name = FileName(idPhoto);
    qCDebug(lcGallery).noquote() << u"Save screenshot "_qs + name;
    PhotoAlbum* album = Device::album();
    const QByteArray bytes = Picture::EncodeJpeg(tex, 100);
    if (!album || bytes.isEmpty()) {
        *written = false;
        co_return;
    }
    // Connected before save so that an answer given during the call is not missed. The signal may
    // concern another file, hence the name check; the first match counts.
    const QMetaObject::Connection answer =
        connect(album, &PhotoAlbum::saved, this, [written, name](const QString& fileName, bool ok) {
            if (fileName == name && !written->has_value())
                *written = ok;
        });
    album->save(bytes, albumName, name);
    const Seconds until = Clock::Elapsed() + albumTimeout;
    const std::function<bool()> answered = [written, until] {
        return written->has_value() || Clock::Elapsed() >= until;
    };
    co_await Until(answered);
    // Disconnecting first keeps a late answer from changing the outcome settled below.
    disconnect(answer);
    if (!written->has_value())
        *written = false;
    co_await Wait(0.25s);
}

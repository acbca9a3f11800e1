/*
 * Writes a picture's bytes into an album folder under the user's Pictures and reports by `saved`
 * whether that worked, on failure too.
 */
#include "device/DesktopAlbum.h"

#include "device/DeviceLog.h"
#include "device/Later.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

void DesktopAlbum::save(const QByteArray& bytes, const QString& album, const QString& fileName)
{
    bool ok = false;
    if (IsPlainName(album) && IsPlainName(fileName) && !bytes.isEmpty()) {
        const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        if (pictures.mkpath(album)) {
            QSaveFile file(pictures.filePath(album + u'/' + fileName));
            // The file appears under its name only at `commit`, so a write cut short leaves no
            // partial picture.
            ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        }
    }
    if (!ok)
        qCInfo(lcDevice) << "The picture was not saved into the album";
    Later(this, [this, fileName, ok] { Q_EMIT saved(fileName, ok); });
}

/*
 * Lists packaged pictures and the newest of the Pictures folder when a pick begins, then decodes
 * the chosen address and hands it to finish().
 */
#include "device/DesktopGallery.h"

#include "device/DeviceLog.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

void DesktopGallery::pick(const QString& pickTitle)
{
    QStringList found;
    for (const QString& name : QDir(QStringLiteral(":/Velunda/Device/pictures")).entryList(QDir::Files, QDir::Name))
        found << QStringLiteral("qrc:/Velunda/Device/pictures/") + name;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QStringList kinds{"*.jpg", "*.jpeg", "*.png", "*.JPG", "*.JPEG", "*.PNG"};
    const auto files = QDir(folder).entryInfoList(kinds, QDir::Files | QDir::Readable, QDir::Time);
    // Sorted newest first, so the cut keeps the 60 latest.
    for (const QFileInfo& file : files.mid(0, 60))
        found << QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    pictures = found;
    title = pickTitle;
    picking = true;
}

void DesktopGallery::choose(const QString& address)
{
    // Ignores choices made outside a pick and addresses that were not offered.
    if (!*picking || !pictures->contains(address))
        return;
    const QUrl url(address);
    // QImageReader takes resource paths, not qrc URLs: qrc:/a.svg becomes :/a.svg.
    QImageReader reader(url.scheme() == u"qrc" ? u':' + url.path() : url.toLocalFile());
    reader.setAutoTransform(true);
    if (reader.format() == "svg") {
        QSize size = reader.size();
        // Vector pictures are drawn 1080 wide: 200x300 gives factor 5.4 and 1080x1620.
        if (size.isValid() && size.width() > 0)
            reader.setScaledSize(size * (1080.0 / size.width()));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        qCInfo(lcDevice) << "Unreadable picture:" << reader.errorString();
    // A failed read still ends the pick, with a null picture.
    finish(picture, address);
}

#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

/// The beginning of a picture cache that a scene may hold: it can tell whether it knows an address and fetch a
/// picture, and it delivers nothing yet. Sections get their pictures through PictureDownload.
class ImageManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ImageManager(QQuickItem* parent = nullptr);
    ~ImageManager() override;

    /// A known picture and those waiting for it.
    struct ImageObject {
        QString url;
        QImage tex;
        QList<std::function<void(const QImage&)>> onEnd;
    };

    QList<ImageObject> images;
    QList<Routine> queueDownloader;

    /// Looks the address up and does nothing more: `onEnd` is not called.
    void GetImageFromUrl(const QString& url, std::function<void(const QImage&)> onEnd);
    /// Whether a known picture has exactly this address.
    Q_INVOKABLE bool ValidateImageExist(const QString& url) const;
    /// Fetches the picture, with a time-out of 15 s, and keeps nothing.
    Routine DownloadImage(QString url);
};

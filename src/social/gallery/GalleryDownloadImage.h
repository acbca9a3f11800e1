#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

/// Saves a gallery photo as a JPEG file into an album of the device's photos, and tells whether it was written.
class GalleryDownloadImage : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

    static inline QPointer<GalleryDownloadImage> instance;
    /// The longest wait for the album's answer.
    static constexpr Seconds albumTimeout = 10s;

    /// "gal_0042.jpg": the image id with at least four digits.
    static QString FileName(int idPhoto);
    /// Writes `tex` as "gal_{id}.jpg" into `albumName`; `written` gets the album's answer (false when it gives
    /// none in time).
    Routine SaveImage(QImage tex, int idPhoto, QString galeriaName, QString albumName,
                      std::shared_ptr<std::optional<bool>> written);

protected:
    void OnCreated() override;
};

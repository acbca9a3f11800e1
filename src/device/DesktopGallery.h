#pragma once

#include "device/GalleryPicker.h"

#include <QStringList>

/// Picks from the pictures packaged with the app and those in the user's Pictures folder, with an in-app list.
class DesktopGallery final : public GalleryPicker {
    Q_OBJECT
    /// The pictures offered by the pick under way, as addresses.
    STATE(QStringList, pictures)
    STATE(QString, title)
public:
    using GalleryPicker::GalleryPicker;
    QUrl pickerComponent() const override { return QUrl(QStringLiteral("qrc:/Velunda/Device/DesktopGalleryView.qml")); }
    void pick(const QString& title) override;
    /// The user chose one of `pictures`.
    Q_INVOKABLE void choose(const QString& address);
};

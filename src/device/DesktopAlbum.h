#pragma once

#include "device/PhotoAlbum.h"

/// Writes pictures into the user's Pictures folder, one sub-folder for each album.
class DesktopAlbum final : public PhotoAlbum {
    Q_OBJECT
public:
    using PhotoAlbum::PhotoAlbum;
    void save(const QByteArray& bytes, const QString& album, const QString& fileName) override;
};

#pragma once

#include "device/Hosted.h"
#include "device/Services.h"

#include <QPointer>
#include <QStringList>

class QGeoPositionInfoSource;

/// A desktop has no permission dialogs: every request is granted, a moment later.
class DesktopPermissions final : public Permissions {
    Q_OBJECT
public:
    using Permissions::Permissions;
    void request(DevicePermission::Kind kind) override;
};

/// The real web view, on the desktop backed by the web engine; loaded by the first page shown.
class DesktopWebView final : public WebViewHost {
    Q_OBJECT
public:
    explicit DesktopWebView(QObject* parent = nullptr);
    QUrl pageComponent() const override { return QUrl(QStringLiteral("qrc:/Velunda/Device/DesktopWebPage.qml")); }
};

/// Hands links to the desktop's programs.
class DesktopLinks final : public LinkOpener {
    Q_OBJECT
public:
    using LinkOpener::LinkOpener;

protected:
    bool hand(const QUrl& link) override;
};

/// The computer's camera when it has one, else a camera that photographs a generated sample scene.
class DesktopCamera final : public PhotoCamera {
    Q_OBJECT
public:
    using PhotoCamera::PhotoCamera;
    QUrl previewComponent() const override { return QUrl(QStringLiteral("qrc:/Velunda/Device/LiveCamera.qml")); }
    void open() override;
    void close() override;
    void capture() override;

    /// The picture of the sample camera.
    static QImage SamplePicture(QSize size = QSize(1080, 1440));

    /// Called by the live view: how many real cameras it found.
    Q_INVOKABLE void reportCameras(int count);
    /// Called by the live view with the still picture it took.
    Q_INVOKABLE void deliver(const QImage& picture);
    /// The live view takes the still picture when there is a real camera.
    Q_SIGNAL void captureRequested();

private:
    int m_realCameras = 0;
};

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

/// Writes pictures into the user's Pictures folder, one sub-folder for each album.
class DesktopAlbum final : public PhotoAlbum {
    Q_OBJECT
public:
    using PhotoAlbum::PhotoAlbum;
    void save(const QByteArray& bytes, const QString& album, const QString& fileName) override;
};

/// The system's position when it gives one in time, else the position in the settings.
class DesktopLocation final : public Location {
    Q_OBJECT
public:
    using Location::Location;
    void request() override;

private:
    void answer(const GeoPosition& position);
    QPointer<QGeoPositionInfoSource> m_source;
    int m_request = 0;
};

/// The desktop's secret service (through its key-chain library); unavailable where there is none.
class DesktopKeyStore final : public KeyStore {
    Q_OBJECT
public:
    using KeyStore::KeyStore;
    void read(const QString& key) override;
    void write(const QString& key, const QByteArray& secret) override;
    void remove(const QString& key) override;
};

/// A desktop has no on-screen keyboard: Enter, Escape and leaving the field end the editing.
class DesktopKeyboard final : public Keyboard {
    Q_OBJECT
public:
    using Keyboard::Keyboard;
    void open(QQuickItem* field) override;
    void close() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(void (Keyboard::*outcome)());
};

/// Ctrl+R or F11 turns the device; the app's window turns with it while rotation is allowed.
class DesktopOrientation final : public Orientation {
    Q_OBJECT
public:
    explicit DesktopOrientation(QObject* parent = nullptr);
    /// Turns the device a quarter.
    void turn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindows();
};

#pragma once

#include "device/Device.h"

#include <QHash>
#include <QList>
#include <QStringList>

/// Permissions that answer what the test sets (granted unless told otherwise), and remember what was asked.
class TestPermissions final : public Permissions {
    Q_OBJECT
public:
    using Permissions::Permissions;
    void request(DevicePermission::Kind kind) override;
    QHash<DevicePermission::Kind, DevicePermission::Answer> answers;
    QList<DevicePermission::Kind> asked;
};

/// A web view that draws the address as text and remembers every address it was asked to load.
class TestWebView final : public WebViewHost {
    Q_OBJECT
public:
    using WebViewHost::WebViewHost;
    QUrl pageComponent() const override { return QUrl(QStringLiteral("qrc:/Velunda/Device/TestWebPage.qml")); }
    void noteLoad(const QUrl& url) override;
    QList<QUrl> loaded;
};

/// Remembers the links it was given (as the system would receive them) instead of opening them; `opens` false
/// stands for a device with nothing that opens them.
class TestLinks final : public LinkOpener {
    Q_OBJECT
public:
    using LinkOpener::LinkOpener;
    QList<QUrl> opened;
    bool opens = true;

protected:
    bool hand(const QUrl& link) override
    {
        if (!opens)
            return false;
        opened << link;
        return true;
    }
};

/// A camera with as many lenses as the test says, that photographs the picture the test gives it.
class TestCamera final : public PhotoCamera {
    Q_OBJECT
public:
    using PhotoCamera::PhotoCamera;
    QUrl previewComponent() const override { return QUrl(QStringLiteral("qrc:/Velunda/Device/TestCameraView.qml")); }
    void open() override;
    void close() override { active = false; }
    void capture() override;
    int cameras = 1;
    QImage picture;
};

/// A gallery whose pick ends as the test says: `choose`, `fail` or `cancel`.
class TestGallery final : public GalleryPicker {
    Q_OBJECT
public:
    using GalleryPicker::GalleryPicker;
    void pick(const QString& title) override;
    void choose(const QImage& picture, const QString& source);
    void fail(const QString& source);
    QString lastTitle;
};

/// An album in memory; `writable` false makes every save fail.
class TestAlbum final : public PhotoAlbum {
    Q_OBJECT
public:
    using PhotoAlbum::PhotoAlbum;
    void save(const QByteArray& bytes, const QString& album, const QString& fileName) override;
    bool writable = true;
    /// "album/file name" -> bytes.
    QHash<QString, QByteArray> files;
};

/// A position source that answers only when the test says so.
class TestLocation final : public Location {
    Q_OBJECT
public:
    using Location::Location;
    void request() override;
    void answer(const GeoPosition& position);
    void fail();
    int requests = 0;
};

/// A key store in memory that can be made unavailable or silent; it answers on the next turn of the event loop.
class TestKeyStore final : public KeyStore {
    Q_OBJECT
public:
    using KeyStore::KeyStore;
    void read(const QString& key) override;
    void write(const QString& key, const QByteArray& secret) override;
    void remove(const QString& key) override;
    bool available = true;
    /// False: reads are taken and never answered, as a locked-up platform store does.
    bool answers = true;
    QHash<QString, QByteArray> secrets;
};

/// An on-screen keyboard that the test ends by hand.
class TestKeyboard final : public Keyboard {
    Q_OBJECT
public:
    using Keyboard::Keyboard;
    void open(QQuickItem* item) override;
    void close() override;
    void finishDone();
    void finishCancelled();
    void finishFocusLost();
};

/// A push client that the test feeds with notifications.
class TestPush final : public PushClient {
    Q_OBJECT
public:
    using PushClient::PushClient;
    void start(const QString& appId = {}) override;
    void requestPermission() override;
    void deliver(const QString& title, const QString& message, const QJsonObject& data = {});
    QString startedWith;
    bool grant = true;
    int permissionRequests = 0;
};

/// Analytics that remember what was sent; the readiness answer is what the test sets.
class TestAnalytics final : public AnalyticsEvents {
    Q_OBJECT
public:
    using AnalyticsEvents::AnalyticsEvents;
    void checkReadiness() override;
    void send(const QString& name) override;
    void send(const QString& name, const QString& parameter, const QVariant& value) override;
    Readiness readiness = Readiness::Available;
    /// Each event as its JSON body.
    QList<QJsonObject> events;
};

/// Remembers the screen views sent.
class TestScreenViews final : public ScreenViews {
    Q_OBJECT
public:
    using ScreenViews::ScreenViews;
    void send(const QString& screen) override { screens << screen; }
    QStringList screens;
};

/// The installed test forms, typed: `TestDevice::camera()->picture = ...`.
namespace TestDevice {
TestPermissions* permissions();
TestWebView* webView();
TestLinks* links();
TestCamera* camera();
TestGallery* gallery();
TestAlbum* album();
TestLocation* location();
TestKeyStore* keyStore();
TestKeyboard* keyboard();
Orientation* orientation();
TestPush* push();
TestAnalytics* analytics();
TestScreenViews* screenViews();
} // namespace TestDevice

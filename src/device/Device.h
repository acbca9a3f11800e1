#pragma once

#include "device/AnalyticsEvents.h"
#include "device/GalleryPicker.h"
#include "device/KeyStore.h"
#include "device/Keyboard.h"
#include "device/LinkOpener.h"
#include "device/Location.h"
#include "device/Orientation.h"
#include "device/Permissions.h"
#include "device/PhotoAlbum.h"
#include "device/PhotoCamera.h"
#include "device/PushClient.h"
#include "device/ScreenViews.h"
#include "device/WebViewHost.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

/// One form of every device service: the desktop's or the tests'.
struct DeviceSet {
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<WebViewHost> webView;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<PhotoCamera> camera;
    std::unique_ptr<GalleryPicker> gallery;
    std::unique_ptr<PhotoAlbum> album;
    std::unique_ptr<Location> location;
    std::unique_ptr<KeyStore> keyStore;
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Orientation> orientation;
    std::unique_ptr<PushClient> push;
    std::unique_ptr<AnalyticsEvents> analytics;
    std::unique_ptr<ScreenViews> screenViews;

    /// The forms that work on a desktop computer.
    static DeviceSet Desktop();
    /// Forms that tests drive by hand (see TestDevice.h).
    static DeviceSet Test();
};

/// The one place that chooses the forms of the device services, and reaches them; QML sees it as `Device`.
///
///     Device::UseDesktopForms();          // main()
///     Device::links()->open(QUrl("tel:+56552000000"));
///     WebPage { url: "https://example.org" }  // QML
class Device : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Permissions* permissions READ permissionsForQml NOTIFY formsChanged)
    Q_PROPERTY(WebViewHost* webView READ webViewForQml NOTIFY formsChanged)
    Q_PROPERTY(LinkOpener* links READ linksForQml NOTIFY formsChanged)
    Q_PROPERTY(PhotoCamera* camera READ cameraForQml NOTIFY formsChanged)
    Q_PROPERTY(GalleryPicker* gallery READ galleryForQml NOTIFY formsChanged)
    Q_PROPERTY(PhotoAlbum* album READ albumForQml NOTIFY formsChanged)
    Q_PROPERTY(Location* location READ locationForQml NOTIFY formsChanged)
    Q_PROPERTY(Keyboard* keyboard READ keyboardForQml NOTIFY formsChanged)
    Q_PROPERTY(Orientation* orientation READ orientationForQml NOTIFY formsChanged)
    Q_PROPERTY(PushClient* push READ pushForQml NOTIFY formsChanged)
    Q_PROPERTY(AnalyticsEvents* analytics READ analyticsForQml NOTIFY formsChanged)
    Q_PROPERTY(ScreenViews* screenViews READ screenViewsForQml NOTIFY formsChanged)
public:
    /// Makes `set` the services of the app, replacing the earlier ones; call it once the application object exists.
    static void Install(DeviceSet set);
    static void UseDesktopForms() { Install(DeviceSet::Desktop()); }
    static void UseTestForms() { Install(DeviceSet::Test()); }
    /// Ends every service (before the application object goes).
    static void Uninstall();
    /// Whether a set of forms is installed (the desktop's is taken on first use otherwise).
    static bool IsInstalled();

    static Permissions* permissions();
    static WebViewHost* webView();
    static LinkOpener* links();
    static PhotoCamera* camera();
    static GalleryPicker* gallery();
    static PhotoAlbum* album();
    static Location* location();
    static KeyStore* keyStore();
    static Keyboard* keyboard();
    static Orientation* orientation();
    static PushClient* push();
    static AnalyticsEvents* analytics();
    static ScreenViews* screenViews();

    /// The QML singleton, which follows every Install.
    static Device* instance();
    static Device* create(QQmlEngine*, QJSEngine*);

    Q_SIGNAL void formsChanged();

private:
    explicit Device(QObject* parent = nullptr);

    Permissions* permissionsForQml() const { return permissions(); }
    WebViewHost* webViewForQml() const { return webView(); }
    LinkOpener* linksForQml() const { return links(); }
    PhotoCamera* cameraForQml() const { return camera(); }
    GalleryPicker* galleryForQml() const { return gallery(); }
    PhotoAlbum* albumForQml() const { return album(); }
    Location* locationForQml() const { return location(); }
    Keyboard* keyboardForQml() const { return keyboard(); }
    Orientation* orientationForQml() const { return orientation(); }
    PushClient* pushForQml() const { return push(); }
    AnalyticsEvents* analyticsForQml() const { return analytics(); }
    ScreenViews* screenViewsForQml() const { return screenViews(); }
};

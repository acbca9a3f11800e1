/*
 * Holds the one installed set of device services and hands out pointers to its members. Install
 * swaps in a set and emits formsChanged, which makes QML bindings read the accessors again. An
 * accessor called while nothing is installed builds the desktop's set first. The set owns the
 * services, while the Device object is only a lasting front for QML.
 */
#include "device/Device.h"

#include "device/DesktopAlbum.h"
#include "device/DesktopCamera.h"
#include "device/DesktopGallery.h"
#include "device/DesktopKeyStore.h"
#include "device/DesktopKeyboard.h"
#include "device/DesktopLinks.h"
#include "device/DesktopLocation.h"
#include "device/DesktopOrientation.h"
#include "device/DesktopPermissions.h"
#include "device/DesktopWebView.h"
#include "device/DeviceLog.h"
#include "device/HttpAnalytics.h"
#include "device/RelayPushClient.h"
#include "device/TestDevice.h"

#include <QCoreApplication>
#include <QJSEngine>

Q_LOGGING_CATEGORY(lcDevice, "velunda.device", QtInfoMsg)

namespace {

DeviceSet& installed()
{
    static DeviceSet set;
    return set;
}

/// The installed set; the desktop's when nothing was installed yet.
DeviceSet& current()
{
    DeviceSet& set = installed();
    // The permissions member alone marks a set as installed, so a set given to Install must have
    // it, or the desktop's replaces it here.
    if (!set.permissions)
        set = DeviceSet::Desktop();
    return set;
}

} // namespace

// On first use the set is stored only once complete, so a constructor run here must not call a
// Device accessor: current() would start building another set.
DeviceSet DeviceSet::Desktop()
{
    DeviceSet set;
    set.permissions = std::make_unique<DesktopPermissions>();
    set.webView = std::make_unique<DesktopWebView>();
    set.links = std::make_unique<DesktopLinks>();
    set.camera = std::make_unique<DesktopCamera>();
    set.gallery = std::make_unique<DesktopGallery>();
    set.album = std::make_unique<DesktopAlbum>();
    set.location = std::make_unique<DesktopLocation>();
    set.keyStore = std::make_unique<DesktopKeyStore>();
    set.keyboard = std::make_unique<DesktopKeyboard>();
    set.orientation = std::make_unique<DesktopOrientation>();
    set.push = std::make_unique<RelayPushClient>();
    set.analytics = std::make_unique<HttpAnalytics>();
    set.screenViews = std::make_unique<HttpScreenViews>();
    return set;
}

DeviceSet DeviceSet::Test()
{
    DeviceSet set;
    set.permissions = std::make_unique<TestPermissions>();
    set.webView = std::make_unique<TestWebView>();
    set.links = std::make_unique<TestLinks>();
    set.camera = std::make_unique<TestCamera>();
    set.gallery = std::make_unique<TestGallery>();
    set.album = std::make_unique<TestAlbum>();
    set.location = std::make_unique<TestLocation>();
    set.keyStore = std::make_unique<TestKeyStore>();
    set.keyboard = std::make_unique<TestKeyboard>();
    set.orientation = std::make_unique<Orientation>();
    set.push = std::make_unique<TestPush>();
    set.analytics = std::make_unique<TestAnalytics>();
    set.screenViews = std::make_unique<TestScreenViews>();
    return set;
}

Device::Device(QObject* parent)
    : QObject(parent)
{
}

void Device::Install(DeviceSet set)
{
    // The services hold sockets and timers: they must end before the application object does.
    static QMetaObject::Connection ending;
    // Connected once; before the application object exists this is skipped, and the next Install
    // tries again.
    if (!ending && QCoreApplication::instance())
        ending = QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { Uninstall(); });
    // Keeps the earlier services alive until formsChanged has been emitted, so bindings can move
    // to the new ones before the old are destroyed on return.
    DeviceSet old = std::exchange(installed(), std::move(set));
    Q_EMIT instance()->formsChanged();
}

void Device::Uninstall()
{
    // Destroys the services at once; a later accessor call builds the desktop's set anew.
    installed() = DeviceSet();
}

bool Device::IsInstalled()
{
    return installed().permissions != nullptr;
}

// The pointer, as with the accessors below, is valid until the next Install or Uninstall: fetch it
// for each use rather than keep it.
Permissions* Device::permissions()
{
    return current().permissions.get();
}
WebViewHost* Device::webView()
{
    return current().webView.get();
}
LinkOpener* Device::links()
{
    return current().links.get();
}
PhotoCamera* Device::camera()
{
    return current().camera.get();
}
GalleryPicker* Device::gallery()
{
    return current().gallery.get();
}
PhotoAlbum* Device::album()
{
    return current().album.get();
}
Location* Device::location()
{
    return current().location.get();
}
// The one service without a QML property on Device.
KeyStore* Device::keyStore()
{
    return current().keyStore.get();
}
Keyboard* Device::keyboard()
{
    return current().keyboard.get();
}
Orientation* Device::orientation()
{
    return current().orientation.get();
}
PushClient* Device::push()
{
    return current().push.get();
}
AnalyticsEvents* Device::analytics()
{
    return current().analytics.get();
}
ScreenViews* Device::screenViews()
{
    return current().screenViews.get();
}

Device* Device::instance()
{
    static Device* device = new Device;
    return device;
}

Device* Device::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the object and delete it with itself, leaving
    // instance() with a dangling pointer.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

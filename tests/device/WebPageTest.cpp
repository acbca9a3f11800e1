#include "DeviceFixture.h"

#include "device/TestDevice.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velunda_DevicePlugin)

namespace {

/// Whether a shared library whose name contains `name` is mapped into this process.
bool Loaded(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}

const QByteArray everyView = R"(
import QtQuick
import Velunda.Device
Item {
    width: 1080; height: 1920
    property alias page: page
    WebPage { id: page; anchors.fill: parent }
    CameraPreview { anchors.fill: parent }
    GalleryPickerView { anchors.fill: parent }
    PushNotice {}
}
)";

} // namespace

// The web engine and the font and device libraries below them keep some memory for the life
// of the process. Full stacks let the leak checker tell theirs from ours.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the hook is named so
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libudev.so\n";
}
extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "fast_unwind_on_malloc=0";
}
// Once a page has been resized, the web engine's own code frees some of its objects through a type of another size
// as the page goes. That one check is off for this program; every other check still covers its code.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "new_delete_type_mismatch=0";
}

class WebPageTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    QQuickItem* Load(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Views.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        root->setParentItem(window.contentItem());
        return root;
    }

    void TearDown() override
    {
        // One more frame lets go of the textures of the items that went since the last one.
        if (window.isVisible())
            window.grabWindow();
        window.hide();
        window.releaseResources();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DeviceTest::TearDown();
    }

    /// Shows `root` in a phone-shaped window at half the canvas's size, as the app does.
    void ShowScaled()
    {
        window.resize(540, 960);
        window.contentItem()->setScale(0.5);
        window.contentItem()->setTransformOrigin(QQuickItem::TopLeft);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(WebPageTest, StartUpLoadsNeitherTheWebEngineNorMultimedia)
{
    Device::UseDesktopForms();
    QQuickItem* root = Load(everyView);
    ASSERT_TRUE(root);
    window.show();
    settle();
    EXPECT_FALSE(Loaded("libQt6WebEngine"));
    EXPECT_FALSE(Loaded("libQt6WebView"));
    EXPECT_FALSE(Loaded("libQt6Multimedia"));
    delete root;
}

TEST_F(WebPageTest, TheTestFormShowsTheAddressAndRecordsIt)
{
    QQuickItem* root = Load(everyView);
    ASSERT_TRUE(root);
    QObject* page = root->property("page").value<QObject*>();
    page->setProperty("url", QUrl(QStringLiteral("https://intranet.talvora.cl/becas")));
    page->setProperty("url", QUrl(QStringLiteral("https://intranet.talvora.cl/reclamos")));
    settle();
    // Addresses come from the web services: one that names no web page shows nothing.
    for (const char* address : {"file:///etc/hostname", "javascript:alert(1)", "data:text/html,<h1>Hola</h1>",
                                "qrc:/Velunda/Device/WebPage.qml"}) {
        page->setProperty("url", QUrl(QString::fromLatin1(address)));
        settle();
    }
    EXPECT_EQ(TestDevice::webView()->loaded,
              (QList<QUrl>{QUrl("https://intranet.talvora.cl/becas"), QUrl("https://intranet.talvora.cl/reclamos")}));
    EXPECT_FALSE(Loaded("libQt6WebEngine"));
    delete root;
}

TEST_F(WebPageTest, TheFirstPageLoadsTheRealWebViewLaidOutAsOnAPhone)
{
    // The web engine's own start-up lines; offscreen it has no way to draw.
    tolerated.setPattern(QStringLiteral("^(QtWebEngineQuick::initialize\\(\\) called|QWebEngine\\w+ is neither|"
                                        "No suitable graphics backend)"));
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    Device::UseDesktopForms();
    QSignalSpy started(Device::webView(), &WebViewHost::loadStarted);
    auto* root = Load(everyView);
    ASSERT_TRUE(root);
    ShowScaled();
    QObject* page = root->property("page").value<QObject*>();
    // The page, served on this machine, names its own width in CSS pixels, and names it again whenever it changes.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                const QByteArray page = "<script>document.title = innerWidth; "
                                        "onresize = () => document.title = innerWidth;</script>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    page->setProperty("url", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, 20000));
    EXPECT_TRUE(Loaded("libQt6WebEngineCore"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->property("loading").toBool(); }, 20000));
    QQuickItem* view = nullptr;
    for (QQuickItem* item : page->findChildren<QQuickItem*>())
        if (item->inherits("QQuickWebEngineView"))
            view = item;
    ASSERT_TRUE(view);
    const auto width = [&] { return view->property("title").toString(); };

    // One CSS pixel is one dp, three units of the canvas: a phone 1080 units wide is 360 pixels wide to a page,
    // in the half-size window, at full size, and turned.
    struct Case {
        const char* what;
        QSize window;
        qreal scale;
        QSize canvas;
        const char* cssWidth;
    };
    for (const Case& c : {Case{"half size", {540, 960}, 0.5, {1080, 1920}, "360"},
                          Case{"full size", {1080, 1920}, 1.0, {1080, 1920}, "360"},
                          Case{"turned", {960, 540}, 0.5, {1920, 1080}, "640"},
                          Case{"back upright", {540, 960}, 0.5, {1080, 1920}, "360"}}) {
        window.resize(c.window);
        window.contentItem()->setScale(c.scale);
        root->setSize(c.canvas);
        EXPECT_TRUE(QTest::qWaitFor([&] { return width() == QLatin1String(c.cssWidth); }, 10000))
            << c.what << ": " << width().toStdString();
    }
    delete root;
    // Nothing of the page is kept on disk.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(WebPageTest, ATappedNoticeOpensItsNotification)
{
    QQuickItem* root = Load(everyView);
    ASSERT_TRUE(root);
    ShowScaled();
    QSignalSpy opened(Device::push(), &PushClient::notificationOpened);
    TestDevice::push()->deliver("Alerta de seguridad", "Tormenta eléctrica: suspender trabajos en altura",
                                QJsonObject{{"id_modulo", 15}, {"id_item", "-1"}});
    settle();
    window.grabWindow().save(QStringLiteral("screens/device/push-notice.png"));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 50)); // the notice, on the canvas of 1080
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][2].toJsonObject().value("id_modulo").toInt(), 15);
    EXPECT_FALSE(*Device::push()->noticeShown);
    delete root;
}

TEST_F(WebPageTest, TheDesktopGalleryPicksInTheApp)
{
    Device::UseDesktopForms();
    QQuickItem* root = Load(everyView);
    ASSERT_TRUE(root);
    ShowScaled();
    QSignalSpy picked(Device::gallery(), &GalleryPicker::picked);
    Device::gallery()->pick("Elige una foto");
    // The first picture is drawn over the picker's background.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QColor seen = window.grabWindow().pixelColor(90, 170);
        return seen != QColor(Qt::white) && seen != QColor(0xf4, 0xf4, 0xf4);
    }));
    window.grabWindow().save(QStringLiteral("screens/device/gallery.png"));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(90, 170)); // the first picture
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.count() == 1; }));
    EXPECT_FALSE(picked[0][0].value<QImage>().isNull());
    delete root;
}

TEST_F(WebPageTest, TheDesktopCameraLoadsItsLiveViewOnlyWhenOpened)
{
    tolerated.setPattern(QStringLiteral("^PulseAudioService: ")); // multimedia's own start-up, with no sound server
    Device::UseDesktopForms();
    QQuickItem* root = Load(everyView);
    ASSERT_TRUE(root);
    window.resize(540, 960);
    window.show();
    settle();
    EXPECT_FALSE(Loaded("libQt6Multimedia"));
    QSignalSpy captured(Device::camera(), &PhotoCamera::captured);
    Device::camera()->open();
    settle();
    EXPECT_TRUE(Loaded("libQt6Multimedia"));
    Device::camera()->capture();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(0s);
        return captured.count() == 1;
    }));
    Device::camera()->close();
    delete root;
}

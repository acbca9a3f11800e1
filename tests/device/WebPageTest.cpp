#include "DeviceFixture.h"

#include "device/TestDevice.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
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
    width: 540; height: 960
    property alias page: page
    WebPage { id: page; anchors.fill: parent }
    CameraPreview { anchors.fill: parent }
    GalleryPickerView { anchors.fill: parent }
    PushNotice {}
}
)";

} // namespace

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
    EXPECT_EQ(TestDevice::webView()->loaded,
              (QList<QUrl>{QUrl("https://intranet.talvora.cl/becas"), QUrl("https://intranet.talvora.cl/reclamos")}));
    EXPECT_FALSE(Loaded("libQt6WebEngine"));
    delete root;
}

TEST_F(WebPageTest, TheFirstPageLoadsTheRealWebView)
{
    // The web engine's own start-up lines; offscreen it has no way to draw.
    tolerated.setPattern(QStringLiteral("^(QtWebEngineQuick::initialize\\(\\) called|QWebEngine\\w+ is neither|"
                                        "No suitable graphics backend)"));
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    Device::UseDesktopForms();
    QSignalSpy started(Device::webView(), &WebViewHost::loadStarted);
    QQuickItem* root = Load(everyView);
    ASSERT_TRUE(root);
    window.resize(540, 960);
    window.show();
    QObject* page = root->property("page").value<QObject*>();
    page->setProperty("url", QUrl(QStringLiteral("data:text/html,<h1>Hola</h1>")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, 20000));
    EXPECT_TRUE(Loaded("libQt6WebEngineCore"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->property("loading").toBool(); }, 20000));
    delete root;
    // Nothing of the page is kept on disk.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

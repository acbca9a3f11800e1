/*
 * Drives the desktop implementations of the device services directly and checks their signals
 * through spies and their public properties by value. Answers that are merely queued are brought
 * in with settle(), and timeouts by moving the fixture's manual clock. Key stores and HTTP posts
 * depend on real input and output, so those tests wait in real time with qWaitFor. Environment
 * variables and settings are put in place before the object under test is built, so it cannot pick
 * up earlier values. The analytics test talks to a small local HTTP server that records what it
 * was sent.
 */
#include "DeviceFixture.h"

#include "device/DesktopAlbum.h"
#include "device/DesktopCamera.h"
#include "device/DesktopGallery.h"
#include "device/DesktopKeyStore.h"
#include "device/DesktopKeyboard.h"
#include "device/DesktopLocation.h"
#include "device/DesktopOrientation.h"
#include "device/HttpAnalytics.h"

#include <QDir>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

TEST_F(DeviceTest, DesktopKeyboardEndsEditingByEnterEscapeAndLeavingTheField)
{
    QQuickWindow window;
    QQuickItem field(window.contentItem());
    QQuickItem other(window.contentItem());
    field.setFlag(QQuickItem::ItemIsFocusScope);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Keyboard focus belongs to the active window, and the loop below asserts that the field
    // really gains active focus.
    window.requestActivate();

    DesktopKeyboard keyboard;
    QSignalSpy done(&keyboard, &Keyboard::done);
    QSignalSpy cancelled(&keyboard, &Keyboard::cancelled);
    QSignalSpy focusLost(&keyboard, &Keyboard::focusLost);

    const struct {
        std::function<void()> end;
        QSignalSpy* outcome;
    } cases[] = {
        {[&] { QTest::keyClick(&window, Qt::Key_Return); }, &done},
        {[&] { QTest::keyClick(&window, Qt::Key_Enter); }, &done},
        {[&] { QTest::keyClick(&window, Qt::Key_Escape); }, &cancelled},
        {[&] { other.forceActiveFocus(); }, &focusLost},
    };
    // The spies are never cleared, so the three counts together must equal the number of cases
    // run. An ending that emitted two signals, say cancelled and then focusLost, would overshoot
    // by one.
    int expected = 0;
    for (const auto& c : cases) {
        keyboard.open(&field);
        ASSERT_TRUE(field.hasActiveFocus());
        EXPECT_EQ(*keyboard.field, &field);
        EXPECT_FALSE(*keyboard.shown); // a desktop has no keyboard on screen
        c.end();
        ++expected;
        EXPECT_EQ(done.count() + cancelled.count() + focusLost.count(), expected);
        // This alone is weak for Enter, because Return has already raised the same count to 1; the
        // final count of 2 settles that case.
        EXPECT_EQ(c.outcome->count() > 0, true);
        EXPECT_EQ(*keyboard.field, nullptr);
    }
    // Once editing has ended the field's keys are its own again.
    QTest::keyClick(&window, Qt::Key_Return);
    // Two is one for Return and one for Enter in the loop. A third would mean that the keyboard
    // still takes keys after editing has ended.
    EXPECT_EQ(done.count(), 2);
}

TEST_F(DeviceTest, DesktopTurnsTheWindowWithTheDeviceWhileRotationIsAllowed)
{
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DesktopOrientation orientation;

    // The orientation object is handed no window, yet it has to notice keys sent to this one and
    // resize it.
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(*orientation.deviceWay, Orientation::Landscape);
    EXPECT_EQ(window.size(), QSize(540, 960)); // portrait is locked
    // The turn made while locked is remembered: allowing rotation applies it at once, without
    // another key press.
    orientation.allowRotation(true);
    EXPECT_EQ(window.size(), QSize(960, 540));
    // F11 turns the device as Ctrl+R does, here from landscape back to portrait.
    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_EQ(*orientation.deviceWay, Orientation::Portrait);
    EXPECT_EQ(window.size(), QSize(540, 960));
}

TEST_F(DeviceTest, DesktopTurnsForAFullScreenVideoAndBackUnlessTurnedMeanwhile)
{
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DesktopOrientation orientation;
    orientation.allowRotation(true);

    orientation.videoFullScreen(true);
    EXPECT_EQ(window.size(), QSize(960, 540));
    orientation.videoFullScreen(false);
    EXPECT_EQ(window.size(), QSize(540, 960));

    // Held in landscape already, the video leaves the phone as it was; turned by hand, it stays as turned.
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    // The device is already in landscape, so starting the video turns nothing and ending it has
    // nothing to undo.
    orientation.videoFullScreen(true);
    orientation.videoFullScreen(false);
    EXPECT_EQ(*orientation.deviceWay, Orientation::Landscape);
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    orientation.videoFullScreen(true);
    // Two turns by hand go from the video's landscape to portrait and back to landscape. The way
    // is then the same as the video left it, so comparing ways is not enough: the turning itself
    // must cancel the return to portrait.
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    orientation.videoFullScreen(false);
    EXPECT_EQ(*orientation.deviceWay, Orientation::Landscape);
}

TEST_F(DeviceTest, DesktopCameraWithoutOneTakesTheSampleScene)
{
    DesktopCamera camera;
    QSignalSpy captured(&camera, &PhotoCamera::captured);
    camera.capture(); // not open: nothing, and no crash
    // Without this, a picture delivered through the event queue would go unseen and the zero below
    // would prove nothing.
    settle();
    EXPECT_EQ(captured.count(), 0);

    camera.open();
    settle();
    EXPECT_EQ(*camera.cameraCount, 1);
    camera.capture();
    settle();
    ASSERT_EQ(captured.count(), 1);
    EXPECT_EQ(captured[0][0].value<QImage>().size(), QSize(1080, 1440));
    camera.close();
    camera.capture();
    settle();
    EXPECT_EQ(captured.count(), 1);
}

TEST_F(DeviceTest, DesktopAlbumWritesIntoPicturesAndReportsFailures)
{
    UseEmptyHome();
    DesktopAlbum album;
    QSignalSpy saved(&album, &PhotoAlbum::saved);

    album.save("\xff\xd8jpeg", "Velunda", "gal_0042.jpg");
    // From Pictures/Velunda this path leads to escape.jpg in the home folder, which is where the
    // last check looks for it.
    album.save("\xff\xd8jpeg", "Velunda", "../../escape.jpg");
    // Opening for writing creates the file but not its folder, so Pictures must already exist by
    // now, before settle() has run.
    QFile blocker(home.filePath("Pictures/Blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the album's folder should go
    blocker.close();
    album.save("\xff\xd8jpeg", "Blocked", "a.jpg");
    settle();

    // Answers are expected in the order of the calls, with the success flag as the second
    // argument.
    ASSERT_EQ(saved.count(), 3);
    EXPECT_TRUE(saved[0][1].toBool());
    EXPECT_FALSE(saved[1][1].toBool());
    EXPECT_FALSE(saved[2][1].toBool());
    QFile file(home.filePath("Pictures/Velunda/gal_0042.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "\xff\xd8jpeg");
    EXPECT_FALSE(QFile::exists(home.filePath("escape.jpg")));
}

TEST_F(DeviceTest, DesktopGalleryOffersThePackagedPicturesAndReadsTheChosenOne)
{
    UseEmptyHome();
    DesktopGallery gallery;
    QSignalSpy picked(&gallery, &GalleryPicker::picked);

    gallery.pick("Elige una foto");
    ASSERT_GE(gallery.pictures->size(), 3);
    gallery.choose(QStringLiteral("file:///etc/passwd")); // not offered
    EXPECT_TRUE(*gallery.picking);
    gallery.choose(gallery.pictures->first());
    // Exactly one signal also shows that the address refused above produced none.
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][0].value<QImage>().width(), 1080);
    EXPECT_FALSE(*gallery.picking);
}

TEST_F(DeviceTest, DesktopKeyStoreWithoutASessionBusIsUnavailable)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    DesktopKeyStore store;
    QSignalSpy read(&store, &KeyStore::readFinished);
    QSignalSpy written(&store, &KeyStore::writeFinished);
    store.write("login", "secret");
    store.read("login");
    // Both answers are awaited together, so the test does not depend on which comes first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.count() == 1 && written.count() == 1; }, 5000));
    EXPECT_EQ(written[0][1].value<KeyStore::Result>(), KeyStore::Result::Unavailable);
    EXPECT_EQ(read[0][2].value<KeyStore::Result>(), KeyStore::Result::Unavailable);
    EXPECT_TRUE(read[0][1].toByteArray().isEmpty());
}

TEST_F(DeviceTest, DesktopKeyStoreKeepsASecretWhereThereIsAStore)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus (run under dbus-run-session with an unlocked key ring)";
    DesktopKeyStore store;
    QSignalSpy read(&store, &KeyStore::readFinished);
    QSignalSpy written(&store, &KeyStore::writeFinished);
    QSignalSpy removed(&store, &KeyStore::removeFinished);
    // The literal spells out ten bytes; length 11 adds its closing zero. Control characters, a
    // byte that is not valid UTF-8 and a zero must all survive the round trip.
    const QByteArray secret("\x01\x02 clave \xff", 11);

    store.write("test.login", secret);
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() == 1; }, 10000));
    // A bus address does not prove that a key ring answers on it, so the first write decides
    // whether the test can go on.
    if (written[0][1].value<KeyStore::Result>() == KeyStore::Result::Unavailable)
        GTEST_SKIP() << "the session bus has no key ring: " << messages.join(" ").toStdString();
    store.read("test.login");
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.count() == 1; }, 10000));
    EXPECT_EQ(read[0][1].toByteArray(), secret);
    store.remove("test.login");
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.count() == 1; }, 10000));
    store.read("test.login");
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.count() == 2; }, 10000));
    // An absent entry must be told apart from an unavailable store.
    EXPECT_EQ(read[1][2].value<KeyStore::Result>(), KeyStore::Result::NotFound);
}

TEST_F(DeviceTest, DesktopLocationFallsBackToTheConfiguredPosition)
{
    SettingBase::Set(u"device.locationWait", 2.0);
    SettingBase::Set(u"device.longitude", -68.9);
    DesktopLocation location;
    QSignalSpy found(&location, &Location::found);
    location.request();
    EXPECT_TRUE(*location.locating);
    // Stops 0.1 s short of the 2 s wait. An answer by now must come from a real position source;
    // otherwise the next step reaches 2000 ms exactly, and advance() also runs actions due at its
    // end time.
    clock.advance(1.9s);
    if (found.isEmpty()) {
        clock.advance(0.1s);
        ASSERT_EQ(found.count(), 1);
        const auto position = found[0][0].value<GeoPosition>();
        // Only the longitude was set above, so the latitude has to come from the setting's
        // default.
        EXPECT_EQ(position, (GeoPosition{-22.45, -68.9, true}));
    } else {
        EXPECT_FALSE(found[0][0].value<GeoPosition>().fromSettings); // this machine knows where it is
    }
    EXPECT_FALSE(*location.locating);
    // Well past the wait, a request must still have been answered only once.
    clock.advance(5s);
    EXPECT_EQ(found.count(), 1);
}

namespace {

/// Takes HTTP requests and keeps the path and body of each.
class Collector : public QObject {
public:
    Collector()
    {
        // With no port given the system picks a free one, which the test reads back through
        // serverPort().
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // A request may arrive in pieces, so bytes are gathered per socket and examined
                // again from the start each time.
                buffers[socket] += socket->readAll();
                const QByteArray& data = buffers[socket];
                const qsizetype end = data.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = data.left(end);
                const qsizetype at = head.toLower().indexOf("content-length:");
                // 15 is the length of "content-length:". For "Content-Length: 20" the rest is "
                // 20", cut at the line's end and trimmed to 20; without the header the body counts
                // as empty.
                const int length = at < 0 ? 0 : head.mid(at + 15).split('\r').first().trimmed().toInt();
                // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a body of
                // 20, nothing is recorded before 124 bytes are in.
                if (data.size() < end + 4 + length)
                    return;
                requests << std::pair(head.split(' ').value(1), data.mid(end + 4, length));
                // The buffer is not cut after a request, so the connection is closed and carries
                // just one.
                socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> buffers;
    QList<std::pair<QByteArray, QByteArray>> requests;
};

} // namespace

TEST_F(DeviceTest, AnalyticsPostSmallJsonBodies)
{
    Collector collector;
    SettingBase::Set(u"analytics.address", QStringLiteral("http://127.0.0.1:%1/").arg(collector.server.serverPort()));
    HttpAnalytics events;
    HttpScreenViews screens;
    events.send("Noticias - ", "Nueva faena en el norte", 0);
    // Waiting after each send fixes the order of the recorded requests, which the comparison below
    // relies on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return collector.requests.size() == 1; }));
    events.send("Indice UV");
    ASSERT_TRUE(QTest::qWaitFor([&] { return collector.requests.size() == 2; }));
    screens.send("Inicio Sesión");
    ASSERT_TRUE(QTest::qWaitFor([&] { return collector.requests.size() == 3; }));

    // The number 0 travels as the string "0", and an event sent with only a name has no
    // "parameter" at all. Accented letters are expected as plain UTF-8, not as escapes.
    const QList<std::pair<QByteArray, QByteArray>> expected{
        {"/analytics/events", R"({"name":"Noticias - ","parameter":{"name":"Nueva faena en el norte","value":"0"}})"},
        {"/analytics/events", R"({"name":"Indice UV"})"},
        {"/analytics/screens", R"({"name":"Inicio Sesión"})"},
    };
    EXPECT_EQ(collector.requests, expected);
}

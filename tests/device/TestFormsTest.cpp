/*
 * Pins down how the device forms used in tests behave, so that other tests can build on them. A
 * test sets fields on an object from `TestDevice`, calls it there or through `Device`, and reads
 * signal spies and the object's own records. Both ways must lead to the same object, or what is
 * set on one side would not show on the other. Where answers come queued, `settle()` or
 * `processEvents()` has to run before the spies are read.
 */
#include "DeviceFixture.h"

#include "device/TestDevice.h"

#include <QSignalSpy>

TEST_F(DeviceTest, PermissionsAnswerLaterWithWhatTheTestSet)
{
    auto* permissions = TestDevice::permissions();
    // Only Location gets an answer of its own. Camera is left out and must come back as Granted,
    // the default.
    permissions->answers[DevicePermission::Location] = DevicePermission::Denied;
    QSignalSpy answered(permissions, &Permissions::answered);

    Device::permissions()->request(DevicePermission::Camera);
    Device::permissions()->request(DevicePermission::Location);
    // Nothing may be answered inside `request` itself, so a caller can finish its own work before
    // the signal arrives.
    EXPECT_EQ(answered.count(), 0);
    settle();

    ASSERT_EQ(answered.count(), 2);
    EXPECT_EQ(answered[0][1].value<DevicePermission::Answer>(), DevicePermission::Granted);
    EXPECT_EQ(answered[1][1].value<DevicePermission::Answer>(), DevicePermission::Denied);
    EXPECT_EQ(permissions->asked, (QList{DevicePermission::Camera, DevicePermission::Location}));
}

TEST_F(DeviceTest, LinksReachTheSystemInItsOwnForm)
{
    // Phone links lose the `//`, after which a URL parser would take the number for a host name,
    // and their scheme becomes lower case. Mail and web addresses pass unchanged, query included.
    const struct {
        const char* given;
        const char* opened;
    } cases[] = {
        {"tel://+56552000000", "tel:+56552000000"},
        {"tel:+56552000000", "tel:+56552000000"},
        {"TEL://552000000", "tel:552000000"},
        {"mailto:rrhh@talvora.cl", "mailto:rrhh@talvora.cl"},
        {"https://talvora.cl/becas?x=1", "https://talvora.cl/becas?x=1"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Device::links()->open(QString(c.given))) << c.given;
        ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
        EXPECT_EQ(TestDevice::links()->opened.last().toString().toStdString(), c.opened) << c.given;
    }
    // Refused are a text without a scheme and schemes that do not belong to a call, a mail or a
    // web page.
    for (const char* none : {"no scheme here", "file:///etc/hostname", "javascript:alert(1)", "ftp://talvora.cl/"})
        EXPECT_FALSE(Device::links()->open(QString(none))) << none;
    // One record for each accepted link shows that the refused ones were turned away before they
    // were recorded.
    EXPECT_EQ(TestDevice::links()->opened.size(), std::size(cases));
}

TEST_F(DeviceTest, CameraDeliversTheTestsPictureAndNothingWithoutACamera)
{
    auto* camera = TestDevice::camera();
    QSignalSpy captured(camera, &PhotoCamera::captured);
    QSignalSpy opened(camera, &PhotoCamera::opened);
    camera->picture = QImage(64, 48, QImage::Format_RGB32);
    camera->picture.fill(Qt::red);

    // This capture comes before any `open`, so it must yield no picture, not even after the later
    // `settle()`.
    camera->capture(); // closed
    camera->cameras = 0;
    camera->open();
    settle();
    // `opened` is told even when there are no cameras. A listener has to look at `cameraCount` to
    // know whether a picture can be taken.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(*camera->cameraCount, 0);
    camera->capture(); // no camera: no crash, no picture
    settle();
    EXPECT_EQ(captured.count(), 0);

    camera->close();
    camera->cameras = 2;
    camera->open();
    // No `settle()` stands between `open` and `capture`: a capture asked for right after opening
    // must still deliver.
    camera->capture();
    settle();
    ASSERT_EQ(captured.count(), 1);
    EXPECT_EQ(captured[0][0].value<QImage>().size(), QSize(64, 48));
}

TEST_F(DeviceTest, GalleryEndsAPickOnceInOneOfThreeWays)
{
    auto* gallery = TestDevice::gallery();
    QSignalSpy picked(gallery, &GalleryPicker::picked);
    QSignalSpy failed(gallery, &GalleryPicker::failed);
    QSignalSpy cancelled(gallery, &GalleryPicker::cancelled);
    QImage picture(10, 10, QImage::Format_RGB32);

    gallery->choose(picture, "before"); // no pick under way
    gallery->pick("Elige una foto");
    EXPECT_TRUE(*gallery->picking);
    EXPECT_EQ(gallery->lastTitle, "Elige una foto");
    gallery->choose(picture, "a.jpg");
    // The first choice ended the pick, so this one is ignored and `picked` stays at one.
    gallery->choose(picture, "again.jpg");
    // Each further `pick` starts a new round with its own ending: this one fails and the next is
    // cancelled. The second `cancel` finds no pick under way and tells nothing.
    gallery->pick("x");
    gallery->fail("broken.jpg");
    gallery->pick("x");
    gallery->cancel();
    gallery->cancel();

    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][1].toString(), "a.jpg");
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(*gallery->picking);
}

TEST_F(DeviceTest, AlbumSavesOnlyPlainNamesAndSaysSo)
{
    auto* album = TestDevice::album();
    QSignalSpy saved(album, &PhotoAlbum::saved);
    album->save("jpeg", "Velunda", "gal_0042.jpg");
    // A name or an album that climbs out of its folder is refused, and so is empty image data
    // further down.
    album->save("jpeg", "Velunda", "../gal_0042.jpg");
    album->save("jpeg", "..", "gal_0042.jpg");
    album->save("", "Velunda", "empty.jpg");
    album->writable = false;
    album->save("jpeg", "Velunda", "full.jpg");
    settle();

    // Every save is answered, the refused ones too, so a caller waiting for `saved` is never left
    // hanging.
    ASSERT_EQ(saved.count(), 5);
    QList<bool> outcomes;
    for (const auto& s : saved)
        outcomes << s[1].toBool();
    EXPECT_EQ(outcomes, (QList{true, false, false, false, false}));
    // Keys are the album and the file name joined by a slash. The single key shows that none of
    // the four failures left a file behind.
    EXPECT_EQ(album->files.keys(), QStringList{"Velunda/gal_0042.jpg"});
}

TEST_F(DeviceTest, KeyStoreThatIsUnavailableKeepsNothingAndSaysSo)
{
    auto* store = TestDevice::keyStore();
    QSignalSpy read(store, &KeyStore::readFinished);
    QSignalSpy written(store, &KeyStore::writeFinished);

    // The write and both reads are issued without a pause, so the first read also checks that
    // requests take effect in order.
    store->write("login", "secret");
    store->read("login");
    store->read("other");
    settle();
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read[0][1].toByteArray(), "secret");
    EXPECT_EQ(read[0][2].value<KeyStore::Result>(), KeyStore::Result::Ok);
    // A missing key has a result of its own, which tells it apart from a stored value that is
    // empty.
    EXPECT_EQ(read[1][2].value<KeyStore::Result>(), KeyStore::Result::NotFound);

    store->available = false;
    store->write("login", "new");
    store->read("login");
    settle();
    EXPECT_EQ(written.last()[1].value<KeyStore::Result>(), KeyStore::Result::Unavailable);
    EXPECT_EQ(read.last()[1].toByteArray(), QByteArray());
    EXPECT_EQ(read.last()[2].value<KeyStore::Result>(), KeyStore::Result::Unavailable);
    // The failed write must leave the earlier secret as it was, neither replaced by "new" nor
    // erased.
    EXPECT_EQ(store->secrets.value("login"), "secret");
}

TEST_F(DeviceTest, OrientationFollowsTheDeviceOnlyWhileRotationIsAllowed)
{
    Orientation* orientation = Device::orientation();
    QSignalSpy landscapeChanged(orientation, &Orientation::landscapeChanged);
    EXPECT_FALSE(*orientation->landscape);

    // The turn is remembered but not followed while rotation is off, which is why
    // `allowRotation(true)` alone switches to landscape below.
    orientation->deviceWay = Orientation::Landscape;
    EXPECT_EQ(*orientation->way, Orientation::Portrait);
    orientation->allowRotation(true);
    EXPECT_EQ(*orientation->way, Orientation::Landscape);
    EXPECT_TRUE(*orientation->landscape);
    // Withdrawing the permission brings portrait back at once, although `deviceWay` still says
    // landscape.
    orientation->allowRotation(false);
    EXPECT_FALSE(*orientation->landscape);
}

TEST_F(DeviceTest, PushNoticeOpensOnceWithItsData)
{
    auto* push = TestDevice::push();
    QSignalSpy received(push, &PushClient::notificationReceived);
    QSignalSpy opened(push, &PushClient::notificationOpened);
    const QJsonObject data{{"id_modulo", 12}, {"id_item", "340"}};

    push->deliver("Nuevo video", "Mira el resumen del turno", data);
    EXPECT_TRUE(*push->noticeShown);
    EXPECT_EQ(*push->noticeTitle, "Nuevo video");
    push->openNotice();
    // The first call took the notice away, so the second has nothing to open and `opened` stays at
    // one.
    push->openNotice();
    EXPECT_FALSE(*push->noticeShown);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][2].toJsonObject(), data);

    push->deliver("Otro", "texto");
    // A dismissed notice is gone for good: the `openNotice` after it must not raise the opened
    // count, while `received` still counts both deliveries.
    push->dismissNotice();
    push->openNotice();
    EXPECT_EQ(received.count(), 2);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(DeviceTest, AnalyticsReadinessComesQueuedAndEventsAreKept)
{
    auto* analytics = TestDevice::analytics();
    analytics->readiness = AnalyticsEvents::Readiness::Unavailable;
    QSignalSpy ready(analytics, &AnalyticsEvents::readinessChecked);
    analytics->checkReadiness();
    EXPECT_EQ(ready.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready[0][0].value<AnalyticsEvents::Readiness>(), AnalyticsEvents::Readiness::Unavailable);

    Device::analytics()->send("menu", "login", 0);
    Device::analytics()->send("Indice UV");
    // The value 0 is kept as the string "0". An event sent without a parameter has no `parameter`
    // key at all, rather than an empty one.
    EXPECT_EQ(analytics->events[0],
              (QJsonObject{{"name", "menu"}, {"parameter", QJsonObject{{"name", "login"}, {"value", "0"}}}}));
    EXPECT_EQ(analytics->events[1], (QJsonObject{{"name", "Indice UV"}}));
}

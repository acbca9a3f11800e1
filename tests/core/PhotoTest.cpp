/*
 * Follows a picture from the gallery or the camera through PhotoManager to CustomCropper and into
 * the PhotoItem that asked for it. The test device supplies the picture, the cropper opens on it,
 * and "Usar foto" writes the crop to the slot, which signals OnSetTexture and becomes ready for
 * upload. Picker and cropper are reached through static instances that exist only once the scene
 * is loaded, so tests wait for them first. Other tests cover giving up, a device without a camera,
 * scene values out of range and when the camera runs.
 */
#include "Pruebas.h"

#include "core/photo/CameraTest.h"
#include "core/photo/CropView.h"
#include "core/photo/CustomCropper.h"
#include "core/photo/InternalCamera.h"
#include "core/photo/PhotoItem.h"
#include "core/photo/PhotoManager.h"
#include "device/DesktopCamera.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QQmlEngine>
#include <QSignalSpy>

namespace {

// Compared by exact equality after turning and cropping, so the band has to keep this very colour.
const QColor copper("#A64A17");

/// A landscape picture with a copper band along its top, so that a turn shows.
QImage Landscape()
{
    // The sides differ, so a quarter turn shows in the size as well as in the place of the band.
    QImage picture = DesktopCamera::SamplePicture(QSize(800, 600));
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // picture is returned.
    QPainter(&picture).fillRect(0, 0, 800, 100, copper);
    return picture;
}

class Photos : public testing::Test {
protected:
    static void SetUpTestSuite() { qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub"); }

    // Tests that need special croppers or a live camera pass Recortes.qml in place of the usual
    // home.
    static Driver::Options options(const QString& home = QStringLiteral("qrc:/tests/Home.qml"))
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl(home)}};
        return options;
    }

    // Null until the scene has made its cropper, which is why tests wait on it.
    static CustomCropper* cropper() { return CustomCropper::instance; }
    static PhotoManager* picker() { return PhotoManager::instance; }

    /// Picks `picture` from the gallery for `slot` and waits for the cropper.
    static void pick(Driver& app, PhotoItem& slot, const QImage& picture = Landscape())
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return picker() && cropper(); }));
        picker()->TakePhotoGallery(&slot);
        // The request comes first and is given a moment, since the gallery's answer goes to the
        // slot that was asked for.
        app.Advance(0.1s);
        TestDevice::gallery()->choose(picture, "file:///fotos/faena.jpg");
        ASSERT_TRUE(app.AdvanceUntil([] { return *cropper()->isOpen; }, 1s));
        app.Advance(0.1s);
    }
};

} // namespace

// A picture set with false is shown but neither signalled nor marked for upload; one set with true
// is both.
TEST(PhotoSlots, HoldPicturesAndTellWhichAreNew)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PhotoItem slot;
    QSignalSpy arrived(&slot, &PhotoItem::OnSetTexture);
    EXPECT_FALSE(*slot.canUpload);
    EXPECT_FALSE(*slot.rawEnabled);

    slot.SetData(picture, false); // from the server: shown, not new
    EXPECT_EQ(*slot.tex, picture);
    EXPECT_TRUE(*slot.rawEnabled);
    EXPECT_FALSE(*slot.canUpload);
    EXPECT_EQ(arrived.count(), 0);

    slot.SetData(picture, true);
    EXPECT_TRUE(*slot.canUpload);
    EXPECT_EQ(arrived.count(), 1);

    slot.ClearData();
    EXPECT_TRUE(slot.tex->isNull());
    EXPECT_FALSE(*slot.rawEnabled);
    // Clearing drops the picture without a signal, and canUpload is still true afterwards.
    EXPECT_TRUE(*slot.canUpload);
    EXPECT_EQ(arrived.count(), 1);
}

TEST_F(Photos, APickedPictureComesBackCroppedToTheFrame)
{
    struct Case {
        const char* name;
        double ratio;
        bool oval;
        QSize size;
    };
    // The crop is 512 wide and its height is the width divided by the ratio: 512 / 1.5 = 341.3,
    // kept as 341.
    const std::vector<Case> cases{
        {"square", 1, false, {512, 512}},
        {"wide", 1.5, false, {512, 341}},
        {"oval", 1, true, {512, 512}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(options());
        PhotoItem slot;
        QSignalSpy arrived(&slot, &PhotoItem::OnSetTexture);
        ASSERT_TRUE(app.AdvanceUntil([] { return cropper() != nullptr; }));
        // Ratio and shape are set before the picture is picked, so the cropper opens with them.
        cropper()->ratio = c.ratio;
        cropper()->ovalSelection = c.oval;
        pick(app, slot);
        EXPECT_EQ(TestDevice::gallery()->lastTitle, "Elige una foto");
        EXPECT_EQ(*TestDevice::gallery()->mimeType, "image/jpg");
        // The picture arrives turned a quarter clockwise: the band is now on the right.
        EXPECT_EQ(cropper()->Picture().size(), QSize(600, 800));
        // The band was 100 pixels deep along the top, so after the turn it covers x from 500 to
        // 599, and 590 lies inside it.
        EXPECT_EQ(cropper()->Picture().pixelColor(590, 400), copper);
        app.Snap(QStringLiteral("cropper-%1").arg(c.name), "core");

        app.Tap("Usar foto");
        ASSERT_EQ(arrived.count(), 1);
        EXPECT_FALSE(*cropper()->isOpen);
        EXPECT_TRUE(*slot.canUpload);
        const QImage cropped = *slot.tex;
        EXPECT_EQ(cropped.size(), c.size);
        // The centre is opaque for every shape. The corner tells them apart: it lies outside the
        // oval, so there it is transparent.
        EXPECT_EQ(cropped.pixelColor(cropped.width() / 2, cropped.height() / 2).alpha(), 255);
        EXPECT_EQ(cropped.pixelColor(0, 0).alpha(), c.oval ? 0 : 255);
        app.Advance(0.3s);
        EXPECT_FALSE(app.Shows("Usar foto"));
    }
}

TEST_F(Photos, TheTurnControlTurnsThePictureUpright)
{
    Driver app(options());
    PhotoItem slot;
    pick(app, slot);
    // The picture arrived with a quarter turn, and three more complete the circle: the count is
    // back at 0 and the size at 800 by 600.
    app.Tap("Girar").Tap("Girar").Tap("Girar");
    EXPECT_EQ(*cropper()->turns, 0);
    EXPECT_EQ(cropper()->Picture().size(), QSize(800, 600));
    // Upright again, the band lies along the top of the crop.
    app.Tap("Usar foto");
    EXPECT_EQ(slot.tex->size(), QSize(512, 512));
    // Row 5 of 512 lies in the band and row 500 does not, which rules out a picture that is upside
    // down.
    EXPECT_EQ(slot.tex->pixelColor(256, 5), copper);
    EXPECT_NE(slot.tex->pixelColor(256, 500), copper);
}

// Gives up in three ways: the gallery is cancelled, the gallery fails on a file, and the cropper
// is cancelled. None of them signals the slot or fills it.
TEST_F(Photos, AGivenUpPickChangesNothing)
{
    Driver app(options());
    PhotoItem slot;
    QSignalSpy arrived(&slot, &PhotoItem::OnSetTexture);
    ASSERT_TRUE(app.AdvanceUntil([] { return picker() != nullptr; }));

    picker()->TakePhotoGallery(&slot);
    TestDevice::gallery()->cancel();
    // The cancel used up the first request, so the slot is asked for again before the failure.
    picker()->TakePhotoGallery(&slot);
    TestDevice::gallery()->fail("file:///fotos/rota.jpg");
    app.Advance(0.5s);
    EXPECT_FALSE(*cropper()->isOpen);

    pick(app, slot);
    app.Tap("Cancelar");
    app.Advance(0.5s);
    EXPECT_EQ(arrived.count(), 0);
    EXPECT_TRUE(slot.tex->isNull());
    EXPECT_FALSE(*cropper()->isOpen);
}

// The first request stays unanswered. The one made in pick replaces its slot as the target, so the
// single picture goes to the second.
TEST_F(Photos, ThePictureGoesToTheSlotAskedForLast)
{
    Driver app(options());
    PhotoItem first;
    PhotoItem second;
    ASSERT_TRUE(app.AdvanceUntil([] { return picker() != nullptr; }));
    picker()->TakePhotoGallery(&first);
    pick(app, second);
    app.Tap("Usar foto");
    EXPECT_TRUE(first.tex->isNull());
    EXPECT_FALSE(second.tex->isNull());
}

// Takes the camera path: permission is asked for, the camera is active while its screen shows, and
// it is off again once the cropper is open.
TEST_F(Photos, TheCameraScreenTakesAPictureForTheCropper)
{
    Driver app(options());
    PhotoItem slot;
    ASSERT_TRUE(app.AdvanceUntil([] { return picker() != nullptr; }));
    // Set before the capture, because this is the picture the test camera delivers.
    TestDevice::camera()->picture = Landscape();
    picker()->TakePhotoCam(&slot);
    app.Advance(0.2s);
    EXPECT_TRUE(TestDevice::permissions()->asked.contains(DevicePermission::Camera));
    EXPECT_TRUE(*TestDevice::camera()->active);
    ASSERT_TRUE(app.WaitFor("Capturar", 1s));
    app.Snap("camera", "core");

    app.Tap("Capturar");
    ASSERT_TRUE(app.AdvanceUntil([] { return *cropper()->isOpen; }, 1s));
    EXPECT_FALSE(*TestDevice::camera()->active);
    app.Tap("Usar foto");
    EXPECT_EQ(slot.tex->size(), QSize(512, 512));
}

// The live picture keeps clear of the buttons, so that what lies at its edges (a time stamp at its foot) shows.
TEST_F(Photos, TheLivePictureLiesBetweenTheButtonsAtEitherWindowSize)
{
    for (const QSize window : {QSize(1080, 1920), QSize(540, 960)}) {
        SCOPED_TRACE(window.width());
        Driver::Options sized = options();
        sized.window = window;
        Driver app(sized);
        PhotoItem slot;
        ASSERT_TRUE(app.AdvanceUntil([] { return picker() != nullptr; }));
        TestDevice::camera()->picture = Landscape();
        picker()->TakePhotoCam(&slot);
        ASSERT_TRUE(app.WaitFor("Capturar", 1s));
        app.Advance(0.1s);
        app.Snap(QStringLiteral("camera-%1").arg(window.width()), "core");
        // The screen object is held by the picker; the live view is looked up by name inside it
        // once "Capturar" shows that the screen is built.
        auto* live = (*picker()->internalCamera)->findChild<QQuickItem*>("vistaCamara");
        ASSERT_TRUE(live && live->isVisible());
        // Maps an item's own rectangle to scene coordinates, so that items from different parts of
        // the tree can be compared.
        const auto onScreen = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        const QRectF picture = onScreen(live);
        // The view takes the full width and more than half the height: over 960 of 1920, or over
        // 480 of 960.
        EXPECT_GT(picture.height(), window.height() / 2.0);
        EXPECT_EQ(picture.width(), window.width());
        for (const char* button : {"Capturar", "Cerrar"}) {
            QQuickItem* item = app.Find(button);
            ASSERT_TRUE(item) << button;
            EXPECT_FALSE(picture.intersects(onScreen(item))) << button;
        }
        app.Tap("Cerrar");
        app.Advance(0.2s);
    }
}

TEST_F(Photos, TheCameraAndTheCropperAreMadeAsTheyOpenAndLetGoAsTheyClose)
{
    Driver app(options());
    PhotoItem slot;
    ASSERT_TRUE(app.AdvanceUntil([] { return picker() && cropper(); }));
    auto* camera = qobject_cast<CameraTest*>(*picker()->internalCamera);
    ASSERT_TRUE(camera);
    // Counts descendants at every depth, as findChildren searches recursively by default.
    const auto items = [](QObject* screen) { return screen->findChildren<QQuickItem*>().size(); };
    // Taken before either screen has opened; each screen must return to its idle count after
    // closing.
    const qsizetype cameraIdle = items(camera);
    const qsizetype cropperIdle = items(cropper());
    EXPECT_TRUE(cropper()->findChildren<CropView*>().isEmpty());

    TestDevice::camera()->picture = Landscape();
    picker()->TakePhotoCam(&slot);
    ASSERT_TRUE(app.WaitFor("Capturar", 1s));
    EXPECT_GT(items(camera), cameraIdle + 10);
    app.Tap("Capturar");
    ASSERT_TRUE(app.AdvanceUntil([] { return *cropper()->isOpen; }, 1s));
    app.Advance(0.1s);
    // The camera screen's items are already gone while the cropper is still open, so the two sets
    // are not held together.
    EXPECT_EQ(items(camera), cameraIdle);
    ASSERT_EQ(cropper()->findChildren<CropView*>().size(), 1);
    // viewSize has to agree with the one CropView that now exists.
    EXPECT_EQ(*cropper()->viewSize, cropper()->findChild<CropView*>()->size());

    app.Tap("Usar foto");
    app.Advance(0.1s);
    EXPECT_EQ(items(cropper()), cropperIdle);
    EXPECT_EQ(slot.tex->size(), QSize(512, 512));
}

TEST_F(Photos, WithoutACameraTheScreenOpensEmptyAndCaptureDoesNothing)
{
    Driver app(options());
    PhotoItem slot;
    ASSERT_TRUE(app.AdvanceUntil([] { return picker() != nullptr; }));
    TestDevice::camera()->cameras = 0;
    picker()->TakePhotoCam(&slot);
    ASSERT_TRUE(app.WaitFor("No se encontró ninguna cámara", 1s));
    app.Snap("camera-none", "core");

    auto* camera = qobject_cast<CameraTest*>(*picker()->internalCamera);
    ASSERT_TRUE(camera);
    // Called directly and not through a button: with no camera, a capture must hand nothing to the
    // cropper.
    camera->SaveImage();
    app.Advance(0.5s);
    EXPECT_FALSE(*cropper()->isOpen);
    EXPECT_TRUE(app.Shows("No se encontró ninguna cámara"));

    app.Tap("Cerrar");
    app.Advance(0.2s);
    EXPECT_FALSE(app.Shows("No se encontró ninguna cámara"));
    EXPECT_TRUE(slot.tex->isNull());
}

// The scene gives the values on named objects. After loading, one ratio reads 1, the other stops
// at 1000, and the picker's res reads 512.
TEST_F(Photos, SceneValuesOutOfRangeAreBroughtBack)
{
    Driver app(options("qrc:/tests/Recortes.qml"));
    QQuickItem* home = nullptr;
    // The predicate stores the root as well as testing it, so home is set once the wait succeeds.
    ASSERT_TRUE(app.AdvanceUntil([&] { return (home = Scenes::Instance()->Root("Login")) != nullptr; }));
    app.Advance(0.1s);
    EXPECT_EQ(*home->findChild<CustomCropper*>("sinProporcion")->ratio, 1);
    EXPECT_EQ(*home->findChild<CustomCropper*>("muyAncho")->ratio, 1000);
    EXPECT_EQ(*home->findChild<PhotoManager*>("sinAncho")->res, 512);
}

// The camera follows the item's visibility: hiding turns it off and showing turns it on again,
// with no picker involved.
TEST_F(Photos, TheLiveCameraRunsWhileItIsShown)
{
    Driver app(options("qrc:/tests/Recortes.qml"));
    InternalCamera* live = nullptr;
    ASSERT_TRUE(app.AdvanceUntil([&] {
        QQuickItem* home = Scenes::Instance()->Root("Login");
        live = home ? home->findChild<InternalCamera*>("enVivo") : nullptr;
        // Finding the item is not enough; webCamTexture must be set before the camera's state is
        // checked.
        return live && *live->webCamTexture;
    }));
    EXPECT_TRUE(*TestDevice::camera()->active);
    live->setVisible(false);
    EXPECT_FALSE(*TestDevice::camera()->active);
    live->setVisible(true);
    EXPECT_TRUE(*TestDevice::camera()->active);
}

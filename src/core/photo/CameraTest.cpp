#include "core/photo/CameraTest.h"

#include "device/Device.h"
#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcCamera, "photo.camera")

CameraTest::CameraTest(QQuickItem* parent)
    : Component(parent)
{
}

CameraTest::~CameraTest() = default;

void CameraTest::OnStarted()
{
    Show(false);
}

void CameraTest::Show(bool on)
{
    panel.EnableCanvas(on);
    panel.EnableCanvasProperties(on);
    panel.isActive = on;
}

void CameraTest::Abrir()
{
    Show(true);
    // Asked for and not awaited: a refusal shows as a camera that finds nothing. A still picture needs no
    // microphone, so that permission is not asked for.
    Device::permissions()->request(DevicePermission::Camera);
    PhotoCamera* camera = Device::camera();
    connect(camera, &PhotoCamera::captured, this, &CameraTest::Captured, Qt::UniqueConnection);
    capturing = false;
    camera->open();
    const int count = *camera->cameraCount;
    if (count <= 0) {
        qCDebug(lcCamera) << "No se detectaron camaras";
        camAvailible = false;
        return;
    }
    qCDebug(lcCamera).noquote() << QStringLiteral("Se detectaron %1 camaras").arg(count);
    camAvailible = true;
}

void CameraTest::SaveImage()
{
    // Without a camera there is nothing to take: the button does nothing and the user closes the screen.
    if (!*camAvailible || !*Device::camera()->active || *capturing)
        return;
    capturing = true;
    Device::camera()->capture();
}

void CameraTest::Captured(const QImage& picture)
{
    if (!*capturing || !*panel.isActive)
        return;
    capturing = false;
    if (!picture.isNull())
        Q_EMIT onEnd(picture);
    ExitCamara();
}

void CameraTest::ExitCamara()
{
    Device::camera()->close();
    camAvailible = false;
    capturing = false;
    Show(false);
}

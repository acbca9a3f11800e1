/*
 * Remembers the slot that asked for a photo, starts the camera or gallery, and sends the picture
 * that comes back through AbrirCropper to the cropper. The answer arrives by signal, so cropItem
 * and m_picking carry the request from one call to the other. The connections are made on
 * activation and removed on deactivation.
 */
#include "core/photo/PhotoManager.h"

#include "device/Device.h"
#include "engine/Log.h"

#include <QMetaEnum>

VELUNDA_LOG_CATEGORY(lcPhoto, "photo")

QPointer<PhotoManager> PhotoManager::instance;

PhotoManager::PhotoManager(QQuickItem* parent)
    : Component(parent)
{
}

PhotoManager::~PhotoManager() = default;

void PhotoManager::OnCreated()
{
    instance = this;
}

void PhotoManager::OnStarted()
{
    if (*res <= 0)
        res = 512;
}

void PhotoManager::OnActivated()
{
    ListenToCamera(true);
    GalleryPicker* gallery = Device::gallery();
    m_gallery = {connect(gallery, &GalleryPicker::picked, this, [this](const QImage& picture) { Picked(picture); }),
                 connect(gallery, &GalleryPicker::failed, this, &PhotoManager::Unreadable),
                 connect(gallery, &GalleryPicker::cancelled, this, [this] { m_picking = false; })};
}

void PhotoManager::OnDeactivated()
{
    ListenToCamera(false);
    for (const auto& connection : std::as_const(m_gallery))
        disconnect(connection);
    m_gallery.clear();
}

void PhotoManager::ListenToCamera(bool on)
{
    // Dropping the earlier connection first keeps repeated calls from delivering one picture
    // twice.
    disconnect(m_camera);
    if (on && *internalCamera)
        m_camera = connect(*internalCamera, &CameraTest::onEnd, this, &PhotoManager::AbrirCropper);
}

void PhotoManager::TakeCropper()
{
    // Looked up on use, so a cropper created after this object is still found.
    if (!*cropper)
        cropper = CustomCropper::instance.data();
}

void PhotoManager::TakePhotoCam(PhotoItem* p)
{
    TakeCropper();
    cropItem = p;
    if (!*internalCamera) {
        qCWarning(lcPhoto) << "There is no camera screen";
        return;
    }
    // Covers a camera screen that was assigned only after activation.
    if (!m_camera)
        ListenToCamera(true);
    Device::permissions()->request(DevicePermission::Camera);
    internalCamera->Abrir();
}

void PhotoManager::TakePhotoGallery(PhotoItem* p)
{
    TakeCropper();
    cropItem = p;
    Permissions* permissions = Device::permissions();
    // The handler must disconnect itself, but its connection exists only once connect returns; the
    // shared pointer lets it reach the value stored later.
    auto answer = std::make_shared<QMetaObject::Connection>();
    *answer =
        connect(permissions, &Permissions::answered, this,
                [answer](DevicePermission::Kind kind, DevicePermission::Answer result) {
                    if (kind != DevicePermission::Gallery)
                        return;
                    disconnect(*answer);
                    qCDebug(lcPhoto).noquote() << "Permission result: "
                            + QString::fromLatin1(QMetaEnum::fromType<DevicePermission::Answer>().valueToKey(result));
                });
    // The answer is only logged; picking goes ahead without waiting for it.
    permissions->request(DevicePermission::Gallery);
    // Set before pick, because Picked and Unreadable ignore results while it is false.
    m_picking = true;
    Device::gallery()->mimeType = galleryType;
    Device::gallery()->pick(galleryTitle);
}

void PhotoManager::Picked(const QImage& picture)
{
    if (!m_picking)
        return;
    m_picking = false;
    AbrirCropper(picture);
}

void PhotoManager::Unreadable(const QString& source)
{
    if (!m_picking)
        return;
    m_picking = false;
    qCDebug(lcPhoto).noquote() << "Couldn't load texture from " + source;
}

void PhotoManager::AbrirCropper(const QImage& t)
{
    TakeCropper();
    if (!*cropper) {
        qCWarning(lcPhoto) << "There is no cropper";
        return;
    }
    // cropItem is read only now, so a later request redirects a picture still on its way.
    cropper->Crop(t, cropItem, *res);
}

bool PhotoManager::CloseOnBack()
{
    // The cropper is asked for first, since it can open while the camera or gallery that supplied
    // the picture is still active.
    if (CustomCropper* open = CustomCropper::instance.data(); open && *open->isOpen) {
        open->Cancel();
        return true;
    }
    if (CameraTest* camera = instance ? *instance->internalCamera : nullptr; camera && *camera->panel.isActive) {
        camera->ExitCamara();
        return true;
    }
    if (Device::gallery() && *Device::gallery()->picking) {
        Device::gallery()->cancel();
        return true;
    }
    return false;
}

#pragma once

#include "core/photo/CameraTest.h"
#include "core/photo/CustomCropper.h"
#include "core/photo/PhotoItem.h"
#include "engine/Component.h"

#include <QMetaObject>
#include <QPointer>

/// The shared photo picker: a picture from the app's camera or the device's gallery goes through the cropper
/// into the photo slot that asked for it.
///
///     PhotoManager::instance->TakePhotoGallery(&userPic);   // userPic.OnSetTexture follows
class PhotoManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    INPUT(CustomCropper*, cropper, nullptr)
    /// Width in pixels of the cropped picture; 512 when the scene gives 0 or less.
    INPUT(int, res, 512)
    INPUT(CameraTest*, internalCamera, nullptr)

public:
    explicit PhotoManager(QQuickItem* parent = nullptr);
    ~PhotoManager() override;

    static QPointer<PhotoManager> instance;

    /// The slot of the capture under way: the last one asked for.
    QPointer<PhotoItem> cropItem;

    /// Opens the app's camera for `p`; the picture arrives later through `p`.
    Q_INVOKABLE void TakePhotoCam(PhotoItem* p);
    /// Opens the device's gallery for `p`; the picture arrives later through `p`.
    Q_INVOKABLE void TakePhotoGallery(PhotoItem* p);
    /// Hands a picture to the cropper for the slot under way.
    Q_INVOKABLE void AbrirCropper(const QImage& t);
    /// What the back key closes first while a photo is being chosen: the cropper, else the app's camera, else the
    /// device's gallery. True when one of them was open.
    static bool CloseOnBack();

    static inline const QString galleryTitle = QStringLiteral("Elige una foto");
    static inline const QString galleryType = QStringLiteral("image/jpg");

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void TakeCropper();
    void ListenToCamera(bool on);
    void Picked(const QImage& picture);
    void Unreadable(const QString& source);

    QMetaObject::Connection m_camera;
    QList<QMetaObject::Connection> m_gallery;
    bool m_picking = false;
};

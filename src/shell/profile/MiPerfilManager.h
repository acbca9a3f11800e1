#pragma once

#include "core/photo/PhotoItem.h"
#include "core/photo/PhotoManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "shell/profile/ProfileInputObject.h"

#include <QImage>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <functional>

/// "Mi Perfil": the signed-in user's picture, name, job title, phone and e-mail, and an edit mode in which the
/// phone, the e-mail, the password and the picture change; each change goes to the services one after another.
class MiPerfilManager : public ProfileManager {
    Q_OBJECT
    QML_ELEMENT
    OWNED(ProfileInputObject, cargoInput, false)
    OWNED(ProfileInputObject, fonoInput, false)
    OWNED(ProfileInputObject, mailInput, false)
    OWNED(ProfileInputObject, passInput, true)
    OWNED(ProfileInputObject, repePassInput, true)
    /// The name line.
    STATE(QString, userText)
    /// The first given name's and first surname's initials, shown while there is no picture.
    STATE(QString, userInitials)
    /// The profile picture slot; the shared photo picker fills it, and a picture from it is new.
    OWNED(PhotoItem, userPic)
    /// The shared photo picker; taken from its instance on first use when the scene sets none.
    INPUT(PhotoManager*, photoManager, nullptr)
    STATE(bool, isEdit, false)
    STATE(QString, editButtonText, QStringLiteral("Editar"))
    /// The photo panel: open, moving, and its container's position and opacity.
    STATE(bool, isPhotoEdit, false)
    STATE(bool, isPhotoEditAnimating, false)
    STATE(double, photoPanelY, -482.4)
    STATE(double, photoPanelAlpha, 0)
    STATE(bool, photoPanelShown, false)

public:
    explicit MiPerfilManager(QQuickItem* parent = nullptr);
    ~MiPerfilManager() override;

    /// A picture has come through the photo picker: it is uploaded at each save.
    bool uploadPicture = false;

    Q_INVOKABLE void SetEditMode();
    Q_INVOKABLE void EnablePhotoEdit(bool on);
    /// 0 the camera, 1 the gallery; the photo panel closes in every case.
    Q_INVOKABLE void SetPhotoMode(int mode);
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    using Yield = std::function<void(QVariant)>;
    void LoadData();
    Routine ShowProfile();
    void SetEdit();
    void SetSendingData();
    Routine SendingRoutine();
    /// Sends the phone (2) or e-mail (3) row's pending value, if any; sets `stopped` when it is refused.
    Routine SaveContact(ProfileInputObject* row, int tipo, bool* stopped);
    Routine SendField(int tipo, QString dato, Yield yield);
    Routine SendPass(int id, QString password, int estado, Yield yield);
    Routine SendProfilePic(QString pic, QImage picture, Yield yield);
    void Stop();
    PhotoManager* Picker();
    /// Closes what the photo picker has open (cropper, camera, gallery); false when nothing was.

    QMetaObject::Connection m_profileCheck;
    QList<QMetaObject::Connection> m_device;
};

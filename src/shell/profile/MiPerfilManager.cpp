/*
 * Shows the signed-in user's profile and lets the user change phone, mail, password and photo.
 * LoadData fills the rows from the profile store; the edit button first opens the fields and then
 * sends them through SendingRoutine, one request after another. Each request reports "true" or
 * "false" as text through its yield, and the first "false" ends the sequence. `isEdit` decides
 * what the edit and back buttons do, `uploadPicture` whether a photo is sent, and
 * `isPhotoEditAnimating` guards the photo panel while it moves.
 */
#include "shell/profile/MiPerfilManager.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/GenericLoading.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"

VELUNDA_LOG_CATEGORY(lcMiPerfil, "profile.section")

namespace {

constexpr double PhotoPanelHidden = -482.4;
constexpr double PhotoPanelShown = 128;

// Without a warning panel in the scene the message is dropped, so callers need no check of their
// own.
void Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

} // namespace

MiPerfilManager::MiPerfilManager(QQuickItem* parent)
    : ProfileManager(parent)
{
}

MiPerfilManager::~MiPerfilManager() = default;

void MiPerfilManager::OnCreated()
{
    ProfileManager::instance = this;
}

void MiPerfilManager::OnActivated()
{
    SectionBase::OnActivated();
    // Old connections are dropped before new ones are made, so a second activation without a
    // deactivation between does not run LoadData twice for one signal.
    disconnect(m_profileCheck);
    m_profileCheck = connect(this, &SectionBase::OnCheckProfileExistence, this, [this] { LoadData(); });
    for (const auto& connection : std::as_const(m_device))
        disconnect(connection);
    m_device.clear();
    // A texture set on the photo item marks the picture as changed; SendingRoutine sends it only
    // when this flag is up.
    m_device.append(connect(&userPic, &PhotoItem::OnSetTexture, this, [this] { uploadPicture = true; }));
}

void MiPerfilManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileCheck);
    for (const auto& connection : std::as_const(m_device))
        disconnect(connection);
    m_device.clear();
}

void MiPerfilManager::OnStarted()
{
    SectionBase::OnStarted();
    photoPanelShown = false;
    photoPanelAlpha = 0;
    isPhotoEdit = false;
    editButtonText = u"Editar"_qs;
    CheckIfProfilesExists();
}

void MiPerfilManager::LoadData()
{
    // With no stored picture the old texture is cleared as well, so that an earlier photo does not
    // stay on show.
    const QImage stored = ProfileManager::GetUserPic();
    if (stored.isNull())
        userPic.tex = QImage(), userPic.rawEnabled = false;
    else
        userPic.SetData(stored, false);
    userText = ProfileManager::GetFullName();
    userInitials = ProfileManager::GetNombres(0).left(1) + ProfileManager::GetApellidos(0).left(1);
    cargoInput.SetText(ProfileManager::GetCargo());
    fonoInput.SetText(ProfileManager::GetPhone());
    mailInput.SetText(ProfileManager::GetMail());
    ShowProfile();
}

// The rows settle their layout one after another before the main rectangle is placed, since their
// texts have just changed.
Routine MiPerfilManager::ShowProfile()
{
    co_await cargoInput.ResetLayout();
    co_await fonoInput.ResetLayout();
    co_await mailInput.ResetLayout();
    MoveMainRectAtStart();
}

void MiPerfilManager::SetEditMode()
{
    if (!*isEdit)
        SetEdit();
    else
        SetSendingData();
}

// Flips the mode, so the same call opens the fields, closes them after a successful save and
// leaves editing from the back button. Whoever calls it must know which mode is on.
void MiPerfilManager::SetEdit()
{
    isEdit = !*isEdit;
    fonoInput.SetEditMode(*isEdit);
    mailInput.SetEditMode(*isEdit);
    passInput.SetEditMode(*isEdit);
    repePassInput.SetEditMode(*isEdit);
    editButtonText = *isEdit ? u"Guardar"_qs : u"Editar"_qs;
}

void MiPerfilManager::SetSendingData()
{
    if (!loading)
        loading = GenericLoading::instance;
    const QString pass = passInput.GetTextData();
    const QString repeated = repePassInput.GetTextData();
    // Two empty fields pass as well: the password is then left as it is, because SendingRoutine
    // sends only a non-empty one.
    if ((pass.isEmpty() && repeated.isEmpty()) || pass == repeated) {
        editButtonText = u"Editar"_qs;
        if (loading)
            loading->EnableLoading(true);
        SendingRoutine();
    } else {
        Warn(u"Las contraseñas no coinciden. Debe ingresar la misma en ambos campos"_qs);
    }
}

// Sends one row, with `tipo` 2 for the phone and 3 for the mail. An empty row means no change and
// is skipped without raising `stopped`, which points to a local of the caller; the caller must
// therefore wait for this routine.
Routine MiPerfilManager::SaveContact(ProfileInputObject* row, int tipo, bool* stopped)
{
    const QString value = row->GetTextData();
    if (value.isEmpty())
        co_return;
    // CustomCoroutine runs the request and keeps the value it yields, which is how the outcome
    // gets back here.
    CustomCoroutine step(this, [this, tipo, value](QObject*, Yield yield) { return SendField(tipo, value, yield); });
    co_await step.coroutine;
    if (step.Result().toString() == u"false") {
        *stopped = true;
        co_return;
    }
    row->dataText = value;
    // Clearing the typed text also keeps the value from being sent again: if the phone is saved
    // and the mail then fails, the next try sends the mail alone.
    row->ClearTextData();
    // The store keeps the new value, so that the next visit and the forms of other sections show it.
    ProfileManager::Edit([tipo, value](ProfileData& data) { (tipo == 2 ? data.fono : data.mail) = value; });
}

Routine MiPerfilManager::SendingRoutine()
{
    bool stopped = false;
    // The requests are separate, so there is no rollback: what was accepted before a failure stays
    // changed on the server.
    co_await SaveContact(&fonoInput, 2, &stopped);
    if (!stopped)
        co_await SaveContact(&mailInput, 3, &stopped);
    if (stopped) {
        Stop();
        co_return;
    }
    if (const QString password = passInput.GetTextData(); !password.isEmpty()) {
        const int id = ProfileManager::GetID();
        CustomCoroutine step(this,
                             [this, id, password](QObject*, Yield yield) { return SendPass(id, password, 1, yield); });
        co_await step.coroutine;
        if (step.Result().toString() == u"false") {
            Stop();
            co_return;
        }
        // The fields are emptied only after the server has accepted the password; after a failure
        // they keep it for another try.
        passInput.ClearField();
        repePassInput.ClearField();
        passInput.ClearTextData();
        repePassInput.ClearTextData();
    }
    if (uploadPicture) {
        // A copy is taken so that the picture put in the store on success is the one that was
        // encoded and sent, even if the item changes during the request.
        const QImage picture = *userPic.tex;
        const QString pic = DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(picture, 100));
        CustomCoroutine step(
            this, [this, pic, picture](QObject*, Yield yield) { return SendProfilePic(pic, picture, yield); });
        co_await step.coroutine;
        if (step.Result().toString() == u"false") {
            Stop();
            co_return;
        }
    }
    co_await fonoInput.ResetLayout();
    co_await mailInput.ResetLayout();
    // Edit mode ends only after the last request has been accepted. The failing paths go through
    // Stop, which leaves the mode on so that the user can try again.
    SetEdit();
    if (loading)
        loading->EnableLoading(false);
    Warn(u"Los datos fueron cambiados con éxito"_qs);
}

void MiPerfilManager::Stop()
{
    if (loading)
        loading->EnableLoading(false);
    Warn(u"Ha ocurrido un problema. Inténtelo nuevamente"_qs);
}

Routine MiPerfilManager::SendField(int tipo, QString dato, Yield yield)
{
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    form.add(u"tipo"_qs, tipo);
    form.add(u"dato"_qs, dato);
    const Reply reply = co_await Http::Post(PhpManager::GetProfileWebService(), form.encoded());
    Log::Reply(lcMiPerfil, u"SendField: ", reply.body);
    // A reply counts as accepted only when the request succeeded and its text contains "true"; an
    // error message sent with a good status is still a failure.
    const bool accepted = reply.ok() && reply.text().contains(u"true");
    if (accepted && Device::analytics())
        Device::analytics()->send(u"Mi Perfil - Datos editados"_qs);
    yield(accepted ? u"true"_qs : u"false"_qs);
}

Routine MiPerfilManager::SendPass(int id, QString password, int estado, Yield yield)
{
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"id_usuario"_qs, id);
    form.add(u"estado"_qs, estado);
    form.add(u"password"_qs, DataConverters::EncodeBase64(password, 3));
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(2), form.encoded());
    Log::Reply(lcMiPerfil, u"SendPass: ", reply.body);
    yield(reply.ok() && reply.text().contains(u"true") ? u"true"_qs : u"false"_qs);
}

// `pic` is the JPEG in Base64 for the server, while `picture` is the same image kept for the app's
// own use once it is accepted.
Routine MiPerfilManager::SendProfilePic(QString pic, QImage picture, Yield yield)
{
    Form form;
    form.add(u"id"_qs, ProfileManager::GetID());
    form.add(u"foto"_qs, pic);
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(4), form.encoded());
    Log::Reply(lcMiPerfil, u"SendProfilePic: ", reply.body);
    const bool accepted = reply.ok() && !reply.body.isEmpty() && reply.text().contains(u"true");
    // Only an accepted picture replaces the one in the store and on the home screen.
    if (accepted) {
        ProfileManager::SetUserPic(picture);
        // The home screen's method is looked up by its signature at run time, so a home object
        // that does not offer it is passed over instead of causing a failed call.
        if (MainManager* home = MainManager::instance;
            home && home->metaObject()->indexOfMethod("SetUserPic(QImage)") >= 0)
            QMetaObject::invokeMethod(home, "SetUserPic", Q_ARG(QImage, picture));
    }
    yield(accepted ? u"true"_qs : u"false"_qs);
}

// Slides and fades the photo panel in or out over a quarter of a second. A call made while it
// moves is ignored, not queued, so a caller that must close it has to wait for the movement to
// end.
void MiPerfilManager::EnablePhotoEdit(bool on)
{
    if (*isPhotoEditAnimating)
        return;
    isPhotoEditAnimating = true;
    isPhotoEdit = on;
    if (on) {
        photoPanelY = PhotoPanelHidden;
        photoPanelShown = true;
        photoPanelAlpha = 0;
        const double from = *photoPanelY;
        Tween::Run(
            this, 0, 1, 0.25s, Curve::OutSine,
            [this, from](double t) {
                photoPanelAlpha = t;
                // The panel travels 610.4 from hidden to shown: at t = 0.5 it stands at -482.4 +
                // 305.2 = -177.2.
                photoPanelY = from + (PhotoPanelShown - from) * t;
            },
            [this] { isPhotoEditAnimating = false; });
    } else {
        // Closing starts from the present position and opacity, so the panel does not jump if they
        // are not at their full values.
        const double from = *photoPanelY;
        const double fromAlpha = *photoPanelAlpha;
        Tween::Run(
            this, 0, 1, 0.25s, Curve::OutSine,
            [this, from, fromAlpha](double t) {
                photoPanelAlpha = fromAlpha * (1 - t);
                photoPanelY = from + (PhotoPanelHidden - from) * t;
            },
            [this] {
                // The panel is taken off the scene only when the fade has ended; doing it earlier
                // would cut the movement short.
                photoPanelShown = false;
                isPhotoEditAnimating = false;
            });
    }
}

// Looks up the shared picker on first use and remembers it. The result is null while no picker
// exists, so callers must check it.
PhotoManager* MiPerfilManager::Picker()
{
    if (!*photoManager)
        photoManager = PhotoManager::instance.data();
    return *photoManager;
}

// Mode 0 takes a photo with the camera and mode 1 picks one from the gallery; another value only
// closes the panel. The 0.26 s delay outlasts the 0.25 s movement, since EnablePhotoEdit would
// ignore a close asked for before its end.
void MiPerfilManager::SetPhotoMode(int mode)
{
    PhotoManager* picker = Picker();
    if (!picker && (mode == 0 || mode == 1))
        qCWarning(lcMiPerfil) << "there is no photo picker";
    else if (mode == 0)
        picker->TakePhotoCam(&userPic);
    else if (mode == 1)
        picker->TakePhotoGallery(&userPic);
    // The panel closes once the one that is opening has settled.
    if (*isPhotoEditAnimating)
        Clock::After(0.26s, this, [this] { EnablePhotoEdit(false); });
    else
        EnablePhotoEdit(false);
}

// Each press undoes one layer: the picker's views, then the photo panel, then edit mode, and
// outside edit mode the section itself. Presses during the section's start are ignored.
void MiPerfilManager::BackButton()
{
    if (*isStarting)
        return;
    // What the photo picker has open comes first: the cropper, then the camera, then the gallery.
    if (PhotoManager::CloseOnBack())
        return;
    if (!*isEdit) {
        ExitSection(true, true);
        return;
    }
    if (*isPhotoEdit) {
        EnablePhotoEdit(false);
        return;
    }
    // Leaves edit mode without sending anything, unlike the edit button, which saves at this
    // point.
    SetEdit();
}

void MiPerfilManager::Kill()
{
    SceneLoader::CloseScene(u"Profile"_qs);
}

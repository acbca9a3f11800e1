#include "shell/login/LoginManager.h"

#include "engine/Scenes.h"
#include "shell/login/LoginCommon.h"
#include "shell/login/SavedLogin.h"

#include <chrono>

QPointer<LoginManager> LoginManager::instance;
bool LoginManager::skipLoad = false;

namespace {

double InSeconds(std::chrono::duration<double> span)
{
    return span.count();
}

} // namespace

LoginManager::LoginManager(QQuickItem* parent)
    : Component(parent)
{
    // What is typed shows in the read-out while its field is being edited.
    connect(this, &LoginManager::rutTextChanged, this, [this] { m_readout.Show(Typed::Rut, *rutText); });
    connect(this, &LoginManager::passTextChanged, this, [this] { m_readout.Show(Typed::Pass, *passText); });
    connect(this, &LoginManager::recoMailTextChanged, this, [this] { m_readout.Show(Typed::RecoMail, *recoMailText); });
    connect(this, &LoginManager::newPassTextChanged, this, [this] { m_readout.Show(Typed::NewPass, *newPassText); });
    connect(this, &LoginManager::repeatNewPassTextChanged, this,
            [this] { m_readout.Show(Typed::RepeatNewPass, *repeatNewPassText); });
}

LoginManager::~LoginManager()
{
    if (instance == this)
        instance = nullptr;
}

void LoginManager::OnCreated()
{
    instance = this;
    updateLoadingPanel.SetCanvas();
    newPassPanel.SetCanvas();
}

void LoginManager::OnStarted()
{
    loginLoading.EnableLoading(false, false);
    splashLoginLoading.EnableLoading(false, false);
    recoAlpha = 0;
    recoInteractable = false;
    exitRecoAlpha = 0;
    exitRecoInteractable = false;
    m_passChange.Park();
    versionLabel = u"v"_qs + *appVersion;
    blackAlpha = 1;
    splashX = 0;
    m_version.Start(*appVersion);
}

void LoginManager::OnActivated()
{
    if (!panelWarning)
        panelWarning = GenericPanelWarning::instance.data();
    if (panelWarning && !m_warningClosing)
        m_warningClosing = connect(panelWarning, &PanelWarning::OnDisableWarning, this, [this] { ForceBackToLogin(); });
}

void LoginManager::OnDeactivated()
{
    disconnect(m_warningClosing);
    m_warningClosing = {};
}

void LoginManager::Warn(const QString& text)
{
    if (!panelWarning)
        panelWarning = GenericPanelWarning::instance.data();
    if (panelWarning)
        panelWarning->SetWarning(text, true, false, false);
}

// ---- Version check ------------------------------------------------------------------------------------------

void LoginManager::VersionChecked()
{
    if (skipLoad) {
        DisableSplash();
    } else {
        LoadGame();
        skipLoad = true;
    }
}

// ---- Saved sign-in and splash -------------------------------------------------------------------------------

Routine LoginManager::LoadGame()
{
    auto saved = std::make_shared<std::optional<SavedLogin::Save>>();
    if (SavedLogin::Exists())
        co_await SavedLogin::Read(this, saved);
    if (*saved) {
        rut = (*saved)->rut;
        rutText = (*saved)->rut;
        pass = (*saved)->pass;
        passText = (*saved)->pass;
        SetRut();
        if (!rutText->isEmpty()) {
            recordarIni = true;
            recordar = true;
        }
        qCDebug(lcLogin) << "Datos Cargados";
        FadeSplash(false);
    } else {
        qCDebug(lcLogin) << "No hay datos";
        recordarIni = false;
        recordar = false;
        FadeSplash(true);
    }
}

Routine LoginManager::FadeSplash(bool canDisableSplash)
{
    co_await Wait(0.5s);
    double t = 0;
    double u = 0;
    while (t < 0.5) {
        u = std::min(2 * t, 1.0);
        blackAlpha = 1 - (3 * u * u - 2 * u * u * u);
        co_await NextFrame();
        t += InSeconds(Clock::FrameTime);
    }
    blackAlpha = 0;
    if (*hasNewVersion) {
        co_await Wait(2s);
        if (panelUpdate)
            panelUpdate->SetWarning(u"Hay una nueva\nactualización disponible.\n¡Actualiza ahora!"_qs, false, true,
                                    true);
        DisableSplash();
    } else if (canDisableSplash) {
        co_await Wait(2s);
        DisableSplash();
    } else {
        loadSplash = true;
        co_await Wait(3s);
        Login();
    }
}

void LoginManager::DisableSplash()
{
    splashAlpha = 0;
    splashInteractable = false;
    splashX = baseOffsetX;
    blackAlpha = 0;
}

void LoginManager::RecordarContrasena()
{
    if (!recordarIni) {
        Warn(u"Los datos serán guardados una vez que inicies sesión"_qs);
        recordarIni = true;
    }
}

void LoginManager::SetRecordar(bool on)
{
    recordar = on;
    RecordarContrasena();
}

void LoginManager::OpenLoading(bool tog, int mode, bool forceDissapear)
{
    if (mode == 0) {
        if (tog) {
            loginLoading.RotateCircle();
            if (*loadSplash)
                splashLoginLoading.RotateCircle();
        }
        loginLoading.EnableLoading(tog, true);
        if (*loadSplash)
            splashLoginLoading.EnableLoading(tog, true);
        loginInteractable = !tog;
        loginAlpha = tog ? 0 : 1;
    } else if (mode == 1) {
        loginLoading.EnableLoading(tog, false);
        if (*loadSplash)
            splashLoginLoading.EnableLoading(tog, false);
        if (forceDissapear && !tog)
            return;
        recoInteractable = !tog;
        recoAlpha = tog ? 0 : 1;
    } else {
        qCDebug(lcLogin) << "Wrong Mode ERROR";
    }
}

Routine LoginManager::SaveLogin(bool guardar)
{
    loginLoading.Success();
    if (*loadSplash)
        splashLoginLoading.Success();
    // Locals stay at the top of a routine: GCC 12 mishandles those of inner blocks across a wait.
    auto written = std::make_shared<bool>(false);
    const SavedLogin::Save save{rut, pass};
    if (guardar)
        co_await SavedLogin::Write(this, save, written);
    else
        SavedLogin::Delete();
    if (*written)
        qCDebug(lcLogin) << "Datos Guardados";
    else if (guardar)
        // The hint promised to keep the sign-in; where the device could not, the user hears it once, here.
        Warn(
            u"No se pudieron guardar tus datos en este dispositivo.\nLa próxima vez tendrás que iniciar sesión de nuevo"_qs);
    LoadingScene();
}

Routine LoginManager::LoadingScene()
{
    Scenes* scenes = Scenes::Instance();
    if (!scenes)
        co_return;
    QPointer<SceneLoad> load = scenes->Load(u"Main"_qs, true);
    while (load && !load->IsDone()) {
        if (load->Progress() >= 0.9)
            load->AllowActivation();
        co_await NextFrame();
    }
}

void LoginManager::CloseLoginFromMain()
{
    if (!instance)
        return;
    // The home has laid itself out over the whole window, which it has covered from its first frame: nothing of the
    // login shows until it is unloaded. Hidden now, its drawings (the valley's painted picture) go at once, while
    // the home is still being built, rather than with the scene.
    instance->setVisible(false);
    instance->DelayCloseLogin();
}

void LoginManager::CloseLogin()
{
    DelayCloseLogin();
}

Routine LoginManager::DelayCloseLogin()
{
    co_await Wait(1s);
    co_await Tween::Move(this, 0, yOffset, 0.5s, Curve::OutSine, [this](double y) { mainY = y; });
    KillLogin();
}

void LoginManager::KillLogin()
{
    qCDebug(lcLogin) << "Login Dying";
    if (Scenes* scenes = Scenes::Instance())
        scenes->Unload(u"Login"_qs);
    qCDebug(lcLogin) << "Login Dead";
}

// ---- Fields -------------------------------------------------------------------------------------------------

void LoginManager::OpenViewer(Typed field, const QString& title)
{
    const QString texts[] = {QString(), *rutText, *passText, *recoMailText, *newPassText, *repeatNewPassText};
    m_readout.Open(field, title, texts[int(field)]);
}

void LoginManager::RutFocus(bool editing, const QString& title)
{
    if (editing) {
        ResetRut();
        OpenViewer(Typed::Rut, title);
    } else {
        SetRut();
        m_readout.Close();
    }
}

void LoginManager::PassFocus(bool editing, const QString& title)
{
    if (editing) {
        OpenViewer(Typed::Pass, title);
    } else {
        SetPass();
        m_readout.Close();
    }
}

void LoginManager::RecoMailFocus(bool editing, const QString& title)
{
    if (editing) {
        OpenViewer(Typed::RecoMail, title);
    } else {
        SetRecoMail();
        m_readout.Close();
    }
}

void LoginManager::ResetRut()
{
    QString t = *rutText;
    t.remove(u'.');
    t.remove(u'-');
    rutText = t;
}

void LoginManager::SetRut()
{
    const QString t = *rutText;
    if (t.size() < 8 || t.contains(u'.'))
        return;
    rut = t;
    QString f = Rut::Dotted(t);
    const QString judged = f.isEmpty() ? u"false"_qs : Rut::ValidaRut(f);
    if (judged == u"true") {
        qCDebug(lcLogin) << "Rut Válido";
    } else if (judged == u"k") {
        qCDebug(lcLogin) << "termina en k";
        f[f.size() - 1] = u'k';
    } else {
        qCDebug(lcLogin) << "Rut Inválido";
        Warn(u"Rut Inválido"_qs);
    }
    // A text too short for the dots stays as it was typed.
    m_rutShown = f.isEmpty() ? t : f;
    rutText = m_rutShown;
}

void LoginManager::SetPass()
{
    pass = *passText;
}

// ---- Sign-in ------------------------------------------------------------------------------------------------

void LoginManager::Login()
{
    if (*isLogin)
        return;
    // Tapping the button ends the editing of the field, as the keyboard's own button does.
    if (*rutText != m_rutShown)
        SetRut();
    if (!*loadSplash)
        SetPass();
    const bool rutShown = !rutText->isEmpty() && *rutText == m_rutShown;
    if (rut.isEmpty() || pass.isEmpty() || !rutShown) {
        Warn(LoginText::MissingFields);
        DisableSplash();
        loadSplash = false;
        return;
    }
    OpenLoading(true, 0, false);
    isLogin = true;
    m_signIn.Send(rut, *passText);
}

void LoginManager::SignInFailed(const QString& text)
{
    OpenLoading(false, 0, false);
    Warn(text);
    DisableSplash();
    isLogin = false;
    loadSplash = false;
}

void LoginManager::AskNewPassword()
{
    m_passChange.EnablePanel(true);
}

bool LoginManager::PasswordPending() const
{
    return *waitForUpdatePass;
}

void LoginManager::SignedIn()
{
    SaveLogin(*recordar);
}

// ---- Forced password change ---------------------------------------------------------------------------------

void LoginManager::SendNewPass()
{
    m_passChange.Send();
}

void LoginManager::PasswordChanged(const QString& password)
{
    pass = password;
    passText = password;
}

void LoginManager::ResetNewPass(int mode)
{
    m_passChange.Reset(mode);
}

void LoginManager::SetNewPass(int mode)
{
    m_passChange.Take(mode);
}

void LoginManager::NewPassFocus(int mode, bool editing, const QString& title)
{
    if (editing) {
        ResetNewPass(mode);
        OpenViewer(mode == 0 ? Typed::NewPass : Typed::RepeatNewPass, title);
    } else {
        SetNewPass(mode);
        m_readout.Close();
    }
}

// ---- Recovery -----------------------------------------------------------------------------------------------

void LoginManager::OpenRecordarPass(bool tog)
{
    if (*isLogin)
        return;
    m_recovery.Open(tog, baseNewHeight * height() / baseHeightRect);
}

void LoginManager::PassOlvidado()
{
    m_recovery.Send();
}

void LoginManager::SetRecoMail()
{
    m_recovery.TakeMail();
}

void LoginManager::ShowSending(bool on, bool forceDisappear)
{
    OpenLoading(on, 1, forceDisappear);
}

void LoginManager::Sent()
{
    loginLoading.Success();
}

void LoginManager::ForceBackToLogin()
{
    qCDebug(lcLogin) << "Forcing Login";
    if (*isRecordarPass && *recoSuccess) {
        OpenLoading(false, 1, true);
        OpenRecordarPass(false);
    }
}

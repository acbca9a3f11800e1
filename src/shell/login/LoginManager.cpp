#include "shell/login/LoginManager.h"

#include "core/analytics/PushServiceManager.h"
#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "shell/login/SavedLogin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <limits>

VELUNDA_LOG_CATEGORY(lcLogin, "login")

QPointer<LoginManager> LoginManager::instance;
bool LoginManager::skipLoad = false;

namespace {

const QString ProblemLater = QStringLiteral("Ha ocurrido un problema. Inténtelo mas tarde");
const QString MissingFields = QStringLiteral("Faltan campos por rellenar");

double InSeconds(std::chrono::duration<double> span)
{
    return span.count();
}

ProfileData ProfileFrom(const LoginObject::LoginData& d)
{
    ProfileData p;
    p.id = d.id_usuario;
    p.player_id = QString(u""_qs);
    p.token = d.token;
    p.nombres = {d.primer_nombre_usuario, d.segundo_nombre_usuario};
    if (!d.tercer_nombre_usuario.isEmpty())
        p.nombres.append(d.tercer_nombre_usuario);
    p.apellidos = {d.apellido_pat_usuario, d.apellido_mat_usuario};
    p.rut = d.rut_usuario + u'-' + d.dv_usuario;
    p.fono = d.telefono_usuario;
    p.mail = d.correo_usuario;
    p.cargo = d.nombre_cargo;
    p.sociedad = d.nombre_sociedad;
    p.lugar = d.nombre_lugar_trabajo;
    p.anexo = d.nombre_anexo;
    p.privilegio = d.id_priv;
    p.estado = d.id_estado_usuario_fk;
    p.modalidad = d.modalidad;
    p.nivel = d.nivel;
    p.lider = d.lider;
    p.turno = d.turno;
    p.turnoName = d.nombre_turno;
    p.genero = d.genero;
    p.id_cargo_epp = d.id_cargo_epp;
    p.nombre_cargo_epp = d.nombre_cargo_epp;
    p.id_area_epp = d.id_area_epp;
    p.nombre_area_epp = d.nombre_area_epp;
    p.secciones_desactivadas = {0, 0};
    return p;
}

} // namespace

LoginManager::LoginManager(QQuickItem* parent)
    : Component(parent)
{
    // What is typed shows in the read-out while its field is being edited.
    connect(this, &LoginManager::rutTextChanged, this, [this] { ShowTyped(Typed::Rut, *rutText); });
    connect(this, &LoginManager::passTextChanged, this, [this] { ShowTyped(Typed::Pass, *passText); });
    connect(this, &LoginManager::recoMailTextChanged, this, [this] { ShowTyped(Typed::RecoMail, *recoMailText); });
    connect(this, &LoginManager::newPassTextChanged, this, [this] { ShowTyped(Typed::NewPass, *newPassText); });
    connect(this, &LoginManager::repeatNewPassTextChanged, this,
            [this] { ShowTyped(Typed::RepeatNewPass, *repeatNewPassText); });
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
    updateSpinnerShown = false;
    updateBoxShown = false;
    loginLoading.EnableLoading(false, false);
    splashLoginLoading.EnableLoading(false, false);
    recoAlpha = 0;
    recoInteractable = false;
    exitRecoAlpha = 0;
    exitRecoInteractable = false;
    newPassPanel.alpha = 0;
    newPassPanel.SetOffset(baseOffsetX, 1);
    updateLoadingPanel.alpha = 0;
    updateLoadingPanel.SetOffset(baseOffsetX, 1);
    versionLabel = u"v"_qs + *appVersion;
    blackAlpha = 1;
    splashX = 0;
    GetLastVersion();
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

Routine LoginManager::GetLastVersion()
{
    const int device = 1;
    const QString url = PhpManager::CheckForUpdates(1) + u"?device="_qs + QString::number(device) + u'/';
    qCDebug(lcLogin) << "versionCode:" << device;
    const int attempt = ++m_attempt;
    if (!*updateLoadingHasError)
        DelayUpdateLoading(attempt);
    const Reply reply = co_await Http::Get(url, 10s);
    Log::Reply(lcLogin, u"Version Check: ", reply.body);
    const bool offline = reply.error == Reply::Error::Timeout || reply.error == Reply::Error::CannotConnect
        || reply.errorText == u"Cannot connect to destination host";
    if (reply.failed()) {
        qCDebug(lcLogin) << "version check failed:" << reply.errorText;
        OpenUpdateWarning(offline ? noConnection : serverDown);
        co_await Wait(5s);
        ReloadLastVersion();
        co_return;
    }
    m_attempt++; // ends the spinner delay of this attempt
    if (!*updateLoadingHasError) {
        updateSpinnerShown = false;
        updateLoadingPanel.SetOffset(baseOffsetX, 1);
        updateLoadingPanel.alpha = 0;
    } else {
        updateBoxShown = false;
        updateSpinnerShown = true;
        HideUpdatePanelLater();
    }
    versionData = Json::Read<LoginObject::Version>(reply.text()).value_or(LoginObject::Version{});
    hasNewVersion = false;
    for (const QString& entry : std::as_const(versionData.app.version)) {
        if (entry == *appVersion) {
            hasNewVersion = false;
            qCDebug(lcLogin) << "Version correcta actual" << entry;
            break;
        }
        hasNewVersion = true;
    }
    if (*hasNewVersion)
        qCDebug(lcLogin) << "Version incorrecta";
    if (skipLoad) {
        DisableSplash();
    } else {
        LoadGame();
        skipLoad = true;
    }
}

Routine LoginManager::HideUpdatePanelLater()
{
    co_await Wait(5s);
    updateSpinnerShown = false;
    updateLoadingPanel.SetOffset(baseOffsetX, 1);
    updateLoadingPanel.alpha = 0;
}

Routine LoginManager::DelayUpdateLoading(int attempt)
{
    co_await Wait(1s);
    if (attempt != m_attempt)
        co_return;
    updateSpinnerShown = true;
    updateLoadingPanel.SetOffset(QPointF(0, 0));
    updateLoadingPanel.alpha = 1;
}

void LoginManager::ReloadLastVersion()
{
    qCDebug(lcLogin) << "ReloadLastVersion";
    GetLastVersion();
}

void LoginManager::OpenUpdateWarning(const ErrorUpdClass& e)
{
    updWarningTitle = e.errorTitle;
    updWarningText = e.errorText;
    UpdateRectWarning();
}

Routine LoginManager::UpdateRectWarning()
{
    // The box takes its height from its text in QML; two frames let it lay out before it shows.
    co_await NextFrame();
    co_await NextFrame();
    if (!*updateLoadingHasError) {
        updateBoxShown = true;
        updateLoadingHasError = true;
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
    if (instance)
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

// ---- RUT ----------------------------------------------------------------------------------------------------

void LoginManager::OpenViewer(Typed field, const QString& title)
{
    m_viewerField = field;
    if (!inputViewer)
        return;
    inputViewer->SetTitle(title);
    inputViewer->SetCounterData(false, 0);
    inputViewer->EnableInputViewer(true);
    const QString texts[] = {QString(), *rutText, *passText, *recoMailText, *newPassText, *repeatNewPassText};
    ShowTyped(field, texts[int(field)]);
}

void LoginManager::CloseViewer()
{
    m_viewerField = Typed::None;
    if (inputViewer)
        inputViewer->EnableInputViewer(false);
}

void LoginManager::ShowTyped(Typed field, const QString& text)
{
    if (field != m_viewerField || !inputViewer)
        return;
    const bool masked = field == Typed::Pass || field == Typed::NewPass || field == Typed::RepeatNewPass;
    inputViewer->UpdateText(text, masked);
}

void LoginManager::RutFocus(bool editing, const QString& title)
{
    if (editing) {
        ResetRut();
        OpenViewer(Typed::Rut, title);
    } else {
        SetRut();
        CloseViewer();
    }
}

void LoginManager::PassFocus(bool editing, const QString& title)
{
    if (editing) {
        OpenViewer(Typed::Pass, title);
    } else {
        SetPass();
        CloseViewer();
    }
}

void LoginManager::RecoMailFocus(bool editing, const QString& title)
{
    if (editing) {
        OpenViewer(Typed::RecoMail, title);
    } else {
        SetRecoMail();
        CloseViewer();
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
    QString f = t;
    f.remove(u'.');
    f.remove(u'-');
    f.remove(u',');
    f = f.toUpper();
    rut = t;
    if (f.size() < 8) {
        // Too short to take its dots once the dashes and commas are gone.
        m_rutShown = t;
        qCDebug(lcLogin) << "Rut Inválido";
        Warn(u"Rut Inválido"_qs);
        return;
    }
    f.insert(f.size() - 7, u'.');
    f.insert(f.size() - 4, u'.');
    f.insert(f.size() - 1, u'-');
    const QString judged = ValidaRut(f);
    if (judged == u"true") {
        qCDebug(lcLogin) << "Rut Válido";
    } else if (judged == u"k") {
        qCDebug(lcLogin) << "termina en k";
        f[f.size() - 1] = u'k';
    } else {
        qCDebug(lcLogin) << "Rut Inválido";
        Warn(u"Rut Inválido"_qs);
    }
    m_rutShown = f;
    rutText = f;
}

QString LoginManager::ValidaRut(const QString& text)
{
    QString s = text;
    s.remove(u'.');
    s = s.toUpper();
    static const QRegularExpression form(u"^([0-9]+-[0-9K])$"_qs);
    if (!form.match(s).hasMatch())
        return u"false"_qs;
    bool fits = false;
    const qlonglong number = s.left(s.indexOf(u'-')).toLongLong(&fits);
    if (!fits || number > std::numeric_limits<int>::max())
        return u"false"_qs;
    const QString d = Digito(int(number));
    if (s.right(1) == d)
        return u"true"_qs;
    return d == u"K" ? u"k"_qs : u"false"_qs;
}

QString LoginManager::Digito(int n)
{
    if (n == 0)
        return u"0"_qs;
    int sum = 0;
    int weight = 2;
    for (int rest = n; rest > 0; rest /= 10) {
        sum += (rest % 10) * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int r = 11 - sum % 11;
    if (r == 11)
        return u"0"_qs;
    if (r == 10)
        return u"K"_qs;
    return QString::number(r);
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
        Warn(MissingFields);
        DisableSplash();
        loadSplash = false;
        return;
    }
    OpenLoading(true, 0, false);
    SignIn();
}

void LoginManager::FailSignIn(const QString& text)
{
    OpenLoading(false, 0, false);
    Warn(text);
    DisableSplash();
    isLogin = false;
    loadSplash = false;
}

Routine LoginManager::SignIn()
{
    isLogin = true;
    qCDebug(lcLogin) << "signing in" << rut;
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()},
                    {u"rut_usuario"_qs, rut},
                    {u"pass_usuario"_qs, DataConverters::EncodeBase64(*passText, 3)}};
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(0), form.encoded());
    Log::Reply(lcLogin, u"Login: ", reply.body);
    if (!reply.ok() || reply.body.isEmpty()) {
        FailSignIn(ProblemLater);
        co_return;
    }
    if (reply.text().contains(u"incorrectos")) {
        FailSignIn(u"El rut o la contraseña ingresada es incorrecta"_qs);
        co_return;
    }
    // A reply without the user's record is no sign-in.
    const QJsonObject user = QJsonDocument::fromJson(reply.body).object().value(u"userauth"_qs).toObject();
    const std::optional<LoginObject::MainLoginData> data = Json::Read<LoginObject::MainLoginData>(reply.text());
    if (user.isEmpty() || !data) {
        FailSignIn(ProblemLater);
        co_return;
    }
    loginData = *data;
    const LoginObject::LoginData d = loginData.userauth;
    updateToken(d.id_usuario, d.token);
    ProfileManager::SetProfileData(ProfileFrom(d));
    if (ProfileManager::GetEstado() == 2) {
        EnableNewPassPanel(true);
        co_await Until([this] { return !*waitForUpdatePass; });
    }
    co_await GetSeccionesUser();
    if (!d.img_perfil_usuario.isEmpty())
        co_await LoadProfilePic(d.img_perfil_usuario);
    // The device's own push id goes up after the reply's token, for the user now signed in.
    if (PushServiceManager* push = PushServiceManager::get)
        co_await push->SendUserToken(ProfileManager::GetID());
    co_await SaveLogin(*recordar);
}

Routine LoginManager::updateToken(int id, QString mytoken)
{
    const Form form{{u"id_usuario"_qs, QString::number(id)}, {u"token"_qs, mytoken}};
    const Reply reply = co_await Http::Post(PhpManager::GetUsuarioWebService(-1), form.encoded());
    if (reply.ok())
        Log::Reply(lcLogin, u"Token: ", reply.body);
    else
        qCDebug(lcLogin) << "token update failed:" << reply.errorText;
}

Routine LoginManager::GetSeccionesUser()
{
    const QString url =
        PhpManager::GetLoginWebService(3) + u"?id_priv="_qs + PhpManager::QueryValue(ProfileManager::GetPrivilegio());
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcLogin, u"Secciones: ", reply.body);
    // A failed reply leaves the user with no modules.
    ProfileManager::SetModulos(reply.ok() ? reply.text() : QString());
}

Routine LoginManager::LoadProfilePic(QString url)
{
    url.replace(u"\\/"_qs, u"/"_qs);
    const Reply reply = co_await Http::Get(url, {}, Http::Body::Media);
    if (reply.failed()) {
        qCDebug(lcLogin) << "profile picture:" << reply.errorText;
        co_return;
    }
    const QImage picture = QImage::fromData(reply.body);
    if (picture.isNull()) {
        qCDebug(lcLogin) << "profile picture: not an image";
        co_return;
    }
    ProfileManager::SetUserPic(picture);
}

// ---- Forced password change ---------------------------------------------------------------------------------

void LoginManager::EnableNewPassPanel(bool tog)
{
    delete m_newPassTweens;
    m_newPassTweens = new QObject(this);
    if (tog) {
        waitForUpdatePass = true;
        newPassWaiting = false;
        newPassAreaScale = 0;
        newPassPanel.SetOffset(QPointF(0, 0));
        newPassPanel.EnableCanvasProperties(true);
        Tween::Run(m_newPassTweens, *newPassPanel.alpha, 1, 0.25s, Curve::OutSine,
                   [this](double a) { newPassPanel.alpha = a; });
        Tween::Run(
            m_newPassTweens, 0, 1, 0.3s, Curve::Spring, [this](double s) { newPassAreaScale = s; }, nullptr, 0.25s);
    } else {
        Tween::Run(m_newPassTweens, *newPassAreaScale, 0, 0.3s, Curve::InSine,
                   [this](double s) { newPassAreaScale = s; });
        Tween::Run(
            m_newPassTweens, *newPassPanel.alpha, 0, 0.25s, Curve::OutSine,
            [this](double a) { newPassPanel.alpha = a; }, [this] { KillNewPassPanel(); }, 0.3s);
    }
}

void LoginManager::SendNewPass()
{
    SetNewPass(0);
    SetNewPass(1);
    if (newPass != repeatNewPass) {
        Warn(u"Las contraseñas no coinciden"_qs);
        return;
    }
    if (newPass.isEmpty()) {
        Warn(MissingFields);
        return;
    }
    newPassWaiting = true;
    RotateLoadingPass();
    UpdatePass(ProfileManager::GetID(), newPass, 1);
}

Routine LoginManager::RotateLoadingPass()
{
    while (*waitForUpdatePass && *newPassWaiting) {
        newPassAngle = std::fmod(*newPassAngle + 500 * InSeconds(Clock::FrameTime), 360.0);
        co_await NextFrame();
    }
}

Routine LoginManager::UpdatePass(int id, QString p, int state)
{
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()},
                    {u"id_usuario"_qs, QString::number(id)},
                    {u"estado"_qs, QString::number(state)},
                    {u"password"_qs, DataConverters::EncodeBase64(p, 3)}};
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(2), form.encoded());
    Log::Reply(lcLogin, u"Update pass: ", reply.body);
    if (!reply.ok() || !reply.text().contains(u"true")) {
        // The old password still holds: the form comes back for another try.
        newPassWaiting = false;
        Warn(ProblemLater);
        co_return;
    }
    pass = p;
    passText = p;
    if (*waitForUpdatePass)
        EnableNewPassPanel(false);
}

void LoginManager::KillNewPassPanel()
{
    newPassPanel.SetOffset(QPointF(baseOffsetX, 0));
    newPassPanel.EnableCanvasProperties(false);
    newPassWaiting = false;
    waitForUpdatePass = false;
}

void LoginManager::ResetNewPass(int mode)
{
    if (mode == 0)
        newPassText = QString();
    else
        repeatNewPassText = QString();
}

void LoginManager::NewPassFocus(int mode, bool editing, const QString& title)
{
    if (editing) {
        ResetNewPass(mode);
        OpenViewer(mode == 0 ? Typed::NewPass : Typed::RepeatNewPass, title);
    } else {
        SetNewPass(mode);
        CloseViewer();
    }
}

void LoginManager::SetNewPass(int mode)
{
    if (mode == 0)
        newPass = *newPassText;
    else
        repeatNewPass = *repeatNewPassText;
}

// ---- Recovery -----------------------------------------------------------------------------------------------

void LoginManager::OpenRecordarPass(bool tog)
{
    if (*isLogin)
        return;
    for (const QPointer<Tween>& tween : std::as_const(m_formTweens)) {
        if (tween)
            tween->Stop();
    }
    m_formTweens.clear();
    const double grown = baseNewHeight * height() / baseHeightRect;
    const double from = *loginExtraHeight;
    if (tog) {
        isRecordarPass = true;
        loginInteractable = false;
        m_formTweens << Tween::Run(this, from, grown, 0.5s, Curve::OutSine, [this](double h) { SetLoginRectSize(h); });
        m_formTweens << Tween::Run(this, *logoAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { SetQNLogoAlpha(a); });
        m_formTweens << Tween::Run(
            this, *loginAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { loginAlpha = a; },
            [this] { EnableInputCanvas(1); });
    } else {
        isRecordarPass = false;
        recoInteractable = false;
        m_formTweens << Tween::Run(this, from, 0, 0.5s, Curve::OutSine, [this](double h) { SetLoginRectSize(h); });
        m_formTweens << Tween::Run(this, *logoAlpha, 1, 0.5s, Curve::OutSine, [this](double a) { SetQNLogoAlpha(a); });
        exitRecoInteractable = false;
        m_formTweens << Tween::Run(this, *exitRecoAlpha, 0, 0.5s, Curve::OutSine,
                                   [this](double a) { exitRecoAlpha = a; });
        m_formTweens << Tween::Run(
            this, *recoAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { recoAlpha = a; },
            [this] { EnableInputCanvas(0); });
    }
}

void LoginManager::SetLoginRectSize(double extra)
{
    loginExtraHeight = extra;
}

void LoginManager::SetQNLogoAlpha(double alpha)
{
    logoAlpha = alpha;
}

void LoginManager::EnableInputCanvas(int id)
{
    if (id == 1) {
        recoInteractable = true;
        exitRecoInteractable = true;
        m_formTweens << Tween::Run(this, *recoAlpha, 1, 0.5s, Curve::OutSine, [this](double a) { recoAlpha = a; });
        m_formTweens << Tween::Run(this, *exitRecoAlpha, 1, 0.5s, Curve::OutSine,
                                   [this](double a) { exitRecoAlpha = a; });
    } else if (id == 0) {
        loginInteractable = true;
        m_formTweens << Tween::Run(this, *loginAlpha, 1, 0.5s, Curve::OutSine, [this](double a) { loginAlpha = a; });
    }
}

void LoginManager::PassOlvidado()
{
    SetRecoMail();
    if (recoMail.isEmpty()) {
        Warn(u"Debes ingresar tu email para recuperar tu contraseña"_qs);
    } else if (!recoMail.contains(u'@')) {
        Warn(u"Debes ingresar un email válido"_qs);
    } else {
        SendPassOlvidado();
        OpenLoading(true, 1, false);
    }
}

Routine LoginManager::SendPassOlvidado()
{
    recoSuccess = false;
    const Form form{{u"email"_qs, recoMail}};
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(1), form.encoded());
    Log::Reply(lcLogin, u"Recuperar: ", reply.body);
    const QJsonValue flag = QJsonDocument::fromJson(reply.body)
                                .object()
                                .value(u"password"_qs)
                                .toObject()
                                .value(u"usuario"_qs)
                                .toObject()
                                .value(u"usuario"_qs);
    QString failure;
    if (!reply.ok()) {
        failure = ProblemLater;
    } else if (reply.text().contains(u"no usuario")) {
        failure = u"El email ingresado no existe"_qs;
    } else if (!flag.isBool()) {
        failure = ProblemLater;
    } else if (!flag.toBool()) {
        failure = u"El correo ingresado no está en nuestros registros. Por favor ingresa un correo válido."_qs;
    }
    if (!failure.isEmpty()) {
        Warn(failure);
        ResetRecoMail();
        OpenLoading(false, 1, false);
        co_return;
    }
    recoSuccess = true;
    loginLoading.Success();
    Warn(u"En los próximos minutos<br>recibirás un correo de recuperación"_qs);
}

void LoginManager::ResetRecoMail()
{
    recoMailText = QString();
    recoMail.clear();
}

void LoginManager::SetRecoMail()
{
    recoMail = *recoMailText;
}

void LoginManager::ForceBackToLogin()
{
    qCDebug(lcLogin) << "Forcing Login";
    if (*isRecordarPass && *recoSuccess) {
        OpenLoading(false, 1, true);
        OpenRecordarPass(false);
    }
}

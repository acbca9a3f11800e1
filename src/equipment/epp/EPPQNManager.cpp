/*
 * Runs the protective-equipment section: it loads the user's role and contact data, slides the
 * panels over the menu, and reports how a send or a pick-up ended. The wizards, the state list and
 * the pick-up list are owned members that do their own requests and call back here to lift the
 * loading overlay or show an outcome. The flag isFormularioJefe routes sending, templates and
 * closing to the worker's or the team's wizard, so it has to be set before either panel is used. A
 * pick-up relies on PickUpOpened having stored the request before EnviarFinish runs.
 */
#include "equipment/epp/EPPQNManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/Tween.h"

#include <QRegularExpression>
#include <QUrl>

VELUNDA_LOG_CATEGORY(lcEpp, "equipment.epp")

using namespace EPPObject;

namespace {

const QString SendFailed = QStringLiteral("HA OCURRIDO UN ERROR AL ENVIAR TU SOLICITUD");
const QString SendFailed2 = QStringLiteral("Por favor intenta nuevamente o revisa tu conexión");

} // namespace

EPPQNManager::EPPQNManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // Both pointers lead to members of this same object, so they stay valid as long as the section
    // does. They link the template picker to the store, and the store to the team wizard.
    boss2.selectorPlantilla = &selectorPlantilla;
    nuevaSolicJefe.eppsRef = &boss2;
}

EPPQNManager::~EPPQNManager() = default;

// The instance is a QPointer, so GetInstance gives null once the section is destroyed. If another
// section is created, the latest one takes its place.
void EPPQNManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void EPPQNManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connection is kept so that OnDeactivated can drop it. Otherwise a section activated
    // twice would run Iniciar twice for one signal.
    m_start = connect(this, &SectionBase::OnCheckProfileExistence, this, [this] { Iniciar(); });
}

void EPPQNManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_start);
}

// No data is requested at this point: Iniciar runs when OnCheckProfileExistence is emitted.
void EPPQNManager::OnStarted()
{
    SectionBase::OnStarted();
    CheckIfProfilesExists();
}

void EPPQNManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

// With no warning panel present, the text is dropped silently.
void EPPQNManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

// Remembers what ConcluirYConfirmar will send: the id goes into the receipt and the code into the
// state update. A team request comes with id 0, as its code is what identifies it.
void EPPQNManager::PickUpOpened(const QString& code, int id)
{
    lastCodeOpen = code;
    _currentRecibidoSelected = id;
}

void EPPQNManager::TemplateChosen(int id)
{
    // The picker serves whichever wizard is open.
    if (*isFormularioJefe) {
        nuevaSolicJefe.GetTemplatesEPP(id);
        nuevaSolicJefe.TemplateSelected(true);
        return;
    }
    nuevasolicitudepp.GetTemplatesEPP(id);
    nuevasolicitudepp.TemplateSelected(true);
}

QString EPPQNManager::Styled(const QString& markup) const
{
    return RichText::ToStyled(markup).html;
}

// The entry: the supervisor check, the contact address and the size profile side by side.

void EPPQNManager::Iniciar()
{
    VerificadorJefe([this] {
        MoveMainRectAtStart();
        Routine count = boss2.RevisarCantidadRetiros([this] { reloadDatos(); });
        // A failed count leaves the badge as it was, but the loading still ends.
        count.Then([this] { isActuallyNOTloading(); });
        boss2.GetTemplates();
        if (*isJefe)
            boss2.ConfirmarHaySolicitud();
    });
    emailcontacto();
    isActuallyloading();
    nuevasolicitudepp.Buscar();
    // The test is for null, not for empty: a stored empty phone is still copied. Setting the
    // display and the input to the same value leaves fonoButton off until the user types a
    // different number.
    if (const QString fono = ProfileManager::GetPhone(); !fono.isNull()) {
        display_fono = fono;
        inputFono = fono;
    }
    if (const QString mail = ProfileManager::GetMail(); !mail.isNull()) {
        display_email = mail;
        inputEmail = mail;
    }
    if (const QString area = ProfileManager::GetNombreAreaEpp(); !area.isNull())
        display_area = area;
    if (const QString cargo = ProfileManager::GetNombreCargoEpp(); !cargo.isNull())
        display_cargo = cargo;
}

// The callback runs only when the role is known. On a failure it is skipped, so this branch has to
// end the loading itself.
Routine EPPQNManager::VerificadorJefe(std::function<void()> callback)
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(0), form.encoded());
    // A reply with an error status still has a body worth reading, so only the other errors count
    // as no connection. A body that does not parse ends in the same failure branch.
    const bool connected = reply.ok() || reply.error == Reply::Error::Status;
    const auto read = connected ? Json::Read<ValoresJefe>(reply.body) : std::nullopt;
    if (!read) {
        // Without knowing the user's role the section cannot show its menu: it leaves with the home warning.
        qCDebug(lcEpp).noquote() << "error cargando jefe " << reply.errorText;
        isActuallyNOTloading();
        ErrorJSON();
        co_return;
    }
    Log::Reply(lcEpp, u"data jefe ", reply.body);
    // The role is set before menuListo, so a menu shown on that flag already has the right
    // entries.
    isJefe = read->usuario.tipo_modalidad == 1;
    menuListo = true;
    callback();
}

// Refreshes the shown e-mail and phone only; the inputs keep what the user has typed. On a failure
// the values from the profile stay on display.
Routine EPPQNManager::reloadDatos()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPWebService(7), form.encoded());
    const auto read = reply.failed() ? std::nullopt : Json::Read<varreloads>(reply.body);
    if (!read) {
        qCDebug(lcEpp).noquote() << "error datakontakt " << reply.errorText;
        co_return;
    }
    Log::Reply(lcEpp, u"datakontakt ", reply.body);
    display_email = read->usuario.correo_usuario;
    display_fono = read->usuario.telefono_usuario;
}

// Runs beside the role check and never touches the overlay. On a failure hayContacto stays as it
// was and only the log tells.
Routine EPPQNManager::emailcontacto()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPWebService(5), form.encoded());
    if (!reply.ok()) {
        qCDebug(lcEpp).noquote() << "error contacto " << reply.errorText;
        co_return;
    }
    Log::Reply(lcEpp, u"contacto ", reply.body);
    correoContacto = reply.text().trimmed();
    contactar = QStringLiteral("Si tu área no es correcta comunícate con <color #00BDD380><u>") + correoContacto
        + QStringLiteral("</u></color>");
    // Set last, so that the sentence is complete when the flag announces it.
    hayContacto = true;
}

// Contact data.

QString EPPQNManager::MyEscapeURL(const QString& url)
{
    // Form style, a blank as "+", and then every "+" as "%20".
    QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(url, " "));
    escaped.replace(u' ', u'+');
    return escaped.replace(u"+"_qs, u"%20"_qs);
}

void EPPQNManager::sendMail()
{
    // The address came from the server: it is escaped, keeping what an address is made of.
    const QString address = QString::fromLatin1(QUrl::toPercentEncoding(correoContacto, "@+"));
    Device::links()->open(u"mailto:"_qs + address + u"?subject="_qs
                          + MyEscapeURL(QStringLiteral("Duda con la seccion EPP de la app Velunda")) + u"&body="_qs
                          + MyEscapeURL(QString()));
}

bool EPPQNManager::IsValidEmail(const QString& strIn)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        uR"(^([\w\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)"_qs));
    return pattern.match(strIn).hasMatch();
}

void EPPQNManager::acceptEmail()
{
    // The same condition that enables the button is checked again, so a call from elsewhere cannot
    // send an invalid address.
    if (!*emailButton)
        return;
    isActuallyloading();
    // The new address is shown before the server answers. The old one is captured by value,
    // because it is needed after this method has returned.
    const QString before = *display_email;
    display_email = *inputEmail;
    // The phone goes as it is shown, which is what is on file.
    sendcorrtel(*inputEmail, *display_fono, [this, before] {
        display_email = before;
        Warn(QStringLiteral("No pudimos actualizar tu correo. Inténtalo nuevamente."));
    });
}

// Works like acceptEmail with the roles swapped: the e-mail sent is the displayed one, so a draft
// still in its input is not saved along with the phone. Once the display equals the input
// fonoButton turns off, and a restored number turns it on again.
void EPPQNManager::acceptChangesPhone()
{
    if (!*fonoButton)
        return;
    isActuallyloading();
    const QString before = *display_fono;
    display_fono = *inputFono;
    sendcorrtel(*display_email, *inputFono, [this, before] {
        display_fono = before;
        Warn(QStringLiteral("No pudimos actualizar tu teléfono. Inténtalo nuevamente."));
    });
}

// The service takes both values together, so the caller passes the unchanged one too. The
// parameters are taken by value because the coroutine goes on after its caller has returned.
Routine EPPQNManager::sendcorrtel(QString correo, QString telefono, std::function<void()> restore)
{
    CambiadorDatos datos;
    datos.id_usuario = ProfileManager::GetID();
    datos.correo = correo;
    datos.telefono = telefono;
    const Form form{{"datos", Json::Write(datos)}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPWebService(6), form.encoded());
    isActuallyNOTloading();
    Log::Reply(lcEpp, u"cambio datos ", reply.body);
    if (reply.failed()) {
        qCDebug(lcEpp).noquote() << "error cambio datos " << reply.errorText;
        restore();
    }
}

// The loading overlay.

void EPPQNManager::isActuallyloading()
{
    if (loading)
        loading->EnableLoading(true);
    isLoadingShown = true;
}

void EPPQNManager::isActuallyNOTloading()
{
    if (loading)
        loading->EnableLoading(false);
    isLoadingShown = false;
}

// The menu and its panels.

void EPPQNManager::backToMain()
{
    ExitSection(true, true);
}

// A panel has one slide at a time: a panel opened again while it leaves (or left while it comes) turns back from
// where it stands, and the slide it cuts short does not hide it, or the menu, when it would have ended.
void EPPQNManager::SlideIn(State<double>& x, State<double>& alpha)
{
    if (QPointer<Tween> running = m_slides.value(&x))
        running->Stop();
    alpha = 1;
    m_slides.insert(&x,
                    Tween::Run(
                        this, *x, 0, 0.5s, Curve::InSine, [&x](double v) { x = v; }, [this] { mainAlpha = 0; }));
}

// The mirror of SlideIn: the menu returns first and the panel is hidden at the end. The slide
// starts from the current offset, so a panel stopped at 400 leaves from 400 and not from 0.
void EPPQNManager::SlideOut(State<double>& x, State<double>& alpha, Curve curve)
{
    if (QPointer<Tween> running = m_slides.value(&x))
        running->Stop();
    mainAlpha = 1;
    m_slides.insert(&x,
                    Tween::Run(
                        this, *x, baseOffsetX, 0.5s, curve, [&x](double v) { x = v; }, [&alpha] { alpha = 0; }));
}

// Starts a fresh worker's request. If sizes are missing, the size panel opens instead, and neither
// the catalogue is requested nor the request panel moved.
void EPPQNManager::goSolicita()
{
    isFormularioJefe = false;
    TriggerActivarBotonContinuar();
    nuevasolicitudepp.LimpiarTodo();
    if (nuevasolicitudepp.FaltanTallas())
        OpenTallas(true);
    else
        SolicitaEPPS();
}

// The panel slides in while the catalogue is still loading, under the overlay. On a failure it
// stays open and the warning appears over it.
void EPPQNManager::SolicitaEPPS()
{
    isActuallyloading();
    nuevasolicitudepp.RecibirListaEppFromServer([this](bool ok) {
        isActuallyNOTloading();
        if (!ok)
            Warn(QStringLiteral("No pudimos cargar el catálogo de EPP. Inténtalo nuevamente."));
    });
    SlideIn(solicitaX, solicitaAlpha);
}

void EPPQNManager::goSolicitaEquipo()
{
    nuevaSolicJefe.OpenSolicitud();
}

// The flag comes first because EnviarSolic, TemplateChosen and goOutSolicita choose the team
// wizard by it.
void EPPQNManager::GoSolicitaJefe()
{
    isFormularioJefe = true;
    nuevaSolicJefe.LimpiarTodo();
    nuevaSolicJefe.guardaCache = false;
    nuevaSolicJefe.AbrirMenu(0);
    SlideIn(solicitaJefeX, solicitaJefeAlpha);
}

void EPPQNManager::TriggerActivarBotonContinuar()
{
    if (*isFormularioJefe)
        nuevaSolicJefe.ColorearBotonSiguiente(false);
}

// The tab is set back to 0 before the list is activated, so the panel opens on the pending
// requests whatever tab was left.
void EPPQNManager::goEstado()
{
    adminsolic.tab = 0;
    isActuallyloading();
    adminsolic.Activar([this] { isActuallyNOTloading(); });
    SlideIn(estadoX, estadoAlpha);
}

void EPPQNManager::goRetiro()
{
    isActuallyloading();
    solicretiro.Activar([this] { isActuallyNOTloading(); });
    SlideIn(retiroX, retiroAlpha);
}

// The worker's panel leaves at once. In the team wizard VerificarPaso decides: when it returns
// false nothing is cleared, and the panel stays open unless a completed send has already started
// its slide.
void EPPQNManager::goOutSolicita()
{
    if (!*isFormularioJefe) {
        SlideOut(solicitaX, solicitaAlpha, Curve::InSine);
        return;
    }
    // After a send the panel leaves whatever stage the wizard steps back to.
    if (terminoSol)
        SlideOut(solicitaJefeX, solicitaJefeAlpha, Curve::InSine);
    if (!nuevaSolicJefe.VerificarPaso())
        return;
    nuevaSolicJefe.LimpiarTodo();
    SlideOut(solicitaJefeX, solicitaJefeAlpha, Curve::OutSine);
}

// The detail overlays are closed with the panel, so that none remains over the menu.
void EPPQNManager::goOutEstado()
{
    veloEstadosPends = false;
    veloEstadosPendsJefe = false;
    SlideOut(estadoX, estadoAlpha, Curve::OutSine);
}

void EPPQNManager::goOutRetiro()
{
    SlideOut(retiroX, retiroAlpha, Curve::OutSine);
}

// Old rows are cleared before the request, so requests of the other tab are not shown under this
// one while it loads.
void EPPQNManager::GoEstadoPendientes()
{
    adminsolic.tab = 0;
    isActuallyloading();
    adminsolic.LimpiarEstadosSolicitudes();
    adminsolic.LlamarPendientes([this] { isActuallyNOTloading(); });
}

void EPPQNManager::GoEstadoFinalizadas()
{
    adminsolic.tab = 1;
    isActuallyloading();
    adminsolic.LimpiarEstadosSolicitudes();
    adminsolic.LlamarFinalizadas([this] { isActuallyNOTloading(); });
}

// Refreshes the pick-up count after a send or a pick-up. Unlike the count in Iniciar, it passes no
// callback, so the contact data is not reloaded.
void EPPQNManager::Recount()
{
    isActuallyloading();
    Routine count = boss2.RevisarCantidadRetiros({});
    count.Then([this] { isActuallyNOTloading(); });
}

void EPPQNManager::startAfterSendSolicitar()
{
    Recount();
}

// Sending a request and its outcome.

void EPPQNManager::EnviarSolic()
{
    if (*isFormularioJefe) {
        isActuallyloading();
        nuevaSolicJefe.ConfirmarYEnviarSolicitud(
            [this](bool ok, const std::optional<ServerReader>& reply) { ResultadoJefe(ok, reply); });
        return;
    }
    qCDebug(lcEpp) << "enviarsol2";
    isActuallyloading();
    nuevasolicitudepp.ConfirmarYEnviarSolicitud(
        [this](bool ok, const std::optional<ServerReader>& reply) { Resultado(ok, reply); });
}

// Sorts a send into three outcomes: no usable reply gives the generic error, a reply with an empty
// or "0" request code gives the server's own text as the error, and any other code is a success.
// Code "152" shows "Tu número de solicitud es 152".
void EPPQNManager::Resultado(bool ok, const std::optional<ServerReader>& reply)
{
    isActuallyNOTloading();
    const auto generic = [this] {
        mensajeNotExito = SendFailed;
        mensajeNotExito2 = SendFailed2;
        veloNotExitoEnvio = true;
    };
    if (!ok || !reply || (!reply->epp.solicitud_incompleta && reply->epp.solicitud == u"undefined")) {
        generic();
        return;
    }
    const EppReader& epp = reply->epp;
    if (epp.code_request.isEmpty() || epp.code_request == u"0") {
        mensajeNotExito = epp.action;
        mensajeNotExito2 = SendFailed2;
        veloNotExitoEnvio = true;
        return;
    }
    mensajeExito = epp.action;
    codigoExito = QStringLiteral("Tu número de solicitud es ") + epp.code_request;
    veloExitoEnvio = true;
    // Stays true until RequestStarted clears it; goOutSolicita and ResultadoJefe read it as the
    // sign of a completed send.
    terminoSol = true;
}

void EPPQNManager::ResultadoJefe(bool ok, const std::optional<ServerReader>& reply)
{
    if (reply)
        qCDebug(lcEpp).noquote() << "enviarsol1" << Json::Write(reply->epp);
    Resultado(ok, reply);
    // A sent team request becomes the last one that the next request may repeat.
    if (terminoSol)
        boss2.ConfirmarHaySolicitud();
}

// The panel is left while terminoSol is still true, which lets the team panel slide out from any
// stage. The recount then raises the overlay again.
void EPPQNManager::cerrarExito()
{
    veloExitoEnvio = false;
    goOutSolicita();
    startAfterSendSolicitar();
}

// The state details and the pick-up.

void EPPQNManager::cerrarDetalle()
{
    veloEstadosPends = false;
    veloEstadosPendsJefe = false;
}

void EPPQNManager::cerrarRecibido()
{
    veloEpprecibidos = false;
    veloEpprecibidosJefe = false;
    veloNotAll = false;
}

void EPPQNManager::checkSolicitudDespacho()
{
    if (!solicretiro.TodoRecibido()) {
        veloNotAll = true;
        return;
    }
    EnviarFinish();
}

void EPPQNManager::EnviarFinish()
{
    veloNotAll = false;
    isActuallyloading();
    ConcluirYConfirmar();
}

Routine EPPQNManager::ConcluirYConfirmar()
{
    // The code and the kind of request are copied before the first wait, so opening another
    // request meanwhile does not change which one is confirmed.
    const QString code = lastCodeOpen;
    const bool team = solicretiro.EsEquipo();
    bool received = false;
    co_await solicretiro.ConcluirRetiro(_currentRecibidoSelected, &received);
    // A worker's receipt decides; a team request is confirmed by its state update, whatever the receipt gave.
    bool confirmed = received;
    if (team)
        co_await UpdateEstado(code, &confirmed);
    else if (received)
        UpdateEstado(code, nullptr);
    isActuallyNOTloading();
    if (!confirmed) {
        Warn(QStringLiteral("No pudimos confirmar tu retiro. Inténtalo nuevamente."));
        co_return;
    }
    veloSendSolicitudDespacho = true;
}

// A non-null ok has to stay valid until the routine ends, since it is written after the reply.
Routine EPPQNManager::UpdateEstado(QString code, bool* ok)
{
    const Form form{{"id_user", ProfileManager::GetID()}, {"code_request", code}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(9), form.encoded());
    Log::Reply(lcEpp, u"estado ", reply.body);
    if (reply.failed()) {
        qCDebug(lcEpp).noquote() << "error estado " << reply.errorText;
        if (ok)
            *ok = false;
        co_return;
    }
    if (ok)
        *ok = true;
}

// Both pick-up overlays are closed whichever was open, then the panel leaves and the count is
// refreshed.
void EPPQNManager::closeSendFinish()
{
    veloSendSolicitudDespacho = false;
    veloEpprecibidosJefe = false;
    veloEpprecibidos = false;
    goOutRetiro();
    startAfterSendRetiro();
}

void EPPQNManager::startAfterSendRetiro()
{
    Recount();
}

// The frequency check: built for the wizards, which do not start it.

Routine EPPQNManager::CheckFrecuenciaEPP(QList<int> idUS, QStringList idsCheck, bool grupo)
{
    CheckFrecuencia check;
    check.id_usuario = idUS;
    check.arrEpp = idsCheck;
    const QByteArray json = Json::Write(check);
    qCDebug(lcEpp).noquote() << "frecuencia " << json;
    const Form form{{"mis_epp", json}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(14), form.encoded());
    Log::Reply(lcEpp, u"frecuencia ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<CheckFrecuenciaResultado>(reply.body);
    if (!read) {
        qCDebug(lcEpp).noquote() << "error frecuencia " << reply.errorText;
        co_return;
    }
    resultado = *read;
    // One entry already requested is enough for the alert; the loop still runs to the end so that
    // each such entry is logged.
    bool any = false;
    for (const ListaEPPF& entry : resultado.solicitud)
        if (entry.solicitado) {
            qCDebug(lcEpp) << "hay un epp que fue solicitado anteriormente " << entry.id_epp;
            any = true;
        }
    if (!any) {
        qCDebug(lcEpp) << "no hay epp que fue solicitado anteriormente ";
        co_return;
    }
    alerta = grupo ? QStringLiteral("Alguno de los colaboradores ha solicitado uno de los items dentro de su periodo")
                   : QStringLiteral("Ya has solicitado uno de los items dentro de su periodo");
    OpenPanelAlerta(true);
}

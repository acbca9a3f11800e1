/*
 * Runs the shared path of the token pages: OnStarted triggers the profile check, its signal calls
 * the derived class's CargarDatos, GetToken posts the user's id, and SetIFrame joins address, path
 * and token and fades the page in. The profile signal is connected only while the section is
 * active. A failed token request ends without calling back, so the page shown stays as it was.
 */
#include "logistics/pages/PaginaConToken.h"

#include "core/net/PhpManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/Settings.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcPaginas, "logistics.paginas")

namespace {

/// The second web server's address, without a closing slash.
QString PagesAddress()
{
    // The paths begin with a slash, so closing ones are cut here: "host//" becomes "host". An
    // absent setting gives an empty address, which SetIFrame refuses.
    const SettingBase* setting = SettingBase::Find(u"web.pagesUrl");
    QString address = setting ? setting->value().toString() : QString();
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

} // namespace

PaginaConToken::PaginaConToken(QQuickItem* parent)
    : SectionBase(parent)
{
}

PaginaConToken::~PaginaConToken() = default;

void PaginaConToken::OnStarted()
{
    SectionBase::OnStarted();
    CheckIfProfilesExists();
}

void PaginaConToken::OnActivated()
{
    SectionBase::OnActivated();
    // The kept connection prevents a second one on a repeated activation, which would run
    // CargarDatos twice for one signal.
    if (!m_onProfile)
        m_onProfile = connect(this, &SectionBase::OnCheckProfileExistence, this, [this] { CargarDatos(); });
}

void PaginaConToken::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_onProfile);
    // Cleared so that the next OnActivated connects again.
    m_onProfile = {};
}

void PaginaConToken::BackButton()
{
    // Going back is ignored while the section is still starting.
    if (*isStarting)
        return;
    SectionBase::BackButton();
    KillIFrame();
    ExitSection(true, true);
}

void PaginaConToken::backToMain()
{
    ExitSection(true, true);
}

Routine PaginaConToken::GetToken(QString data, bool logRoute, std::function<void(QString)> OnEnd)
{
    const QString route = PhpManager::GetDesayunos(0);
    if (logRoute)
        qCDebug(lcPaginas).noquote() << route + data;
    const Form form{{"id_user", data}};
    isWaitingToken = true;
    const Reply reply = co_await Http::Post(route, form.encoded(), 15s);
    // Cleared before the reply is examined, so none of the early returns below can leave the
    // waiting state on.
    isWaitingToken = false;
    if (!reply.ok()) {
        qCDebug(lcPaginas).noquote() << reply.errorText;
        co_return;
    }
    // The token opens a page in the user's name: it is never logged.
    const std::optional<PaginasObject::TokenSolicitud> read = Json::Read<PaginasObject::TokenSolicitud>(reply.body);
    if (!read || read->token.isEmpty()) {
        qCDebug(lcPaginas) << "the reply holds no token";
        co_return;
    }
    solicitud = *read;
    OnEnd(read->token);
}

Routine PaginaConToken::GetSugerencia(QString data, std::function<void()> OnEnd)
{
    co_await GetToken(data, true, [this, OnEnd](const QString& token) {
        // Stored first, since the callbacks read urlSugerenciaFinal rather than receive the token.
        urlSugerenciaFinal = token;
        OnEnd();
    });
}

void PaginaConToken::SetIFrame(const QString& path, const QString& ur)
{
    const QString address = PagesAddress();
    if (address.isEmpty()) {
        qCDebug(lcPaginas) << "no address for the pages";
        return;
    }
    urlTemp = address + path + ur;
    page = QUrl(urlTemp);
    pageOpacity = 0;
    // An earlier fade still running would write pageOpacity along with the new one.
    if (m_fade)
        m_fade->Stop();
    m_fade = Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { pageOpacity = a; });
}

void PaginaConToken::KillIFrame()
{
    // Without a page there is nothing to unload, so repeated calls do nothing.
    if (!HasFrame())
        return;
    // A fade left running would raise the opacity again after it is set to 0.
    if (m_fade)
        m_fade->Stop();
    pageOpacity = 0;
    // An empty address unloads the web view and what it held.
    page = QUrl();
}

void PaginaConToken::CargandoModulo()
{
    if (loading)
        loading->EnableLoading(true);
    isLoadingShown = true;
}

void PaginaConToken::CargaModuloFinalizada()
{
    if (loading)
        loading->EnableLoading(false);
    isLoadingShown = false;
}

Routine PaginaConToken::FalsoCargando()
{
    // Shows the loading overlay for half a second without any request behind it.
    CargandoModulo();
    co_await Wait(0.5s);
    CargaModuloFinalizada();
}

QString PaginaConToken::Base64Encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

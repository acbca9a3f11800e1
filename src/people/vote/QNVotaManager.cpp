/*
 * Runs an election from loading to the sent vote. Init requests the data, SetJSON spreads it over
 * the screen's state and the candidate list, and UpdateRect then settles the scrolling once the
 * rows are laid out. Voting goes in two steps: SetVotar checks the number of marks and opens the
 * attention panel, and SetSendVotar posts the ids. `isSendingData` spans the post and blocks a
 * second vote, the back button and closing.
 */
#include "people/vote/QNVotaManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"

using namespace QNVotaObject;

namespace {

const QString NoConnection = QStringLiteral("No se pudo enviar tu voto.\nRevisa tu conexión e inténtalo nuevamente.");
const QString Later = QStringLiteral("No se pudo enviar tu voto.\nInténtalo mas tarde.");

} // namespace

QNVotaManager::QNVotaManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

QNVotaManager::~QNVotaManager() = default;

void QNVotaManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void QNVotaManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connection is kept so that deactivation can remove it; otherwise a later activation
    // would add a second one and Init would run twice per signal.
    m_profileCheck = connect(this, &SectionBase::OnCheckProfileExistence, this, &QNVotaManager::Init);
}

void QNVotaManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileCheck);
}

void QNVotaManager::OnStarted()
{
    SectionBase::OnStarted();
    Measure();
}

Routine QNVotaManager::Measure()
{
    // The scroll area is measured once it has been laid out.
    co_await NextFrame();
    minRectHeight = *viewHeight - 180;
    CheckIfProfilesExists();
}

void QNVotaManager::Init()
{
    const QString url =
        PhpManager::GetQNVotaWebService(0) + u"?id_usuario="_qs + PhpManager::QueryValue(ProfileManager::GetID());
    LoadJSON(url, 0);
}

void QNVotaManager::SetJSON(const QString& json, int mode)
{
    // A reply can arrive while the section is closing; it is dropped before it touches any state.
    if (IsClosing())
        return;
    if (mode != 0) {
        qCDebug(lcPeople) << "WRONG MODE ID!";
        return;
    }
    Log::Reply(lcPeople, u"JSON: ", json);
    std::optional<QNVotaInfoData> data = Json::Read<QNVotaInfoData>(json);
    if (!data) {
        ErrorJSONid(mode);
        return;
    }
    qnVotaData = std::move(*data);
    const QNVotaInfo& info = qnVotaData.qnvota;
    titulo = info.titulo;
    descripcion = info.descripcion;
    if (!info.imagen_logo.isEmpty())
        LoadLogo(info.imagen_logo);
    // Only a user state of 1 opens the ballot. In any other state the ballot texts and the
    // candidates are left unfilled, and UpdateRect turns scrolling off.
    closingMode = info.estado_usuario != 1;
    if (!*closingMode) {
        encuestaTitle = info.titulo_encuesta;
        votarBoton = info.votar_boton;
        atencionTexto = info.atencion_texto;
        exitoTexto = info.exito_texto;
        candidatoManager.SetData(info.candidatos_categoria, info.maximo_respuestas);
    }
    // An election without candidates is shown too, with its empty list.
    UpdateRect();
}

// Runs beside the rest of the setup, so the screen does not wait for the picture. The address is
// taken by value because the coroutine needs it after the caller has gone on.
Routine QNVotaManager::LoadLogo(QString url)
{
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(720, 720));
    if (picture.ok()) {
        logo = picture.image;
        // The cast keeps the fraction: 720 by 480 gives 1.5, where whole-number division would
        // give 1.
        logoRatio = static_cast<double>(picture.image.width()) / picture.image.height();
    } else
        qCDebug(lcPeople).noquote() << "Logo: " + picture.errorText;
}

Routine QNVotaManager::UpdateRect()
{
    // The rows measure themselves, then the content.
    co_await NextFrame();
    co_await NextFrame();
    // A counter rather than a flag, so each pass gives a new value and counts as a change.
    scrollReset = *scrollReset + 1;
    if (*closingMode) {
        scrollEnabled = false;
        votaPinned = false;
    } else {
        SetMainScroll();
        // One more frame lets the new scroll state take effect before the opening move.
        co_await NextFrame();
    }
    if (!*hasInit)
        MoveMainRectAtStart();
}

void QNVotaManager::SetMainScroll()
{
    // A list shorter than the visible area does not scroll, and its vote area stays at the bottom.
    minRectHeight = *viewHeight - 180;
    // A view height of 1000 leaves 820: content of 600 pins the vote area, while content of
    // exactly 820 scrolls.
    const bool shortList = *contentHeight < minRectHeight;
    votaPinned = shortList;
    scrollEnabled = !shortList;
}

void QNVotaManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void QNVotaManager::SetVotar()
{
    if (isSendingData)
        return;
    // The marks cannot exceed the maximum, so passing this test means exactly that many are set:
    // with a maximum of 3, two marks bring the warning and three open the panel.
    if (*candidatoManager.countRespuestas < *candidatoManager.maximoRespuestas) {
        Warn(qnVotaData.qnvota.votar_error_respuestas_faltantes);
        return;
    }
    if (m_atencion)
        m_atencion->SetWarning(QString(), false, true, false);
}

void QNVotaManager::SetSendVotar()
{
    if (isSendingData)
        return;
    if (loading)
        loading->EnableLoading(true);
    if (m_atencion)
        m_atencion->ForceClose();
    // Set before the coroutine starts, so that a second tap during the post returns at the top.
    isSendingData = true;
    SendVotar(candidatoManager.GetCandidatosID());
}

Routine QNVotaManager::SendVotar(QString candidatos)
{
    const Form form{{"id_usuario", ProfileManager::GetID()},
                    {"candidatos", candidatos},
                    {"id_votacion", qnVotaData.qnvota.id_votacion}};
    const Reply reply = co_await Http::Post(PhpManager::GetQNVotaWebService(1), form.encoded(), 10s);
    Log::Reply(lcPeople, u"Votar: ", reply.ok() ? reply.text() : reply.errorText);
    // The lock and the loading sign are released before the result is examined, so a failed post
    // leaves the marks in place and the user can try again.
    isSendingData = false;
    if (loading)
        loading->EnableLoading(false);
    if (!reply.failed()) {
        if (m_exito)
            m_exito->SetWarning(QString(), false, true, false);
        AnalyticsSettings::Send(u"QN Vota - Votacion realizada"_qs);
        co_return;
    }
    // A failed connection and a timeout ask the user to check the network; other failures ask to
    // try later.
    const bool connection = reply.error == Reply::Error::CannotConnect || reply.error == Reply::Error::Timeout;
    Warn(connection ? NoConnection : Later);
}

bool QNVotaManager::PanelsAnimating() const
{
    // The casts bring the three pointers to one type, which the braced list needs. A panel that is
    // absent is skipped.
    for (const PanelWarning* panel :
         {static_cast<const PanelWarning*>(m_atencion.data()), static_cast<const PanelWarning*>(m_exito.data()),
          static_cast<const PanelWarning*>(GenericPanelWarning::instance.data())}) {
        if (panel && panel->GetAnimatingState())
            return true;
    }
    return false;
}

// Also reached from BackButton when the success panel is up, so both ways out close the panel
// before leaving the section.
void QNVotaManager::CloseAfterVote()
{
    if (*isStarting || isSendingData || PanelsAnimating())
        return;
    if (m_exito)
        m_exito->ClosePanel();
    ExitSection(true, true);
}

void QNVotaManager::BackButton()
{
    // Taps are ignored while a panel moves, so the checks below see panels that are at rest.
    if (*isStarting || isSendingData || PanelsAnimating())
        return;
    // Each press undoes one layer: a general warning first, then the attention panel. The success
    // panel leads out of the section, since the vote is already sent.
    if (GenericPanelWarning::instance && GenericPanelWarning::instance->IsActive()) {
        GenericPanelWarning::instance->ClosePanel();
        return;
    }
    if (m_atencion && m_atencion->IsActive()) {
        m_atencion->ForceClose();
        return;
    }
    if (m_exito && m_exito->IsActive()) {
        CloseAfterVote();
        return;
    }
    ExitSection(true, true);
}

void QNVotaManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

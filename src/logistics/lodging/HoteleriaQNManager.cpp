/*
 * Runs the root of the lodging section and lends its shared pieces to the sub-screens through
 * HoteleriaHost. While the section is active, the base's profile signal runs CargarDatos, which
 * refreshes the counters and asks whether finished requests wait for a rating; if some do, the
 * rating screen slides in by itself. Sub-screens, overlay and photo card all move by tweens that
 * write to state values, so a new movement has to deal with the one still running.
 */
#include "logistics/lodging/HoteleriaQNManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcHoteleria, "logistics.hoteleria")

using namespace QN::Hoteleria;

HoteleriaQNManager::HoteleriaQNManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

HoteleriaQNManager::~HoteleriaQNManager() = default;

void HoteleriaQNManager::OnCreated()
{
    SectionBase::OnCreated();
}

void HoteleriaQNManager::OnStarted()
{
    SectionBase::OnStarted();
    CheckIfProfilesExists();
}

void HoteleriaQNManager::OnActivated()
{
    SectionBase::OnActivated();
    // Connects once: a second connection would load everything twice for each signal.
    if (!m_onProfile)
        m_onProfile = connect(this, &SectionBase::OnCheckProfileExistence, this, &HoteleriaQNManager::CargarDatos);
}

void HoteleriaQNManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_onProfile);
    // Emptied so that the test in OnActivated lets the next activation connect again.
    m_onProfile = {};
}

void HoteleriaQNManager::CargarDatos()
{
    MoveMainRectAtStart();
    VerificarEvaluacionPendiente();
    scMisSolicitudes.RefrescarContadorSolicitudes();
    scConsultaySugerencia.CargarCantidadMensajesPendientes();
}

void HoteleriaQNManager::backToMain()
{
    ExitSection(true, true);
}

void HoteleriaQNManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

// The loading pair.

void HoteleriaQNManager::CargandoModulo()
{
    if (loading)
        loading->EnableLoading(true);
    // A slide-out still running would go on moving the overlay away, and its end would make it
    // transparent in the middle of the new loading.
    if (m_overlay)
        m_overlay->Stop();
    overlayX = 0;
    overlayAlpha = 1;
}

void HoteleriaQNManager::CargaModuloFinalizada()
{
    if (loading)
        loading->EnableLoading(false);
    if (m_overlay)
        m_overlay->Stop();
    // The overlay turns transparent only when the slide has ended, so it is still seen while it
    // leaves. As no count is kept, one call ends the loading for whoever else had started one.
    m_overlay = Tween::Run(
        this, *overlayX, baseOffsetX, 0.5s, Curve::InSine, [this](double x) { overlayX = x; },
        [this] { overlayAlpha = 0; });
}

Routine HoteleriaQNManager::FalsoCargando()
{
    CargandoModulo();
    co_await Wait(0.5s);
    // Ends any real loading that is under way too, since both use the same overlay.
    CargaModuloFinalizada();
}

// Sub-screens.

State<double>& HoteleriaQNManager::Offset(int target)
{
    // The default stands for ModNuevaSolicitud; both callers reject numbers out of range before
    // they get here.
    switch (target) {
    case ModConsultasYSugerencias:
        return consultasYSugerenciasX;
    case ModMisSolicitudes:
        return misSolicitudesX;
    case ModBuenasPracticas:
        return buenasPracticasX;
    case ModEvalue:
        return evalueSolicitudX;
    default:
        return nuevaSolicitudX;
    }
}

void HoteleriaQNManager::HabilitarModulo(int target)
{
    // The number also indexes m_slides, which has five places: a new sub-screen needs a larger
    // array, a case in Offset and a new limit here.
    if (target < 0 || target > ModEvalue)
        return;
    State<double>& x = Offset(target);
    // Two tweens must not write the same offset, or the screen would be pulled both ways.
    if (m_slides[target])
        m_slides[target]->Stop();
    // Starts from the present offset: a screen caught at 400 on its way out comes back from 400 to
    // 0, without a jump.
    m_slides[target] = Tween::Run(this, *x, 0, 0.5s, Curve::InSine, [&x](double v) { x = v; });
}

void HoteleriaQNManager::DeshabilitarModulo(int target)
{
    if (target < 0 || target > ModEvalue)
        return;
    State<double>& x = Offset(target);
    if (m_slides[target])
        m_slides[target]->Stop();
    m_slides[target] = Tween::Run(this, *x, baseOffsetX, 0.5s, Curve::OutSine, [&x](double v) { x = v; });
}

// The photo-source chooser.

void HoteleriaQNManager::ActivarPhotoEditor(PhotoItem* target)
{
    // Set before the chooser opens, because SetPhotoMode hands this slot to the photo manager.
    photoTarget = target;
    EnablePhotoEdit(true);
}

void HoteleriaQNManager::EnablePhotoEdit(bool tog)
{
    qCDebug(lcHoteleria).noquote() << u"EnablePhotoEdit: "_qs + (tog ? u"True"_qs : u"False"_qs);
    // A call made during the animation is dropped, not kept for later.
    if (*isPhotoEditAnimating)
        return;
    isPhotoEditAnimating = true;
    isPhotoEdit = tog;
    if (tog) {
        photoCardY = PhotoCardHidden;
        photoPanelShown = true;
        m_photoCard = Tween::Run(
            this, PhotoCardHidden, PhotoCardShown, 0.25s, Curve::OutSine, [this](double y) { photoCardY = y; },
            [this] { isPhotoEditAnimating = false; });
    } else {
        m_photoCard = Tween::Run(
            this, *photoCardY, PhotoCardHidden, 0.25s, Curve::OutSine, [this](double y) { photoCardY = y; },
            [this] {
                // The panel goes only after the card has slid down; hiding it earlier would cut
                // the movement short.
                photoPanelShown = false;
                isPhotoEditAnimating = false;
            });
    }
}

void HoteleriaQNManager::SetPhotoMode(int mode)
{
    // Looked up on first use, and again if the manager held has been destroyed, since a QPointer
    // then reads as null.
    if (!photoManager)
        photoManager = PhotoManager::instance;
    qCDebug(lcHoteleria) << "SetPhotoMode: " << mode;
    // The slot may have been destroyed while the chooser was open; then no photo is asked for and
    // the chooser just closes.
    if (photoManager && photoTarget) {
        if (mode == 1)
            photoManager->TakePhotoGallery(photoTarget);
        else if (mode == 0)
            photoManager->TakePhotoCam(photoTarget);
    }
    EnablePhotoEdit(false);
}

// Requests waiting to be rated.

Routine HoteleriaQNManager::VerificarEvaluacionPendiente()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(16), form.encoded(), 15s);
    // A failed check is only logged: the worker sees no warning and the section stays usable.
    if (!reply.ok()) {
        qCDebug(lcHoteleria).noquote() << "error verificar evaluacion pendientes " + reply.errorText;
        co_return;
    }
    Log::Reply(lcHoteleria, u"hay evaluaciones pendientes ", reply.body);
    const std::optional<Solicitudes> read = Json::Read<Solicitudes>(reply.body);
    if (!read) {
        qCDebug(lcHoteleria) << "error verificar evaluacion pendientes: the reply is no object";
        co_return;
    }
    solicitudesPorEvaluar = *read;
    // With nothing to rate the screen stays out of sight, and Iniciar is not called with an empty
    // list.
    if (solicitudesPorEvaluar.solicitudes.isEmpty())
        co_return;
    HabilitarModulo(ModEvalue);
    scEvalueSolicitud.Iniciar(solicitudesPorEvaluar);
}

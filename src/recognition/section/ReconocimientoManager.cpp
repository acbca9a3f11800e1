/*
 * Ties the parts of the section together and keeps its navigation level in step with the screen
 * shown. The web services are loaded when the profile check reports back, and only while the
 * section is active. Entrar sets the level and starts the slide; BackButton fires the back action
 * of the current level and then lowers it. Both do nothing while scMain.moverOn is set.
 */
#include "recognition/section/ReconocimientoManager.h"

#include "core/sections/SceneLoader.h"
#include "engine/Log.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/wizard/RecoAjustes.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcReco)

namespace Reco {

ReconocimientoManager::ReconocimientoManager(QQuickItem* parent)
    : SectionBase(parent)
{
    client.scMain = &scMain;
    // A new medal put away lands on the home's medal, which bounces.
    connect(&medalla, &ScMedallasComite::activeChanged, &muro, [this] {
        // The signal comes for both changes of active; only the end of the announcement moves the
        // wall's medal.
        if (!*medalla.active)
            muro.MoverMedalla();
    });
}

ReconocimientoManager::~ReconocimientoManager() = default;

void ReconocimientoManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ReconocimientoManager::OnStarted()
{
    SectionBase::OnStarted();
    // The programme shows itself at once; its data fills in as it arrives.
    MoveMainRectAtStart();
    CheckIfProfilesExists();
}

void ReconocimientoManager::OnActivated()
{
    SectionBase::OnActivated();
    // The handle is kept so that OnDeactivated can drop this connection. Left in place, it would
    // add up with each activation and load the services several times for one signal.
    m_startData = connect(this, &SectionBase::OnCheckProfileExistence, this, &ReconocimientoManager::LoadWebservice);
}

void ReconocimientoManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_startData);
}

void ReconocimientoManager::LoadWebservice()
{
    client.ActivateWebservice();
}

void ReconocimientoManager::ChangeSeccion(int i)
{
    seccion = i;
    if (i == 2 && ReconScreens::stepOne) {
        ReconScreens::stepOne->HideNotFound();
        ReconScreens::stepOne->ResetParametros();
    }
}

void ReconocimientoManager::ResetSeccion()
{
    seccion = 0;
}

void ReconocimientoManager::Entrar(int nivel, Pantalla* pantalla)
{
    if (*scMain.moverOn || !homeVentana)
        return;
    ChangeSeccion(nivel);
    homeVentana->Moveon(pantalla);
}

void ReconocimientoManager::Reconocer(Pantalla* pasoUno, int modalidad)
{
    // Entrar makes the same check but returns nothing, so without this one a modality could be
    // activated with no slide to its screen.
    if (*scMain.moverOn || !homeVentana)
        return;
    Entrar(2, pasoUno);
    // After the reset of step 1, as if the user had chosen it there.
    if (modalidad == 0)
        return;
    StepOneScreen* one = RecoAjustes::PrimeraVersion() ? ReconScreens::firstStepOne : ReconScreens::stepOne;
    if (one)
        one->ActivarModalidad(modalidad);
}

void ReconocimientoManager::MostrarMuro(bool externos)
{
    muro.CambiarEstadoBotones(externos);
    if (externos)
        muro.CallExternalReconocimientos();
    else
        muro.CallInternalReconocimientos();
}

void ReconocimientoManager::BackButton()
{
    // A slide whose end would be dropped must not lower the level either.
    if (*isStarting || *scMain.moverOn)
        return;
    const int level = *seccion;
    if (level == 0) {
        ExitSection(true, true);
        return;
    }
    // An open members' panel uses up the key press: it closes and the level stays.
    if (ReconScreens::stepOne && ReconScreens::stepOne->IsPanelIntegrantes()) {
        ReconScreens::stepOne->PanelIntegrantes(false);
        return;
    }
    // The list starts at level 1, hence the offset. From level 4 the action at index 3 fires and
    // the level becomes 3; levels 1 and 2 both lead to the home.
    if (level >= 1 && level - 1 < recoBackButtons.size() && recoBackButtons[level - 1])
        Q_EMIT recoBackButtons[level - 1]->backButtonEvent();
    switch (level) {
    case 1:
    case 2:
        seccion = 0;
        break;
    case 3:
    case 4:
    case 5:
        // Assigned directly, because ChangeSeccion would reset step 1 on the way back from level 3
        // to 2.
        seccion = level - 1;
        break;
    default:
        qCDebug(lcReco) << "atrás";
        break;
    }
}

void ReconocimientoManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

} // namespace Reco

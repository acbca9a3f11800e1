/*
 * Plays the announcement of a medal as a chain of timed steps. Init resets the flags and fades the
 * group in, MostrarMedalla starts the entry, Tocado starts the exit, and OcultarMedalla reports to
 * the client and gives the touches back. The text in estado drives the order: Trigger moves it
 * from in to mid by a timer, and from mid to out on a stop.
 */
#include "recognition/profile/ScMedallasComite.h"

#include "engine/Clock.h"
#include "engine/Sound.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconAudioManager.h"

namespace Reco {

ScMedallasComite::ScMedallasComite(ReconScWebservices* client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
    medallasComite = this;
    ReconScreens::medal = this;
}

ScMedallasComite::~ScMedallasComite()
{
    // Another instance may have registered itself since; its pointer must not be cleared.
    if (ReconScreens::medal == this)
        ReconScreens::medal = nullptr;
}

void ScMedallasComite::Init()
{
    id = 0;
    active = true;
    blocksInput = true;
    finishAnimation = false;
    isPlay = false;
    estado = QString();
    Tween::Run(
        this, *alpha, 1, 0.8s, Curve::OutSine, [this](double a) { alpha = a; }, [this] { MostrarMedalla(); }, 0.3s);
}

void ScMedallasComite::MostrarMedalla()
{
    Trigger(u"Play"_qs);
    // Runs for the same 1.5 s as the change to MedallaOro_mid in Trigger. Tocado needs both, so
    // touches during the entry do nothing.
    Clock::After(Seconds(entrada), this, [this] { isPlay = true; });
    Sound::Play(ReconAudioManager::Clip(ReconAudioManager::app_bright_alert));
}

void ScMedallasComite::Trigger(const QString& trigger)
{
    if (trigger == u"Play") {
        estado = u"MedallaOro_in"_qs;
        Clock::After(Seconds(entrada), this, [this] {
            // The timer is not cancelled, so it checks that the entry is still the current state
            // before moving on.
            if (*estado == u"MedallaOro_in")
                estado = u"MedallaOro_mid"_qs;
        });
    } else if (trigger == u"Stop" && *estado == u"MedallaOro_mid") {
        estado = u"MedallaOro_out"_qs;
        Out();
    }
}

void ScMedallasComite::Out()
{
    if (*finishAnimation)
        return;
    finishAnimation = true;
    Tween::Run(
        this, *alpha, 0, 0.8s, Curve::OutSine, [this](double a) { alpha = a; }, [this] { OcultarMedalla(); }, 1s);
    Sound::Play(ReconAudioManager::Clip(ReconAudioManager::deep_interface_whoosh));
}

void ScMedallasComite::Tocado()
{
    if (*isPlay && *estado == u"MedallaOro_mid" && !*finishAnimation) {
        Trigger(u"Stop"_qs);
        isPlay = false;
    }
}

void ScMedallasComite::OcultarMedalla()
{
    m_client->UpdateMedalla();
    blocksInput = false;
    active = false;
}

} // namespace Reco

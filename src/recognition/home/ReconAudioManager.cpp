/*
 * Maps each sound kind to one of five bundled clips and hands the clip's resource URL to the sound
 * engine. AudioPlay() goes through Clip(), which needs no instance, so a caller can also get the
 * URL alone. For example, message_send resolves to sparkle.wav.
 */
#include "recognition/home/ReconAudioManager.h"

#include "engine/Sound.h"

namespace Reco {

namespace {

/// Kinds share the few clips of the programme: a pop, a like, a sparkle and the medal's chime and swoosh.
const char* ClipName(ReconAudioManager::AudioTipo audio)
{
    using A = ReconAudioManager;
    switch (audio) {
    case A::add_note:
    case A::light_interface_tone:
    case A::minimal_button:
    case A::hud_switch:
        return "like";
    case A::complete_success_sound:
    case A::succesful_data_transmission:
    case A::mellow_confirmation_sound:
    case A::app_done_ding:
    case A::done_ding:
    case A::message_send:
        return "sparkle";
    case A::app_bright_alert:
    case A::futuristic_new_alert:
    case A::interface_bell_signal_notification:
    case A::xylophone_ui_alert:
    case A::reminder_mallet:
    case A::tropical_alert:
        return "medal_in";
    case A::deep_interface_whoosh:
    case A::infographic_whoosh:
    case A::swoosh_ui_complete:
        return "medal_out";
    // Kinds not listed above, such as alert_fx and notification_fx, share this clip, and so does a
    // newly added kind until it gets a case.
    default:
        return "pop";
    }
}

} // namespace

ReconAudioManager::ReconAudioManager(QObject* parent)
    : QObject(parent)
{
    // The player constructed last is the one reached through the static pointer.
    reconAudioManager = this;
}

ReconAudioManager::~ReconAudioManager() = default;

QUrl ReconAudioManager::Clip(AudioTipo audio)
{
    return QUrl(u"qrc:/Velunda/Recognition/sounds/"_qs + QLatin1StringView(ClipName(audio)) + u".wav"_qs);
}

void ReconAudioManager::AudioPlay(AudioTipo audio)
{
    Sound::Play(Clip(audio));
}

} // namespace Reco

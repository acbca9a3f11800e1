/*
 * Declares the sound kinds and the player that QML and C++ code use to play them. QML gets the
 * instance from C++ and calls AudioPlay() with a kind; C++ can reach the same object through the
 * static pointer.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// The programme's sounds: one short clip for each kind, played on request.
class ReconAudioManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its sound player")

public:
    // Several kinds may share a clip, so the names tell occasions apart, not sounds.
    enum AudioTipo {
        pop,
        add_note,
        alert_fx,
        app_bright_alert,
        app_done_ding,
        complete_success_sound,
        deep_interface_whoosh,
        done_ding,
        elegant_percussive_popt,
        error_promp_alert,
        futuristic_new_alert,
        hud_switch,
        infographic_whoosh,
        interface_bell_signal_notification,
        light_call_sms_message,
        light_interface_tone,
        mellow_confirmation_sound,
        message_send,
        minimal_button,
        new_message_receibe,
        notification_fx,
        percussion_confirm_fx,
        prompt_remimder,
        reminder_mallet,
        succesful_data_transmission,
        swoosh_ui_complete,
        tropical_alert,
        web_chat_message,
        xylophone_ui_alert,
    };
    // Makes the kinds usable by name from QML.
    Q_ENUM(AudioTipo)

    explicit ReconAudioManager(QObject* parent = nullptr);
    ~ReconAudioManager() override;

    // Becomes null by itself when the player is destroyed, so the destructor need not clear it;
    // check it before use.
    static inline QPointer<ReconAudioManager> reconAudioManager;

    /// The clip of each kind, in the order of `AudioTipo`.
    static QUrl Clip(AudioTipo audio);
    Q_INVOKABLE void AudioPlay(Reco::ReconAudioManager::AudioTipo audio);
};

} // namespace Reco

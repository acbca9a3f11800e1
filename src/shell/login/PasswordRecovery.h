#pragma once

#include "engine/State.h"
#include "engine/Tween.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

/// The password-recovery form: the sheet grows and the sign-in form gives way to the e-mail field, whose address
/// goes to the server, and back. The states it drives belong to its owner, which the scene reads.
class PasswordRecovery : public QObject {
    Q_OBJECT

public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual void Warn(const QString& text) = 0;
        /// The indicator of the request; `forceDisappear` leaves the form hidden as the indicator goes.
        virtual void ShowSending(bool on, bool forceDisappear) = 0;
        /// The server will send the recovery e-mail.
        virtual void Sent() = 0;
    };

    /// The owner's states that show the form.
    struct View {
        State<QString>& mailText;
        State<double>& recoAlpha;
        State<bool>& recoInteractable;
        State<double>& exitRecoAlpha;
        State<bool>& exitRecoInteractable;
        State<double>& logoAlpha;
        State<double>& extraHeight;
        State<bool>& isOpen;
        State<bool>& success;
        /// The sign-in form, which gives way to the recovery form.
        State<double>& loginAlpha;
        State<bool>& loginInteractable;
    };

    PasswordRecovery(Host* host, View view, QObject* parent);

    QString recoMail;

    /// Opens (`tog`) or closes the form; open, the sheet is `grown` taller than at rest.
    void Open(bool tog, double grown);
    /// The send button: an address with an "@" goes to the server.
    void Send();
    void ResetMail();
    /// Keeps what the field holds.
    void TakeMail();

private:
    void StopTweens();
    void FadeFormIn(bool recovery);
    Routine SendPassOlvidado();

    Host* m_host;
    View m_view;
    QList<QPointer<Tween>> m_tweens;
};

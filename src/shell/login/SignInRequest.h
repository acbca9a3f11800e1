#pragma once

#include "engine/Routine.h"
#include "shell/login/LoginRecords.h"

#include <QObject>
#include <QString>

/// The sign-in request and what its answer starts: the user's profile and push token, the forced password change
/// when the server asks for it, the modules of the user's privilege and the profile picture.
class SignInRequest : public QObject {
    Q_OBJECT

public:
    class Host {
    public:
        virtual ~Host() = default;
        /// The sign-in did not happen; `text` is the warning to show.
        virtual void SignInFailed(const QString& text) = 0;
        /// The user must choose a new password; the sign-in waits while `PasswordPending` holds.
        virtual void AskNewPassword() = 0;
        virtual bool PasswordPending() const = 0;
        /// The user is signed in and every request of the sign-in has been answered.
        virtual void SignedIn() = 0;
    };

    SignInRequest(Host* host, QObject* parent);

    /// The reply of the last sign-in that the server accepted.
    LoginObject::MainLoginData loginData;

    /// Posts the RUT as typed and the password, and carries the sign-in through to its end or its failure.
    Routine Send(QString rut, QString password);

private:
    Routine UpdateToken(int id, QString token);
    Routine GetSeccionesUser();
    Routine LoadProfilePic(QString url);

    Host* m_host;
};

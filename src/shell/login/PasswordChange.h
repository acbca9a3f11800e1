#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QString>

/// The password change that the server may ask for during the sign-in: the panel with the two fields, their
/// checks, the request and its turning wait. The states it drives belong to its owner, which the scene reads.
class PasswordChange : public QObject {
    Q_OBJECT

public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual void Warn(const QString& text) = 0;
        /// The server took `password`: it is the user's password from now on.
        virtual void PasswordChanged(const QString& password) = 0;
    };

    /// The owner's states that show the change.
    struct View {
        GenericPanel& panel;
        State<QString>& newPassText;
        State<QString>& repeatNewPassText;
        State<double>& areaScale;
        State<bool>& waiting;
        State<double>& angle;
        /// Holds while the panel is up: the sign-in waits for it.
        State<bool>& waitForUpdatePass;
        /// Where the panel waits off-screen to the right.
        double offsetX;
    };

    PasswordChange(Host* host, View view, QObject* parent);

    QString newPass;
    QString repeatNewPass;

    /// The panel waits off-screen, hidden.
    void Park();
    void EnablePanel(bool tog);
    /// The send button: both fields must match and not be empty.
    void Send();
    /// Field 0 is the new password, 1 its repetition: `Reset` empties one, `Take` keeps what it holds.
    void Reset(int mode);
    void Take(int mode);

private:
    Routine RotateLoading();
    Routine UpdatePass(int id, QString p, int state);
    void KillPanel();

    Host* m_host;
    View m_view;
    QPointer<QObject> m_tweens;
};

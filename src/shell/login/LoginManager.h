#pragma once

#include "core/ui/GenericPanel.h"
#include "core/ui/PanelWarning.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "shell/login/FieldReadout.h"
#include "shell/login/LoginScreenLoading.h"
#include "shell/login/PasswordChange.h"
#include "shell/login/PasswordRecovery.h"
#include "shell/login/Rut.h"
#include "shell/login/SignInRequest.h"
#include "shell/login/VersionCheck.h"

#include <QPointer>
#include <QString>

/// The login screen: splash, version check, update warning, the saved sign-in, the sign-in form with its RUT
/// checks, the forced password change and the password-recovery form; it hands over to the home screen. The
/// version check, the sign-in request, the password change and the recovery form are collaborators that it owns;
/// the states that they drive are its own, for the scene to read.
class LoginManager : public Component,
                     private VersionCheck::Host,
                     private SignInRequest::Host,
                     private PasswordChange::Host,
                     private PasswordRecovery::Host {
    Q_OBJECT
    QML_ELEMENT
    /// The scene's locked update warning.
    Q_PROPERTY(PanelWarning* updateWarning READ UpdateWarningPanel WRITE SetUpdateWarning NOTIFY updateWarningChanged)
    /// The full-screen read-out of the field being typed into.
    Q_PROPERTY(GenericInputViewer* inputViewer READ InputViewer WRITE SetInputViewer NOTIFY inputViewerChanged)

    // Splash and its black cover.
    STATE(double, blackAlpha, 1)
    STATE(double, splashAlpha, 1)
    STATE(double, splashX, 0)
    STATE(bool, splashInteractable, true)
    STATE(QString, versionLabel)
    // The whole login panel; it slides down when the home screen is up.
    STATE(double, mainY, 0)

    // The version-check panel.
    OWNED(GenericPanel, updateLoadingPanel, GenericPanel::X)
    STATE(bool, updateSpinnerShown, false)
    STATE(bool, updateBoxShown, false)
    STATE(QString, updWarningTitle)
    STATE(QString, updWarningText)
    STATE(bool, updateLoadingHasError, false)
    STATE(bool, hasNewVersion, false)

    // Connecting indicators.
    OWNED(LoginScreenLoading, loginLoading)
    OWNED(LoginScreenLoading, splashLoginLoading)
    STATE(bool, loadSplash, false)

    // Sign-in form.
    INPUT(QString, rutText)
    INPUT(QString, passText)
    STATE(bool, recordar, false)
    STATE(double, loginAlpha, 1)
    STATE(bool, loginInteractable, true)
    STATE(bool, isLogin, false)

    // Recovery form.
    INPUT(QString, recoMailText)
    STATE(double, recoAlpha, 0)
    STATE(bool, recoInteractable, false)
    STATE(double, exitRecoAlpha, 0)
    STATE(bool, exitRecoInteractable, false)
    STATE(double, logoAlpha, 1)
    /// How much taller the form's sheet is than at rest, while the recovery form opens.
    STATE(double, loginExtraHeight, 0)
    STATE(bool, isRecordarPass, false)
    STATE(bool, recoSuccess, false)

    // Forced password change.
    OWNED(GenericPanel, newPassPanel, GenericPanel::X)
    INPUT(QString, newPassText)
    INPUT(QString, repeatNewPassText)
    STATE(double, newPassAreaScale, 0)
    STATE(bool, newPassWaiting, false)
    STATE(double, newPassAngle, 0)
    STATE(bool, waitForUpdatePass, false)

public:
    explicit LoginManager(QQuickItem* parent = nullptr);
    ~LoginManager() override;

    static QPointer<LoginManager> instance;
    /// Set once the first version check of the run has handed over to the saved sign-in.
    static bool skipLoad;

    static inline const Setting<QString> appVersion{"app.version", QStringLiteral("1.0.0"),
                                                    QStringLiteral("The app's own version, as the server lists it")};

    /// Where panels wait off-screen to the right.
    double baseOffsetX = 1134;
    /// The sheet's extra height when the recovery form is open, at the reference height.
    double baseNewHeight = 320;
    double baseHeightRect = 1920;
    /// The login panel's height: how far it slides down when the home screen is up.
    double yOffset = 1920;

    QString rut;
    QString pass;
    bool recordarIni = false;

    // Splash and the saved sign-in.
    Routine LoadGame();
    Routine FadeSplash(bool canDisableSplash);
    Q_INVOKABLE void DisableSplash();
    Q_INVOKABLE void RecordarContrasena();
    /// The remember-me toggle's handler.
    Q_INVOKABLE void SetRecordar(bool on);
    void OpenLoading(bool tog, int mode, bool forceDissapear);
    Routine SaveLogin(bool guardar);
    Routine LoadingScene();
    /// The home screen is up: the login slides away and unloads.
    Q_INVOKABLE static void CloseLoginFromMain();
    Q_INVOKABLE void CloseLogin();
    Routine DelayCloseLogin();
    void KillLogin();

    // RUT. Each field's focus handler also opens the read-out, titled with the field's placeholder, or closes it.
    Q_INVOKABLE void RutFocus(bool editing, const QString& title = {});
    Q_INVOKABLE void ResetRut();
    Q_INVOKABLE void SetRut();
    static QString ValidaRut(const QString& text) { return Rut::ValidaRut(text); }
    static QString Digito(int n) { return Rut::Digito(n); }
    Q_INVOKABLE void SetPass();
    Q_INVOKABLE void PassFocus(bool editing, const QString& title = {});

    // Sign-in.
    Q_INVOKABLE void Login();

    // Forced password change.
    Q_INVOKABLE void SendNewPass();
    Q_INVOKABLE void ResetNewPass(int mode);
    Q_INVOKABLE void SetNewPass(int mode);
    /// A new-password field took or lost the focus.
    Q_INVOKABLE void NewPassFocus(int mode, bool editing, const QString& title = {});

    // Recovery.
    Q_INVOKABLE void OpenRecordarPass(bool tog);
    Q_INVOKABLE void PassOlvidado();
    Q_INVOKABLE void SetRecoMail();
    Q_INVOKABLE void RecoMailFocus(bool editing, const QString& title = {});
    void ForceBackToLogin();

    /// The update warning of the scene.
    PanelWarning* UpdateWarningPanel() const { return panelUpdate; }
    void SetUpdateWarning(PanelWarning* warning)
    {
        panelUpdate = warning;
        Q_EMIT updateWarningChanged();
    }
    Q_SIGNAL void updateWarningChanged();

    GenericInputViewer* InputViewer() const { return m_readout.Viewer(); }
    void SetInputViewer(GenericInputViewer* viewer)
    {
        m_readout.SetViewer(viewer);
        Q_EMIT inputViewerChanged();
    }
    Q_SIGNAL void inputViewerChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    using Typed = FieldReadout::Field;
    void OpenViewer(Typed field, const QString& title);
    void Warn(const QString& text) override;

    void VersionChecked() override;
    void SignInFailed(const QString& text) override;
    void AskNewPassword() override;
    bool PasswordPending() const override;
    void SignedIn() override;
    void PasswordChanged(const QString& password) override;
    void ShowSending(bool on, bool forceDisappear) override;
    void Sent() override;

    QPointer<PanelWarning> panelWarning;
    QPointer<PanelWarning> panelUpdate;
    FieldReadout m_readout;
    QMetaObject::Connection m_warningClosing;
    QString m_rutShown;

    VersionCheck m_version{this,
                           {updateLoadingPanel, updateSpinnerShown, updateBoxShown, updWarningTitle, updWarningText,
                            updateLoadingHasError, hasNewVersion, baseOffsetX},
                           this};
    SignInRequest m_signIn{this, this};
    PasswordChange m_passChange{this,
                                {newPassPanel, newPassText, repeatNewPassText, newPassAreaScale, newPassWaiting,
                                 newPassAngle, waitForUpdatePass, baseOffsetX},
                                this};
    PasswordRecovery m_recovery{this,
                                {recoMailText, recoAlpha, recoInteractable, exitRecoAlpha, exitRecoInteractable,
                                 logoAlpha, loginExtraHeight, isRecordarPass, recoSuccess, loginAlpha,
                                 loginInteractable},
                                this};
};

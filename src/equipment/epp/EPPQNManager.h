#pragma once

#include "core/sections/SectionBase.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/epp/EPPAdminSolicitudes.h"
#include "equipment/epp/EPPHost.h"
#include "equipment/epp/EPPManager.h"
#include "equipment/epp/EPPNuevaSolicitud.h"
#include "equipment/epp/EPPNuevaSolicitudJefe.h"
#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPRetiro.h"
#include "equipment/epp/PlantillasEPP.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class Tween;

/// The protective-equipment section: the menu that fits a worker or a supervisor, the user's contact data,
/// the pulsing pick-up badge, and the panels of the worker's request, the request states and the pick-up,
/// with the outcome of a send. The device back key does nothing here: the header's arrow leaves.
class EPPQNManager : public SectionBase, private EPPHost {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, isJefe, false)
    STATE(bool, isFormularioJefe, false)
    /// The supervisor check has answered: the menu fits the user.
    STATE(bool, menuListo, false)

    // The user's data and the contact edit.
    STATE(QString, display_area)
    STATE(QString, display_cargo)
    STATE(QString, display_fono)
    STATE(QString, display_email)
    INPUT(QString, inputFono)
    INPUT(QString, inputEmail)
    /// The e-mail's accept button: usable exactly when the input holds a valid address.
    DERIVED(bool, emailButton, IsValidEmail(*inputEmail))
    DERIVED(bool, fonoButton, !inputFono->trimmed().isEmpty() && *inputFono != *display_fono)
    /// The contact sentence, as rich text, and whether the address has come.
    STATE(QString, contactar)
    STATE(bool, hayContacto, false)

    // The menu and the panels that slide over it.
    STATE(double, mainAlpha, 1)
    STATE(double, solicitaX, 1080)
    STATE(double, solicitaAlpha, 0)
    STATE(double, estadoX, 1080)
    STATE(double, estadoAlpha, 0)
    STATE(double, retiroX, 1080)
    STATE(double, retiroAlpha, 0)
    /// The section's own loading overlay.
    STATE(bool, isLoadingShown, false)
    STATE(bool, panelSelectTallas, false)
    STATE(bool, panelAlerta, false)
    STATE(QString, alerta)
    STATE(double, solicitaJefeX, 1080)
    STATE(double, solicitaJefeAlpha, 0)

    // The outcome of a send.
    STATE(bool, veloExitoEnvio, false)
    STATE(QString, mensajeExito)
    STATE(QString, codigoExito)
    STATE(bool, veloNotExitoEnvio, false)
    STATE(QString, mensajeNotExito)
    STATE(QString, mensajeNotExito2)

    // The state details and the pick-up overlays.
    STATE(bool, veloEstadosPends, false)
    STATE(bool, veloEstadosPendsJefe, false)
    STATE(bool, veloEpprecibidos, false)
    STATE(bool, veloEpprecibidosJefe, false)
    STATE(bool, veloNotAll, false)
    STATE(bool, veloSendSolicitudDespacho, false)

    OWNED(EPPManager, boss2, this)
    OWNED(PlantillasEPP, selectorPlantilla, this)
    OWNED(EPPNuevaSolicitud, nuevasolicitudepp, this)
    OWNED(EPPNuevaSolicitudJefe, nuevaSolicJefe, this)
    OWNED(EPPAdminSolicitudes, adminsolic, this)
    OWNED(EPPRetiro, solicretiro, this)

public:
    explicit EPPQNManager(QQuickItem* parent = nullptr);
    ~EPPQNManager() override;

    static inline QPointer<EPPQNManager> instance;
    static EPPQNManager* GetInstance() { return instance; }
    const QString sceneName = QStringLiteral("EPP");

    /// The last request was accepted by the server.
    bool terminoSol = false;
    /// The section's contact address as received.
    QString correoContacto;
    /// The request opened in the pick-up view.
    QString lastCodeOpen;
    int _currentRecibidoSelected = 0;
    EPPObject::CheckFrecuenciaResultado resultado;

    void Kill() override;

    // Menu and panels.
    Q_INVOKABLE void backToMain();
    Q_INVOKABLE void goSolicita();
    void SolicitaEPPS();
    Q_INVOKABLE void goSolicitaEquipo();
    /// Opens the team request panel at its first stage.
    void GoSolicitaJefe() override;
    Q_INVOKABLE void goEstado();
    Q_INVOKABLE void goRetiro();
    Q_INVOKABLE void goOutSolicita();
    Q_INVOKABLE void goOutEstado();
    Q_INVOKABLE void goOutRetiro();
    Q_INVOKABLE void OpenTallas(bool open) override { panelSelectTallas = open; }
    Q_INVOKABLE void OpenPanelAlerta(bool open) { panelAlerta = open; }
    Q_INVOKABLE void GoEstadoPendientes();
    Q_INVOKABLE void GoEstadoFinalizadas();
    Q_INVOKABLE void startAfterSendSolicitar();
    Q_INVOKABLE void EnviarSolic();
    /// The success panel's control: back to the menu, with the count refreshed.
    Q_INVOKABLE void cerrarExito();
    Q_INVOKABLE void cerrarNotExito() { veloNotExitoEnvio = false; }

    // The state details and the pick-up.
    Q_INVOKABLE void cerrarDetalle();
    Q_INVOKABLE void cerrarRecibido();
    Q_INVOKABLE void checkSolicitudDespacho();
    Q_INVOKABLE void cerrarNotAll() { veloNotAll = false; }
    Q_INVOKABLE void EnviarFinish();
    Q_INVOKABLE void closeSendFinish();
    void startAfterSendRetiro();
    /// The state update after a pick-up; `ok`, when given, tells whether it went through.
    Routine UpdateEstado(QString code, bool* ok);

    // Contact data.
    Q_INVOKABLE void sendMail();
    static QString MyEscapeURL(const QString& url);
    static bool IsValidEmail(const QString& strIn);
    Q_INVOKABLE void acceptEmail();
    Q_INVOKABLE void acceptChangesPhone();
    /// The contact sentence as the html of a rich text.
    Q_INVOKABLE QString Styled(const QString& markup) const;

    // Wizard support.
    /// While the team request is open, gives its next-step button the locked look.
    void TriggerActivarBotonContinuar();
    /// The wizards' hook with the chosen users and EPPs; it checks nothing.
    void CheckEPP(const QList<int>& id, const QStringList& ids,
                  bool grupo) override{Q_UNUSED(id) Q_UNUSED(ids) Q_UNUSED(grupo)} Routine
        CheckFrecuenciaEPP(QList<int> idUS, QStringList idsCheck, bool grupo);

    void isActuallyloading();
    void isActuallyNOTloading();
    void Warn(const QString& text) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool IsJefe() const override { return *isJefe; }
    bool IsFormularioJefe() const override { return *isFormularioJefe; }
    void ShowLoading(bool on) override { on ? isActuallyloading() : isActuallyNOTloading(); }
    void GoSolicita() override { goSolicita(); }
    void RequestStarted() override { terminoSol = false; }
    void ShowEstado(bool team) override { (team ? veloEstadosPendsJefe : veloEstadosPends) = true; }
    void ShowRecibido(bool team) override { (team ? veloEpprecibidosJefe : veloEpprecibidos) = true; }
    void PickUpOpened(const QString& code, int id) override;
    void TemplateChosen(int id) override;
    EPPManager* Store() override { return &boss2; }

    void Iniciar();
    Routine VerificadorJefe(std::function<void()> callback);
    Routine reloadDatos();
    Routine emailcontacto();
    /// Posts the contact data; on a failure `restore` puts back what was shown.
    Routine sendcorrtel(QString correo, QString telefono, std::function<void()> restore);
    void Resultado(bool ok, const std::optional<EPPObject::ServerReader>& reply);
    void ResultadoJefe(bool ok, const std::optional<EPPObject::ServerReader>& reply);
    Routine ConcluirYConfirmar();
    void SlideIn(State<double>& x, State<double>& alpha);
    void SlideOut(State<double>& x, State<double>& alpha, Curve curve);
    void Recount();

    QMetaObject::Connection m_start;
    /// The slide under way of each panel, by its offset.
    QHash<const void*, QPointer<Tween>> m_slides;
};

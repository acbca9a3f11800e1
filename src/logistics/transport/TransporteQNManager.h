#pragma once

#include "core/sections/SectionBase.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/transport/TransporteEleccion.h"
#include "logistics/transport/TransporteObject.h"
#include "logistics/transport/TransporteSolicitud.h"
#include "logistics/transport/TransporteTramos.h"
#include "logistics/transport/TransporteTurnos.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

/// The transport section: a worker asks for a bus seat or a flight for the shift change on one of the travel
/// days on offer, one way or round trip, sees the request he has made, edits it while the period is open and
/// cancels it. It shows over the home screen at once, with no slide-in.
class TransporteQNManager : public SectionBase, private TransportePasoHost {
    Q_OBJECT
    QML_ELEMENT

    // The main view: the worker's data, the travel days and the deadline.
    STATE(QString, nombreData)
    STATE(QString, rutData)
    STATE(QString, gerenciaData)
    INPUT(QString, fono_input)
    INPUT(QString, email_input)
    STATE(QString, day1Tit)
    STATE(QString, day2Tit)
    STATE(QString, day1Data)
    STATE(QString, day2Data)
    STATE(QString, plazotext)
    /// The request button: the period is open and there is no request yet.
    STATE(bool, canSolicitar, false)
    /// The closed panel and its text as received.
    STATE(bool, paneldatanotavailable, false)
    STATE(QString, currentwAvailableText)
    /// The section's own loading overlay.
    STATE(bool, isLoadingShown, false)

    // The request already made.
    OWNED(TransporteSolicitud, solicitud)

public:
    /// The wizard's form, which its steps fill in and the send posts; tests look at it.
    TransporteEleccion eleccion;

    // Panels: the main view's opacity, the request panel and the wizard over it.
    STATE(double, mainAlpha, 1)
    STATE(double, solicitaX, 1080)
    STATE(double, solicitaAlpha, 0)
    STATE(double, comenzarX, 1080)
    STATE(double, comenzarAlpha, 0)
    STATE(bool, isSolicita, false)
    STATE(bool, isSolicitaAnimating, false)

    /// The wizard: its step (1 to 3), and the first two steps, which fill in the form.
    STATE(int, step, 1)
    OWNED(TransporteTurnos, turnos, this, eleccion)
    OWNED(TransporteTramos, tramos, this, eleccion)

    // Step 3: the review; outbound lines 4, 5, 6 are the seat, the time and the connection.
    STATE(QString, step3_turno)
    STATE(QString, step3_team)
    STATE(QString, step3_diaviaje)
    STATE(QString, step3_tipotransporte)
    STATE(QString, step3_tramo)
    STATE(QString, step3_asiento)
    STATE(QString, step3_horario)
    STATE(QString, step3_conexion)
    STATE(QStringList, packTextroRegreso, QStringList(5))
    STATE(bool, showRegreso, false)

    STATE(bool, veloexito, false)

public:
    explicit TransporteQNManager(QQuickItem* parent = nullptr);
    ~TransporteQNManager() override;

    static inline QPointer<TransporteQNManager> instancie;
    const QString sceneName = QStringLiteral("Transporte");

    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    // The main view and its panels.
    Q_INVOKABLE void proceedSolicitar();
    Q_INVOKABLE void EnableValor(bool tog);
    Q_INVOKABLE void backToStart();
    Q_INVOKABLE void EnableComenzar();
    Q_INVOKABLE void backToProceed();
    Q_INVOKABLE void backToMain();
    Q_INVOKABLE void buttonNotavailables(const QString& tipo);
    static QString MyEscapeURL(const QString& url);
    /// The app's markup of a line as the HTML that a rich text shows.
    Q_INVOKABLE QString Styled(const QString& markup) const;

    // The wizard's steps.
    Q_INVOKABLE void step1();
    Q_INVOKABLE void step2();
    /// Goes back to an earlier step without changing anything.
    Q_INVOKABLE void backToStep(int n);
    /// The day, month and year of a travel day of the list as the main view shows them.
    static QString diaparser(const QString& jsontext, int numarray);
    static QString mesparser(const QString& jsontext, int numarray);
    static QString anioparser(const QString& jsontext, int numarray);

    // Step 3 and the send.
    Q_INVOKABLE void step3();
    Q_INVOKABLE void isIdaRegreso();
    Q_INVOKABLE void sendInsert();

    // The request already made.
    Q_INVOKABLE void switchEditmode();
    Q_INVOKABLE void cancelarSolicitud();

    /// The section's values that the send reads; tests look at them.
    bool isEditMode = false;
    int currentSolicitud = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine obtainAvailable();
    Routine askNotAvailable();
    Routine ObtenerTurnos();
    Routine ObtenerTeams();
    Routine ObtenerFechas();
    Routine versolicitudTransporte();
    Routine insertTransporteData();
    Routine editTransporteData();
    Routine send(bool edit);
    Routine cancelarsolicitudTransporte();

    void ShowLoading(bool on) override;
    void Warn(const QString& text) override;
    void sendMailpreguntas(const QString& email);
    void KillValores();
    void showStep(int n);

    QPointer<Tween> Slide(double from, double to, bool in, std::function<void(double)> apply,
                          std::function<void()> done);

    QString jsonFechas;
    /// The leg of the review read backwards, as the return's line names it.
    QString storeTramoInvertido;

    QPointer<Tween> m_solicitaSlide, m_comenzarSlide;
};

#pragma once

#include "core/sections/SectionBase.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/transport/TransporteObject.h"
#include "logistics/transport/TransporteSolicitud.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

/// The transport section: a worker asks for a bus seat or a flight for the shift change on one of the travel
/// days on offer, one way or round trip, sees the request he has made, edits it while the period is open and
/// cancels it. It shows over the home screen at once, with no slide-in.
class TransporteQNManager : public SectionBase {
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

    // Panels: the main view's opacity, the request panel and the wizard over it.
    STATE(double, mainAlpha, 1)
    STATE(double, solicitaX, 1080)
    STATE(double, solicitaAlpha, 0)
    STATE(double, comenzarX, 1080)
    STATE(double, comenzarAlpha, 0)
    STATE(bool, isSolicita, false)
    STATE(bool, isSolicitaAnimating, false)
    STATE(bool, botondelasfechas, true)

    // Step 1.
    STATE(int, step, 1)
    STATE(QString, turno_text, QStringLiteral("Seleccionar..."))
    STATE(QString, teams_text, QStringLiteral("Seleccionar..."))
    STATE(QString, diaviaje_text, QStringLiteral("Seleccionar..."))
    /// The open picker page: 0 none, 1 shift, 2 team (`veloteam`), 3 travel day.
    STATE(int, openPicker, 0)
    /// Rows of the pickers: {caption, selected}.
    STATE(QVariantList, turnoRows)
    STATE(QVariantList, teamRows)
    STATE(QVariantList, diaRows)

    // Step 2.
    STATE(bool, btnModeTerrestreShown, false)
    STATE(bool, btnModeAereoShown, false)
    STATE(bool, btnModeTerrestre, true)
    STATE(bool, btnModeAereo, true)
    STATE(int, store_tipoviaje, 0)
    /// The leg list page and the page of the confirmed leg.
    STATE(bool, veloterrestre, false)
    STATE(bool, veloaereo, false)
    STATE(QString, tituloTramo)
    STATE(QVariantList, legRows)
    /// The seat map of the chosen leg: layout 1 to 4 (0 none) and its buttons {caption, enabled, selected, row,
    /// col}.
    STATE(int, seatLayout, 0)
    STATE(QVariantList, seats)
    STATE(int, conSeatLayout, 0)
    STATE(QVariantList, conSeats)
    STATE(QVariantList, cityRows)
    /// Shown parts of the confirmed-leg page: the question, the connection's city and seat, the leg's seats.
    STATE(bool, showQuestion, false)
    STATE(bool, showConexion, false)
    STATE(bool, showLegSeats, false)
    /// Marked answer (0 "Si", 1 "No") and trip kind (0 one way, 1 round trip); -1 none.
    STATE(int, answerMark, -1)
    STATE(int, idaregresoMark, -1)
    STATE(bool, botonTramo, false)
    STATE(bool, botonDeLosTramos, false)
    STATE(bool, button_step2, false)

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

    // Step 1.
    Q_INVOKABLE void step1();
    Q_INVOKABLE void step2();
    /// Goes back to an earlier step without changing anything.
    Q_INVOKABLE void backToStep(int n);
    Q_INVOKABLE void openTurnos();
    Q_INVOKABLE void openDias();
    Q_INVOKABLE void closePicker();
    Q_INVOKABLE void consultaTeamsOtraVez();
    Q_INVOKABLE void turnoSelect(int index);
    Q_INVOKABLE void teamsSelect(int index);
    Q_INVOKABLE void diaviajeSelect(int index);
    Q_INVOKABLE void chooseTurno();
    Q_INVOKABLE void chooseTeams();
    Q_INVOKABLE void chooseDiaviaje();
    static QString diaparser(const QString& jsontext, int numarray);
    static QString mesparser(const QString& jsontext, int numarray);
    static QString anioparser(const QString& jsontext, int numarray);

    // Step 2.
    Q_INVOKABLE void btnTipoTransporteViaje(int idviaje);
    Q_INVOKABLE void terrestreSelect(int index);
    Q_INVOKABLE void asientoSelect(int index);
    /// The connection question was answered (either answer).
    Q_INVOKABLE void conexionWaspressed();
    Q_INVOKABLE void busconexionSelect(int index);
    Q_INVOKABLE void conexionSelect(int index);
    Q_INVOKABLE void asientoSelectConexion(int index);
    Q_INVOKABLE void busIdaregresoSelect(int index);
    Q_INVOKABLE void confirmTramo();
    Q_INVOKABLE void backToTramos();
    Q_INVOKABLE void storeStep2();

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
    /// The form's choices as one record: `store_prev` holds what is being chosen on the page that is open,
    /// `store_def` what was confirmed and is sent.
    struct Eleccion {
        QString idturno, idteam, idTramo, tramo;
        QString asiento, asientoId, horaTramo;
        QString isConexion, conexionhacia, conexionId;
        int idaregreso = 0;
    };
    Eleccion store_def;
    int confirmIdDiaViaje = 0;
    QString storeFechaIda;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    /// A picker row: its caption and the values that it carries (ids, times, codes).
    struct Row {
        QString caption;
        QString item, item2, item3, item4;

        Row(QString c, QString i = {}, QString i2 = {}, QString i3 = {}, QString i4 = {})
            : caption(std::move(c))
            , item(std::move(i))
            , item2(std::move(i2))
            , item3(std::move(i3))
            , item4(std::move(i4))
        {
        }
    };

    Routine obtainAvailable();
    Routine askNotAvailable();
    Routine ObtenerTurnos();
    Routine ObtenerTeams();
    Routine obtainTrasnsporte2b();
    Routine ObtenerFechas();
    void VerificarBotonesTransporte();
    Routine ObtainTrasnsportesAvailables(int idviaje);
    Routine obtainTrasnsporte4(int idviaje, int generation);
    Routine versolicitudTransporte();
    Routine insertTransporteData();
    Routine editTransporteData();
    Routine send(bool edit);
    Routine cancelarsolicitudTransporte();

    void isActuallyloading();
    void isActuallyNOTloading();
    void Warn(const QString& text);
    void sendMailpreguntas(const QString& email);
    void KillValores();
    void showStep(int n);

    void resetDataTransporte();
    void clearConexion();
    void confirmTramoTerrestre();
    void confirmTramoAereo();
    void loadAsientos(int currentIndex);
    void loadConexion(int currentIndex);
    void loadAsientosConexion(int currentIndex);
    std::optional<TransporteObject::vartramos> Tramo(int index) const;

    static QVariantList Marked(const QList<Row>& rows, int selected);
    static QVariantList BusSeats(int layout, int filled);
    static QVariantList MarkSeat(QVariantList seats, int index);
    QPointer<Tween> Slide(double from, double to, bool in, std::function<void(double)> apply,
                          std::function<void()> done);

    // Lists and their chosen rows (-1: none marked).
    QList<Row> turnosListItem, teamsListItem, diaviajeListItem, tramotierraListItem, conexionsListItem;
    int turno_index_selected = -1, teams_index_selected = -1, diasviaje_index_selected = -1;
    int terrestre_index_selected = -1, conexion_index_selected = -1, aereo_index_selected = -1;
    int storeturno = 0;
    QString jsonFechas, jsonTramos;
    /// Bumped by every choice of transport kind: a legs reply for an older choice is dropped.
    int tramosGeneration = 0;
    /// The kind whose legs `jsonTramos` holds.
    int jsonTramosKind = 0;

    int confirm_tramo_terrestre_a = 0, confirm_tramo_terrestre_b = 0;
    int confirm_tramo_aereo_a = 0, confirm_tramo_aereo_b = 0;
    int mostAvailableChair = 0, mostAvailableChairName = 0;
    bool hasDefaultSeat = false;
    int wasPressedConexion = 0, switch_conexion = 0;
    int conexion_id_selected = 0, id_asiento_con = 0;
    QString storeAsientoConexionStep3, storeCodigoTramo, codigoAsientoFk, storeCodigoCapacidad;
    QString storeTramoInvertido, storeHoraTramo_con, storeHoraVuelta, idDiaSelected;
    int currentIndexTramo = 0;
    Eleccion store_prev;
    QString store_tipoviaje_string;
    QStringList packTextoIda = QStringList(7);

    QPointer<Tween> m_solicitaSlide, m_comenzarSlide;
};

#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/transport/TransporteEleccion.h"
#include "logistics/transport/TransporteFila.h"
#include "logistics/transport/TransporteObject.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The wizard's second step: land or air, the leg, and on the leg's page its seat, the connecting bus with its
/// city and seat, and the trip kind. It fills in the leg's part of the section's form.
class TransporteTramos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the transport section")

    /// The kinds that the travel day has legs of, and the kinds that may still be chosen.
    STATE(bool, btnModeTerrestreShown, false)
    STATE(bool, btnModeAereoShown, false)
    STATE(bool, btnModeTerrestre, true)
    STATE(bool, btnModeAereo, true)
    /// The kind chosen: 2 land, 3 air; 0 none.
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
    /// The leg may be confirmed; the leg may be chosen; the step is done.
    STATE(bool, botonTramo, false)
    STATE(bool, botonDeLosTramos, false)
    STATE(bool, button_step2, false)

public:
    using Host = TransportePasoHost;

    TransporteTramos(Host* host, TransporteEleccion& eleccion, QObject* parent);

    /// Asks which kinds the confirmed travel day has legs of, and shows a button for each; what was chosen for
    /// another travel day goes.
    void Verificar();
    /// Everything of the step goes: the wizard opens again on a clean step 2.
    void Reset();
    /// The chosen leg has connecting buses.
    bool LegHasConnections() const;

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

private:
    Routine ObtainTrasnsportesAvailables(int idviaje);
    Routine obtainTrasnsporte4(int idviaje, int generation);
    std::optional<TransporteObject::vartramos> Tramo(int index) const;

    void resetDataTransporte();
    void clearConexion();
    /// No city and no seat of a connecting bus stay behind.
    void clearConexionSeat();
    void confirmTramoTerrestre();
    void confirmTramoAereo();
    void loadAsientos(int currentIndex);
    void loadConexion(int currentIndex);
    void loadAsientosConexion(int currentIndex);

    static QVariantList BusSeats(int layout, int filled);
    static QVariantList MarkSeat(QVariantList seats, int index);

    Host* m_host;
    TransporteEleccion& m_eleccion;
    QList<TransporteFila> tramotierraListItem, conexionsListItem;
    /// The chosen rows (-1: none marked): the leg, the connection's city and the leg's seat.
    int terrestre_index_selected = -1, conexion_index_selected = -1, aereo_index_selected = -1;
    QString jsonTramos;
    /// Bumped by every choice of transport kind: a legs reply for an older choice is dropped.
    int tramosGeneration = 0;
    /// The travel day whose legs were asked for.
    int diaDeLosTramos = 0;
    /// Both halves of a leg's confirmation, of each kind: a seat or an answer, and the trip kind.
    int confirm_tramo_terrestre_a = 0, confirm_tramo_terrestre_b = 0;
    int confirm_tramo_aereo_a = 0, confirm_tramo_aereo_b = 0;
};

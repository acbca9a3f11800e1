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

/// The wizard's first step: the shift, the team and the travel day, each chosen on a picker page and shown
/// once confirmed. It fills in that part of the section's form.
class TransporteTurnos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the transport section")

    STATE(QString, turno_text, Seleccionar)
    STATE(QString, teams_text, Seleccionar)
    STATE(QString, diaviaje_text, Seleccionar)
    /// The open picker page: 0 none, 1 shift, 2 team (`veloteam`), 3 travel day.
    STATE(int, openPicker, 0)
    /// Rows of the pickers: {caption, selected}.
    STATE(QVariantList, turnoRows)
    STATE(QVariantList, teamRows)
    STATE(QVariantList, diaRows)
    /// The travel day may be chosen: there are days on offer.
    STATE(bool, botondelasfechas, true)

public:
    using Host = TransportePasoHost;

    /// The caption of a choice not made yet.
    static inline const QString Seleccionar = QStringLiteral("Seleccionar...");

    TransporteTurnos(Host* host, TransporteEleccion& eleccion, QObject* parent);

    /// The lists as the start brings them; nothing is marked on them.
    void SetTurnos(const QList<TransporteObject::varturnos>& turnos);
    void SetTeams(const QList<TransporteObject::varteams>& teams);
    void SetDias(const QList<TransporteObject::vardiasviajes>& dias);
    /// Starts the wizard from the request already made: its shift, its team and its travel day, where the lists
    /// have them.
    void Prefill(const TransporteObject::varversolicitud& hecha);
    /// A shift, a team and a travel day were confirmed.
    bool Complete() const;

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

private:
    Routine obtainTrasnsporte2b();
    /// The rows of the shift and the day confirmed, as the form holds them (-1: none).
    int TurnoConfirmado() const;
    int DiaConfirmado() const;

    Host* m_host;
    TransporteEleccion& m_eleccion;
    QList<TransporteFila> turnosListItem, teamsListItem, diaviajeListItem;
    /// The rows tapped (-1: none marked), which a confirm takes.
    int turno_index_selected = -1, teams_index_selected = -1, diasviaje_index_selected = -1;
    /// The shift whose teams are listed: the last one tapped.
    int storeturno = 0;
};

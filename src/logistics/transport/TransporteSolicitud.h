#pragma once

#include "engine/State.h"
#include "logistics/transport/TransporteObject.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The request already made, as the main view's card shows it: its shift, team and day, its one or two legs
/// with their seats, times and connections, and the ids that a cancel names.
class TransporteSolicitud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the transport section")
    /// The card is shown, and its edit button.
    STATE(bool, panelSolicitudexistente, false)
    STATE(bool, botoneditar, false)
    STATE(int, solicitudLegs, 0)
    STATE(QString, data_posted_turno)
    STATE(QString, data_posted_team)
    STATE(QString, data_posted_diaviaje)
    STATE(QString, data_posted_tipoviaje)
    STATE(QString, data_posted_tramo)
    STATE(QString, data_posted_asiento)
    STATE(QString, data_posted_hora)
    STATE(QString, data_posted_conexion)
    STATE(QString, subtitle_terrestre)
    STATE(QString, subtitle_aereo)
    /// Second-leg lines: 0 leg, 1 seat, 2 time, 4 connection, 5 date.
    STATE(QStringList, packInfoSolicitada, QStringList(6))
    /// The request was cancelled.
    STATE(bool, cancelSolicitudDone, false)

public:
    explicit TransporteSolicitud(QObject* parent = nullptr);

    /// Shows the request of a reply whose first row has an address.
    void Mostrar(const TransporteObject::losversolicitud& lista);
    /// The request's ids as a cancel posts them: one, or both legs' joined by a comma.
    QString Ids() const;

private:
    /// The lines that depend on the kind of each leg and on its connection.
    void Ajustar();

    TransporteObject::losversolicitud m_lista;
};

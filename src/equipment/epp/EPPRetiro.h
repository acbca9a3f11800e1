#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/epp/EPPObject.h"
#include "equipment/epp/quantityepprecibido.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class EPPHost;

/// The pick-up: the requests ready to be picked up, and the confirmation of one of them, line by line with a
/// tick and a received quantity, or for a team request as a whole.
class EPPRetiro : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// Rows {codigo, fecha, estado, ultima}.
    STATE(QVariantList, rows)
    STATE(bool, cargado, false)
    /// The open request: number, person card, receipt rows {titulo, detalle, marcado, cantidad, sube, baja,
    /// ultima}, and for a team request its lines and workers.
    STATE(QString, retiroCodigo)
    STATE(QVariantMap, persona)
    STATE(QVariantList, quants)
    STATE(QVariantList, lineas)
    STATE(QVariantList, trabajadores)
    STATE(bool, openVis, false)
    /// The accept button of the open request.
    STATE(bool, aceptar, false)

public:
    explicit EPPRetiro(EPPHost* host = nullptr, QObject* parent = nullptr);

    QList<EPPObject::SolicitudDeEpp> retiroEnEspera;
    QList<EPPObject::SolicitudDeEpp2> retiroEnEspera2;
    QList<quantityepprecibido> quantsInstanced;
    EPPObject::EntregaPorConfirmar tempEntrega;

    void Activar(std::function<void()> callBack);
    Q_INVOKABLE void showMeTheticket(int index);
    void VisualizarQuants(int index);
    void VisualizarQuants2(int index, const QString& stat);
    Q_INVOKABLE void selected(int row);
    Q_INVOKABLE void increase(int row);
    Q_INVOKABLE void decrease(int row);
    Q_INVOKABLE void VerMasTrabajadores() { openVis = !*openVis; }

    /// Every receipt row is ticked at its asked quantity (also when there are none).
    bool TodoRecibido() const;
    /// The open request is a team request, confirmed as a whole.
    bool EsEquipo() const { return m_team; }
    QList<EPPObject::EPPEntrega> TransformarParaConfirmar() const;
    /// Sends the receipt; `ok` tells whether the post went through.
    Routine ConcluirRetiro(int numeroSolicitud, bool* ok);

private:
    Routine ObtenerSolicitudes(QString url, std::function<void()> callBack);
    Routine NewObtenerSolicitudes(QString url, std::function<void()> callBack);
    void VisualizarRetirosDisponibles();
    void NewVisualizarRetirosDisponibles();
    /// Posts a receipt; `ok` tells whether it went through.
    Routine EnviarRetiroObtenido(QString url, EPPObject::EntregaPorConfirmar entrega, bool* ok);
    void ShowQuants();

    bool m_team = false;
    bool m_jefe = false;
    EPPHost* m_host;
};

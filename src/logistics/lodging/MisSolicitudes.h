#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/DetalleMiSolicitud.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// My requests: the worker's active and finished lodging requests with their counters and a mark when the
/// staff wrote on an active one; each opens in its detail panel.
class MisSolicitudes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lodging section")
    /// First, so that the panels below are given it.
    HoteleriaHost* m_host;

    STATE(QString, numeroContadorActivas, QStringLiteral("0"))
    STATE(bool, iconoActivo, false)
    STATE(QString, numeroContadorFinalizadas, QStringLiteral("0"))
    STATE(bool, isActivas, true)
    /// The rows of the list shown (see ElementoServicio).
    STATE(QVariantList, solicitudesInstanced)
    OWNED(DetalleMiSolicitud, detalleActiva, m_host)
    OWNED(DetalleMiSolicitud, detalleFinalizada, m_host)

public:
    explicit MisSolicitudes(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    QN::Hoteleria::Solicitudes solicitudesActivas;
    QN::Hoteleria::Solicitudes solicitudesFinalizadas;

    /// Loads both lists, one after the other, and fills the counters.
    Routine RefrescarContadorSolicitudes();
    /// The list tabs: the active list, or the finished one.
    Q_INVOKABLE void CrearLista(bool activas);
    /// A row's tap.
    Q_INVOKABLE void Abrir(int index);

private:
    Routine VerificarSolicitudesActivas(bool* ok);
    Routine VerificarSolicitudesFinalizadas(bool* ok);
    Routine Verificar(int tipo, QN::Hoteleria::Solicitudes* into, bool* ok);
    void LimpiarLista();
    void RefrescarCantidadSolicitudes();
};

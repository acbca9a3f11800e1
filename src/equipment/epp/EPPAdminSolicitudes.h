#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/epp/EPPObject.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class EPPHost;

/// The request states: the user's requests, pending or finished, each with its state, and the detail of one of
/// them with its lines and, for a team request, its workers.
class EPPAdminSolicitudes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// 0 pending, 1 finished.
    STATE(int, tab, 0)
    /// Rows {codigo, fecha, estado, tono, ultima}.
    STATE(QVariantList, rows)
    /// A list has been read since the panel opened.
    STATE(bool, cargado, false)
    /// The open detail: its number, state, lines {nombre, detalle, talla, alerta, ultima}, person card and workers.
    STATE(QString, detalleCodigo)
    STATE(QString, detalleEstado)
    STATE(QVariantList, lineas)
    STATE(QVariantMap, persona)
    STATE(QVariantList, trabajadores)
    STATE(bool, openVis, false)

public:
    explicit EPPAdminSolicitudes(EPPHost* host = nullptr, QObject* parent = nullptr);

    EPPObject::EPPCESolis content;
    EPPObject::EPPCESolis2 content2;

    void Activar(std::function<void()> callBack) { LlamarPendientes(std::move(callBack)); }
    void LlamarPendientes(std::function<void()> callBack);
    void LlamarFinalizadas(std::function<void()> callBack);
    void LimpiarEstadosSolicitudes();
    /// A row's tap: the detail in the format of the list.
    Q_INVOKABLE void showMeTheticket(int index);
    void VisualizarEPP(int index);
    void VisualizarEPP2(int index, const QString& stat);
    Q_INVOKABLE void VerMasTrabajadores() { openVis = !*openVis; }

private:
    void Llamar(int tipo, std::function<void()> callBack);
    Routine ObtenerSolicitudes(QString url, int tipoSoli, std::function<void()> callBack);
    Routine ObtenerSolicitudes2(QString url, int tipoSoli, std::function<void()> callBack);
    void VisualizarSolicitudes();
    void VisualizarSolicitudes2();

    bool m_jefe = false;
    EPPHost* m_host;
};

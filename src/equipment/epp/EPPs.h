#pragma once

#include "engine/State.h"
#include "equipment/epp/eppCantidadSolicitudJefe.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class EPPSeleccionJefe;
struct EPPTrabajador;

/// The panel of one worker in the team request: his name, position and picture over one quantity row per chosen
/// EPP, confirmed into his request lines and the shared stock.
class EPPs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the team request")
    STATE(bool, abierto, false)
    STATE(QString, nombreUser)
    STATE(QString, areaUser)
    STATE(QString, foto)
    /// Rows {nombre, conTalla, talla, cantidad, sube, baja, tallaSiguiente, tallaAnterior, resto, agotado}.
    STATE(QVariantList, rows)
    STATE(bool, confirm, false)

public:
    explicit EPPs(EPPSeleccionJefe* wizard, QObject* parent = nullptr);

    int idUser = 0;
    QList<eppCantidadSolicitudJefe> listaEpps;

    /// Opens the panel for the chosen worker at `i`.
    void SetData(int i);
    void Checking();
    Q_INVOKABLE void Confirmar();
    /// Leaves the panel without taking anything.
    Q_INVOKABLE void Cerrar();
    void ResetConfirm(bool interactable) { confirm = interactable; }
    void LimpiarLista();

    Q_INVOKABLE void Increase(int row);
    Q_INVOKABLE void Decrease(int row);
    Q_INVOKABLE void IncreaseTalla(int row);
    Q_INVOKABLE void DecreaseTalla(int row);

    /// The rows as a view shows them.
    static QVariantList Rows(const QList<eppCantidadSolicitudJefe>& rows);

private:
    void CrearUsuario(int i);
    void CrearListaEPPS(const EPPTrabajador* card);
    void FixContent();
    void HaySolicitudDatos();
    void Step(int row, void (eppCantidadSolicitudJefe::*step)());

    EPPSeleccionJefe* m_wizard;
    QPointer<QObject> m_fix;
};

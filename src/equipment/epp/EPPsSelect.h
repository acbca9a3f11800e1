#pragma once

#include "engine/State.h"
#include "equipment/epp/eppCantidadSolicitudJefe.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class EPPSeleccionJefe;

/// The bulk-fill panel: one quantity of each EPP without sizes that a template or a repeat added, for every
/// chosen worker at once, as far as the stock reaches.
class EPPsSelect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the team request")
    STATE(bool, abierto, false)
    STATE(QVariantList, rows)
    STATE(bool, confirm, false)

public:
    explicit EPPsSelect(EPPSeleccionJefe* wizard, QObject* parent = nullptr);

    QList<eppCantidadSolicitudJefe> listaEpps;

    /// Builds the rows from the wizard's selection and shows the panel.
    void SetData();
    void Checking();
    /// The confirm: writes the rows' stock back and gives their quantities to the workers.
    Q_INVOKABLE void HaySolicitudDatos();
    Q_INVOKABLE void Confirmar() { HaySolicitudDatos(); }
    /// Leaves the panel without filling anything.
    Q_INVOKABLE void Cerrar();
    void ResetConfirm(bool interactable) { confirm = interactable; }
    void LimpiarLista();

    Q_INVOKABLE void Increase(int row);
    Q_INVOKABLE void Decrease(int row);

private:
    void CrearListaEPPS();
    void Step(int row, void (eppCantidadSolicitudJefe::*step)());

    EPPSeleccionJefe* m_wizard;
};

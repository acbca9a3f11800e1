#pragma once

#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSelect.h"

#include <QList>
#include <QString>

class EPPSeleccionJefe;

/// An older row of the team request for one chosen EPP: its quantity for one worker (or for every chosen worker
/// at once) and its size, taken off the stock it was given; every change makes the quantity panels judge their
/// confirm again.
struct eppCantidadSeleciconada {
    EPPSeleccionJefe* wizard = nullptr;
    EPPSelect datos;
    /// The size chosen (0 for an EPP without sizes), its name and its place among the EPP's sizes.
    int idT = 0;
    QString nombreTallas;
    int indexTallaSelect = 0;
    int indexCantidadSelect = 0;
    /// The most units for one worker: the EPP's limit.
    int limitancia = 0;
    /// For every chosen worker at once: each unit counts once per worker.
    bool tods = false;
    /// Per size, what is left after this row's quantity.
    QList<EPPObject::StockEPPSTmp> stock;

    /// For every chosen worker: the chosen EPP at `i`, the quantity that the workers' lines already hold.
    void SetearInfo(EPPSeleccionJefe& owner, int i, QList<EPPObject::StockEPPSTmp> sto);
    /// For one worker: his earlier quantity of the chosen EPP at `i`, and the size on his size list.
    void SetearInfo(EPPSeleccionJefe& owner, int i, const QString& idUser, QList<EPPObject::StockEPPSTmp> sto);

    void Increase();
    void Decrease();
    void IncreaseTalla() { MoverTalla(1); }
    void DecreaseTalla() { MoverTalla(-1); }
    /// The row's selection toggle: the wizard chooses or drops the EPP.
    void Seleccionar();

    int Left() const;
    QString textoCantidadMax() const;

private:
    void Begin(EPPSeleccionJefe& owner, int i, bool all, QList<EPPObject::StockEPPSTmp> sto);
    void MoverTalla(int step);
    int Factor() const;
    EPPObject::StockEPPSTmp* Entry();
    void Take(int units);
    void SetTalla(int index);
    void Solicitar();
};

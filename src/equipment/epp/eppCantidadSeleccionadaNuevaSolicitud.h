#pragma once

#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSelect.h"

#include <QList>
#include <QString>

#include <functional>

/// One row of step 2 of the worker's request: the size of a chosen EPP and a quantity that never passes the
/// EPP's limit nor the stock of that size, with the stock that remains. Every change is reported.
class eppCantidadSeleccionadaNuevaSolicitud {
public:
    /// What a row reports after every change: EPP id, quantity, size id, EPP name, size name and per-size rest.
    using Report = std::function<void(int idEPP, int cantidad, int talla, const QString& nameEpp,
                                      const QString& nameTalla, const QList<EPPObject::StockEPPSTmp>& st)>;

    explicit eppCantidadSeleccionadaNuevaSolicitud(Report report = {})
        : m_report(std::move(report))
    {
    }

    /// Set-up for an EPP without sizes; `lines` are the request's lines, which give a quantity chosen before.
    void SetData(const EPPSelect& data, QList<EPPObject::StockEPPSTmp> stock,
                 const QList<EPPObject::ListadoEPPFSend>& lines);
    /// Set-up for an EPP with sizes, preselecting `idTalla` (0: the first size) unless a size was chosen before.
    void SetData(const EPPSelect& data, int idTalla, QList<EPPObject::StockEPPSTmp> stock,
                 const QList<EPPObject::ListadoEPPFSend>& lines);

    void Increase();
    void Decrease();
    void IncreaseTalla();
    void DecreaseTalla();

    bool canIncrease() const { return indexCantidadSelect < cantidadMaxima; }
    bool canDecrease() const { return indexCantidadSelect > 0; }
    bool canNextTalla() const { return hasSizes() && indexTallaSelect < datos.tallas.size() - 1; }
    bool canPreviousTalla() const { return hasSizes() && indexTallaSelect > 0; }
    bool hasSizes() const { return !datos.tallas.isEmpty(); }
    /// "Quedan N en el stock", never below 0.
    QString textoCantidadMax() const;

    EPPSelect datos;
    /// The chosen size's id; 0 for an EPP without sizes.
    int idT = 0;
    /// The chosen size's name; empty for an EPP without sizes, and so sent as the line's size name.
    QString nombreTallas;
    int indexTallaSelect = 0;
    int indexCantidadSelect = 0;
    int cantidadMaxima = 0;
    int cantidadMaximaStock = 0;
    /// Per size, what remains after this row's quantity.
    QList<EPPObject::StockEPPSTmp> sto;
    /// Per size, the catalogue total.
    QList<EPPObject::StockEPPSTmp> stocksReal;

private:
    void ModificiarStock(int cant);
    void SetLastTalla();
    void SetTalla();
    void SetMaximosTalla();
    void Solicitar() const;
    int Restored(const QList<EPPObject::ListadoEPPFSend>& lines) const;
    EPPObject::StockEPPSTmp* Entry(QList<EPPObject::StockEPPSTmp>& list, int idTalla) const;
    int Total(int idTalla) const;

    Report m_report;
};

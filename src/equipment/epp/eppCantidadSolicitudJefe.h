#pragma once

#include "equipment/epp/EPPJefeObject.h"
#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSelect.h"

#include <QList>
#include <QString>

/// One EPP on a panel of the supervisor's team request: a quantity (and, for one worker and an EPP with sizes, a
/// size) bounded by the EPP's limit and by the stock that the workers opened before left, with what remains.
///
/// A row keeps two figures per size: the reference (what was left before this row, counting back the worker's
/// own earlier quantity) and the running view (the reference less this row's quantity), which the panel writes
/// back into the wizard's table. A bulk row takes one unit per chosen worker at each step.
class eppCantidadSolicitudJefe {
public:
    /// Bulk row for all `trabajadores` chosen workers; `sto` is a copy of the table's entry for the EPP.
    void SetData(const EPPSelect& data, QList<EPPObject::StockEPPSTmp> sto, int trabajadores);
    /// One worker's row of an EPP without sizes; `listado` gives his earlier quantity.
    void SetData(const EPPSelect& data, int idUser, QList<EPPObject::StockEPPSTmp> sto,
                 const QList<EPPObject::ListadoEPP>& listado);
    /// One worker's row of an EPP with sizes. `idTalla` is his recorded size when the EPP offers it, else 0;
    /// `idTemp` and `nTemp` are the recorded size whether offered or not (0 and "" for none).
    void SetData(const EPPSelect& data, int idTalla, int idTemp, const QString& nTemp, int idUser,
                 QList<EPPObject::StockEPPSTmp> sto, const QList<EPPObject::ListadoEPP>& listado);

    void Increase();
    void Decrease();
    void IncreaseTalla();
    void DecreaseTalla();

    bool plusOn() const { return m_plus; }
    bool minusOn() const { return m_minus; }
    bool nextTallaOn() const { return m_next; }
    bool previousTallaOn() const { return m_previous; }
    /// "Quedan N en el stock" for the size shown, never below 0.
    QString textoCantidadMax() const;
    /// The running figure of a size (0 when the row has no entry for it).
    int Running(int idTalla) const;
    /// The reference figure of a size (0 when the row has no entry for it).
    int Reference(int idTalla) const;

    EPPSelect datos;
    int idT = 0;
    QString nombreTallas;
    int indexTallaSelect = 0;
    int indexCantidadSelect = 0;
    int cantidadMaxima = 0;
    int cantidadMaximaStock = 0;
    int diferencia = 0;
    /// The running view, one entry per size in the table's order.
    QList<EPPObject::StockEPPSTmp> stocks;
    /// The reference, same shape.
    QList<EPPObject::StockEPPSTmp> stocksReal;
    /// Prefilled from the worker's earlier lines and not stepped since.
    bool lastSol = false;
    bool tieneTalla = false;
    bool tods = false;
    int lastCantidad = 0;
    int lastIDT = 0;
    int idTallaS = 0;
    QString nombreT;
    /// The no-stock message for a recorded size that is not on offer; empty otherwise.
    QString textoNoHay;
    /// The recorded size is not on offer: the quantity stays locked.
    bool sinStock = false;
    int trabajadores = 0;

private:
    static QList<EPPObject::StockEPPSTmp> Floor(QList<EPPObject::StockEPPSTmp> sto);
    void Prefill(const QList<EPPObject::ListadoEPP>& listado, int idUser, bool anySize);
    void Recalcular();
    void SetTalla();
    /// The stock update of a step: `cantidad` units back into the running view (−1 takes one), or with 0 the
    /// row judged afresh from its reference.
    void TieneParaPedir(int cantidad);
    void Cap(int figure);
    void VerificarCantidades();
    void VerificarTallas();

    int m_earlierSize = -1;
    int m_earlierQuantity = 0;
    bool m_plus = false, m_minus = false, m_next = false, m_previous = false;
};

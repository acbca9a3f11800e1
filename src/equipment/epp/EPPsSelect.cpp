/*
 * Runs the bulk-fill panel, which sets quantities for all the chosen workers at once. Its rows
 * cover the EPPs that are both selected and listed in idEPPADDED, each over a copy of the shared
 * stock. Steps change the copies, and HaySolicitudDatos writes them back and passes the panel to
 * the wizard.
 */
#include "equipment/epp/EPPsSelect.h"

#include "equipment/epp/EPPSeleccionJefe.h"
#include "equipment/epp/EPPs.h"

using namespace EPPObject;

EPPsSelect::EPPsSelect(EPPSeleccionJefe* wizard, QObject* parent)
    : QObject(parent)
    , m_wizard(wizard)
{
}

void EPPsSelect::SetData()
{
    CrearListaEPPS();
    rows = EPPs::Rows(listaEpps);
    // With no row to fill, the panel does not open.
    abierto = !listaEpps.isEmpty();
    Checking();
}

void EPPsSelect::CrearListaEPPS()
{
    LimpiarLista();
    const int workers = m_wizard->listasTrabajadoresEpp.lista_trabajadores.size();
    for (const QString& idEpp : std::as_const(m_wizard->listasTrabajadoresEpp.listado_epp)) {
        const EPPSelect* item = m_wizard->Item(idEpp);
        if (!item)
            continue;
        // Rows follow the order of selection, not of idEPPADDED: with "3", "5", "8" chosen and
        // "8", "3" added, the rows are "3" and "8".
        for (const QString& added : std::as_const(m_wizard->idEPPADDED)) {
            if (added != idEpp)
                continue;
            for (const EPPStock& entry : std::as_const(m_wizard->stock)) {
                if (QString::number(entry.idEPP) != added)
                    continue;
                QList<StockEPPSTmp> copy;
                for (const StockEPPS& s : entry.eppStock) {
                    StockEPPSTmp t;
                    t.idTalla = s.idTalla;
                    t.stock = s.stock;
                    copy.append(t);
                }
                listaEpps.append(eppCantidadSolicitudJefe{});
                // Takes the number of workers where the one-worker panel passes a user id and his
                // lines.
                listaEpps.last().SetData(*item, copy, workers);
                break;
            }
        }
    }
}

void EPPsSelect::Checking()
{
    // At least one unit is needed, even when everything is sold out, unlike in the one-worker
    // panel.
    confirm =
        std::ranges::any_of(listaEpps, [](const eppCantidadSolicitudJefe& r) { return r.indexCantidadSelect > 0; });
}

void EPPsSelect::HaySolicitudDatos()
{
    for (const eppCantidadSolicitudJefe& row : std::as_const(listaEpps))
        for (EPPStock& entry : m_wizard->stock)
            if (entry.idEPP == row.datos.id) {
                entry.eppStock.clear();
                for (const StockEPPSTmp& s : row.stocks) {
                    StockEPPS copy;
                    copy.idTalla = s.idTalla;
                    copy.stock = s.stock;
                    entry.eppStock.append(copy);
                }
            }
    // Comes after the stock is written, so the wizard finds it up to date, and before the rows are
    // cleared, since it receives this panel.
    m_wizard->AddEPPS(*this);
    LimpiarLista();
    abierto = false;
}

// The shared stock stays as it was, because the steps touched only the rows' copies.
void EPPsSelect::Cerrar()
{
    LimpiarLista();
    abierto = false;
}

void EPPsSelect::LimpiarLista()
{
    listaEpps.clear();
    rows = QVariantList();
}

void EPPsSelect::Step(int row, void (eppCantidadSolicitudJefe::*step)())
{
    // The position comes from the view, so one outside the list is ignored.
    if (row < 0 || row >= listaEpps.size())
        return;
    (listaEpps[row].*step)();
    rows = EPPs::Rows(listaEpps);
    Checking();
}

void EPPsSelect::Increase(int row)
{
    Step(row, &eppCantidadSolicitudJefe::Increase);
}

void EPPsSelect::Decrease(int row)
{
    Step(row, &eppCantidadSolicitudJefe::Decrease);
}

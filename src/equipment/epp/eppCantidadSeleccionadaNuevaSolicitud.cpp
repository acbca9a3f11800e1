/*
 * Keeps a quantity within an EPP's limit and the catalogue total of the chosen size, together with
 * what then remains. Either SetData starts the row from the catalogue and the request's earlier
 * lines; after that the steppers move the quantity and the remainder together. The size steppers
 * give the old size its full total back before they charge the new one. Set-up and every accepted
 * step end in Solicitar, which passes the whole state to the report callback.
 */
#include "equipment/epp/eppCantidadSeleccionadaNuevaSolicitud.h"

#include "engine/Log.h"
#include "equipment/epp/EPPCatalogo.h"

#include <algorithm>

VELUNDA_LOG_CATEGORY(lcEppCantidad, "equipment.epp.cantidad")

using namespace EPPObject;

StockEPPSTmp* eppCantidadSeleccionadaNuevaSolicitud::Entry(QList<StockEPPSTmp>& list, int idTalla) const
{
    for (StockEPPSTmp& entry : list)
        if (entry.idTalla == idTalla)
            return &entry;
    return nullptr;
}

// A size without an entry in stocksReal counts as 0, which also makes its cap 0.
int eppCantidadSeleccionadaNuevaSolicitud::Total(int idTalla) const
{
    for (const StockEPPSTmp& entry : stocksReal)
        if (entry.idTalla == idTalla)
            return entry.stock;
    return 0;
}

// Lines with quantity 0 are passed over, so a later line of the same EPP can still supply the
// figure.
int eppCantidadSeleccionadaNuevaSolicitud::Restored(const QList<ListadoEPPFSend>& lines) const
{
    for (const ListadoEPPFSend& line : lines)
        if (QString::number(line.id_epp) == datos.idEpp && line.cantidad_solicitada != 0)
            return line.cantidad_solicitada;
    return 0;
}

void eppCantidadSeleccionadaNuevaSolicitud::SetData(const EPPSelect& data, QList<StockEPPSTmp> stock,
                                                    const QList<ListadoEPPFSend>& lines)
{
    datos = data;
    idT = 0;
    nombreTallas.clear();
    indexTallaSelect = 0;
    // The cap and the rest count from the catalogue total, so that a quantity chosen before, or dropped since,
    // is counted once.
    const int total = EPPCatalogo::Sum(data.stock);
    cantidadMaxima = std::min(total, data.limit);
    // With a total of 8, a limit of 5 and an earlier quantity of 7, the cap is 5, the quantity
    // becomes 5 and 3 remain. The inner max keeps the upper bound from falling below 0, as
    // std::clamp needs ordered bounds.
    indexCantidadSelect = std::clamp(Restored(lines), 0, std::max(cantidadMaxima, 0));
    // Only the entries of the incoming list matter: their figures are overwritten below.
    sto = std::move(stock);
    for (StockEPPSTmp& entry : sto)
        entry.stock = total - indexCantidadSelect;
    cantidadMaximaStock = total - indexCantidadSelect;
    Solicitar();
}

void eppCantidadSeleccionadaNuevaSolicitud::SetData(const EPPSelect& data, int idTalla, QList<StockEPPSTmp> stock,
                                                    const QList<ListadoEPPFSend>& lines)
{
    datos = data;
    idT = idTalla;
    indexTallaSelect = 0;
    const auto position = [&](int id) {
        for (int i = 0; i < datos.tallas.size(); ++i)
            if (datos.tallas[i].id_talla == id)
                return i;
        return 0;
    };
    // The order of preference is a size on an earlier line, then idTalla, then the first size. A
    // line whose size id is 0 or whose size name is "0" does not count as having one.
    const auto chosen = std::ranges::find_if(lines, [&](const ListadoEPPFSend& line) {
        return QString::number(line.id_epp) == datos.idEpp && line.id_talla != 0 && line.name_talla != u"0";
    });
    if (chosen != lines.end()) {
        idT = chosen->id_talla;
        qCDebug(lcEppCantidad) << chosen->id_epp << " buscando talla " << idT << " " << chosen->id_talla;
        indexTallaSelect = position(idT);
    } else if (idTalla != 0) {
        indexTallaSelect = position(idTalla);
    } else if (!datos.tallas.isEmpty()) {
        idT = datos.tallas.first().id_talla;
    }

    stocksReal.clear();
    for (const TallasDisponibles& size : datos.tallas) {
        if (size.stock.isEmpty())
            continue;
        StockEPPSTmp entry;
        entry.idTalla = size.id_talla;
        entry.stock = EPPCatalogo::Sum(size.stock);
        stocksReal.append(entry);
    }
    // Every size starts from its catalogue total; only the chosen one carries this row's quantity.
    sto = std::move(stock);
    for (StockEPPSTmp& entry : sto)
        entry.stock = Total(entry.idTalla);

    cantidadMaximaStock = Total(idT);
    cantidadMaxima = std::min(cantidadMaximaStock, datos.limit);
    indexCantidadSelect = std::clamp(Restored(lines), 0, std::max(cantidadMaxima, 0));
    // The cap stays as measured from the total, while the remainder drops. With a total of 4, a
    // limit of 10 and an earlier quantity of 3, the cap is 4 and 1 remains, so one more unit can
    // be added.
    if (indexCantidadSelect > 0) {
        cantidadMaximaStock -= indexCantidadSelect;
        if (StockEPPSTmp* entry = Entry(sto, idT))
            entry->stock -= indexCantidadSelect;
    }
    for (const TallasDisponibles& size : datos.tallas)
        if (size.id_talla == idT) {
            nombreTallas = size.name_size;
            break;
        }
    Solicitar();
}

QString eppCantidadSeleccionadaNuevaSolicitud::textoCantidadMax() const
{
    return QStringLiteral("Quedan %1 en el stock").arg(std::max(cantidadMaximaStock, 0));
}

void eppCantidadSeleccionadaNuevaSolicitud::Increase()
{
    // The cap is measured before this row's units are taken off, so it is compared with the whole
    // quantity and not with the remainder.
    if (indexCantidadSelect + 1 > cantidadMaxima)
        return;
    ++indexCantidadSelect;
    ModificiarStock(1);
    Solicitar();
}

void eppCantidadSeleccionadaNuevaSolicitud::Decrease()
{
    if (indexCantidadSelect - 1 < 0)
        return;
    --indexCantidadSelect;
    ModificiarStock(-1);
    Solicitar();
}

// A positive cant takes units from the remainder and a negative one gives them back. For a row
// with sizes, the displayed figure moves only if the size has an entry, so the two stay equal.
void eppCantidadSeleccionadaNuevaSolicitud::ModificiarStock(int cant)
{
    if (hasSizes()) {
        if (StockEPPSTmp* entry = Entry(sto, idT)) {
            entry->stock -= cant;
            cantidadMaximaStock -= cant;
        }
        return;
    }
    for (StockEPPSTmp& entry : sto) {
        entry.stock -= cant;
        cantidadMaximaStock -= cant;
    }
}

void eppCantidadSeleccionadaNuevaSolicitud::IncreaseTalla()
{
    if (!canNextTalla())
        return;
    // Must come before SetTalla, while idT still names the size being left.
    SetLastTalla();
    ++indexTallaSelect;
    SetTalla();
}

void eppCantidadSeleccionadaNuevaSolicitud::DecreaseTalla()
{
    if (!canPreviousTalla())
        return;
    SetLastTalla();
    --indexTallaSelect;
    SetTalla();
}

void eppCantidadSeleccionadaNuevaSolicitud::SetLastTalla()
{
    // Going back to the full total is enough, because only the chosen size carries this row's
    // quantity.
    if (StockEPPSTmp* entry = Entry(sto, idT))
        entry->stock = Total(idT);
}

void eppCantidadSeleccionadaNuevaSolicitud::SetTalla()
{
    const TallasDisponibles& size = datos.tallas[indexTallaSelect];
    nombreTallas = size.name_size;
    idT = size.id_talla;
    SetMaximosTalla();
}

// The quantity is carried over to the new size and cut to what it has. Moving with 3 units to a
// size with a total of 2 and a limit of 5 gives a cap of 2, a quantity of 2 and 0 remaining;
// moving back does not bring the third unit back.
void eppCantidadSeleccionadaNuevaSolicitud::SetMaximosTalla()
{
    StockEPPSTmp* entry = Entry(sto, idT);
    cantidadMaximaStock = entry ? entry->stock : 0;
    cantidadMaxima = std::min(cantidadMaximaStock, datos.limit);
    indexCantidadSelect = std::clamp(indexCantidadSelect, 0, std::max(cantidadMaxima, 0));
    if (indexCantidadSelect > 0 && entry) {
        entry->stock -= indexCantidadSelect;
        cantidadMaximaStock -= indexCantidadSelect;
    }
    Solicitar();
}

void eppCantidadSeleccionadaNuevaSolicitud::Solicitar() const
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_report)
        m_report(datos.id, indexCantidadSelect, idT, datos.nombre, nombreTallas, sto);
}

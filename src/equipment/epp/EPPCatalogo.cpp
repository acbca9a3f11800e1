/*
 * Adds up stock over branches and sizes, for the line under a catalogue item and for the table of
 * tallies per EPP. Both rest on Sum, which gives 0 for an empty list.
 */
#include "equipment/epp/EPPCatalogo.h"

#include <QStringList>

using namespace EPPObject;

namespace EPPCatalogo {

namespace {

StockEPPS Tally(int idTalla, int stock)
{
    StockEPPS tally;
    tally.idTalla = idTalla;
    tally.stock = stock;
    return tally;
}

} // namespace

int Sum(const QList<Stock>& rows)
{
    int total = 0;
    for (const Stock& row : rows)
        total += row.stock;
    return total;
}

QString Detalle(const EPPSelect& item, const QString& per, bool withStock)
{
    int total = Sum(item.stock);
    QStringList sizes;
    for (const TallasDisponibles& size : item.tallas) {
        total += Sum(size.stock);
        sizes << size.name_size;
    }
    if (total <= 0)
        return QStringLiteral("Sin stock por ahora");
    QString text = item.limit == 1 ? QStringLiteral("Máximo 1 %1").arg(per)
                                   : QStringLiteral("Máximo %1 %2").arg(item.limit).arg(per);
    // The range takes the first and last size in list order, without sorting. Sizes 38, 39 and 40,
    // limit 2, "por solicitud" and a stock of 12 give "Tallas 38 a 40 · Máximo 2 por solicitud ·
    // 12 en stock".
    if (sizes.size() > 1)
        text = QStringLiteral("Tallas %1 a %2 · ").arg(sizes.first(), sizes.last()) + text;
    else if (sizes.size() == 1)
        text = QStringLiteral("Talla %1 · ").arg(sizes.first()) + text;
    return withStock ? text + QStringLiteral(" · %1 en stock").arg(total) : text;
}

QList<EPPStock> BuildStockTable(const QList<NewEPPFRomServer>& epps)
{
    QList<EPPStock> table;
    for (const NewEPPFRomServer& epp : epps) {
        EPPStock entry;
        entry.idEPP = epp.id_epp;
        // Sizes take precedence: an EPP that has them is tallied by size alone, and its own stock
        // rows are not added.
        if (!epp.sizes.isEmpty()) {
            for (const TallasDisponibles& size : epp.sizes)
                entry.eppStock.append(Tally(size.id_talla, Sum(size.stock)));
        } else if (!epp.stock.isEmpty()) {
            entry.eppStock.append(Tally(0, Sum(epp.stock)));
        } else {
            // With neither sizes nor stock rows the EPP gets no entry at all, rather than one with
            // stock 0.
            continue;
        }
        table.append(entry);
    }
    return table;
}

} // namespace EPPCatalogo

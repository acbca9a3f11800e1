#include "equipment/epp/EPPCatalogo.h"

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

QList<EPPStock> BuildStockTable(const QList<NewEPPFRomServer>& epps)
{
    QList<EPPStock> table;
    for (const NewEPPFRomServer& epp : epps) {
        EPPStock entry;
        entry.idEPP = epp.id_epp;
        if (!epp.sizes.isEmpty()) {
            for (const TallasDisponibles& size : epp.sizes)
                entry.eppStock.append(Tally(size.id_talla, Sum(size.stock)));
        } else if (!epp.stock.isEmpty()) {
            entry.eppStock.append(Tally(0, Sum(epp.stock)));
        } else {
            continue;
        }
        table.append(entry);
    }
    return table;
}

} // namespace EPPCatalogo

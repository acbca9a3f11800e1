/*
 * Works out the quantity, size and remaining stock of one EPP row, either for all chosen workers
 * or for a single one, as tods tells. A bulk step moves the first stock entry by one unit per
 * worker and adjusts the cap on the way. For one worker, SetData settles the size, Prefill loads
 * the earlier quantity, and Recalcular then derives the caps and the running stocks from
 * stocksReal. The button flags are stored results, so a change of quantity or size has to be
 * followed by the matching Verificar call.
 */
#include "equipment/epp/eppCantidadSolicitudJefe.h"

#include <algorithm>

using namespace EPPObject;

namespace {

/// The entry of a size in a per-size list; for a row without sizes, its first entry.
template <typename List>
auto* Entry(List& list, int idTalla, bool bySize)
{
    // The pointer type follows the list, so a const list yields a pointer to const and one
    // template serves both reading and changing.
    decltype(&list.first()) found = nullptr;
    for (auto& s : list)
        if (!bySize || s.idTalla == idTalla) {
            found = &s;
            break;
        }
    return found;
}

int Figure(const QList<StockEPPSTmp>& list, int idTalla, bool bySize)
{
    const StockEPPSTmp* s = Entry(list, idTalla, bySize);
    return s ? s->stock : 0;
}

int SizeIndex(const EPPSelect& item, int idTalla)
{
    for (int i = 0; i < item.tallas.size(); ++i)
        if (item.tallas[i].id_talla == idTalla)
            return i;
    return -1;
}

/// An earlier line's size: "" and "0" mean none.
int ParseSize(const QString& text)
{
    // Text that is not a number also gives -1, which Recalcular takes as no size to count units
    // back into.
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok && id != 0 ? id : -1;
}

} // namespace

QList<StockEPPSTmp> eppCantidadSolicitudJefe::Floor(QList<StockEPPSTmp> sto)
{
    // A figure that a bulk fill drove below 0 leaves nothing for one worker.
    for (StockEPPSTmp& s : sto)
        s.stock = std::max(0, s.stock);
    return sto;
}

int eppCantidadSolicitudJefe::Running(int idTalla) const
{
    return Figure(stocks, idTalla, tieneTalla);
}

int eppCantidadSolicitudJefe::Reference(int idTalla) const
{
    return Figure(stocksReal, idTalla, tieneTalla);
}

QString eppCantidadSolicitudJefe::textoCantidadMax() const
{
    return QStringLiteral("Quedan %1 en el stock").arg(std::max(0, Running(idT)));
}

// A bulk row.

void eppCantidadSolicitudJefe::SetData(const EPPSelect& data, QList<StockEPPSTmp> sto, int workers)
{
    datos = data;
    idT = 0;
    stocks = sto;
    stocksReal = sto;
    diferencia = 0;
    trabajadores = workers;
    cantidadMaximaStock = 0;
    for (const StockEPPSTmp& s : std::as_const(stocks))
        cantidadMaximaStock += s.stock;
    tieneTalla = false;
    tods = true;
    indexCantidadSelect = 0;
    cantidadMaxima = std::min(datos.limit, cantidadMaximaStock);
    TieneParaPedir(0);
    VerificarCantidades();
}

void eppCantidadSolicitudJefe::Cap(int figure)
{
    if (indexCantidadSelect < cantidadMaxima)
        return;
    // Reached once the quantity is at or above the cap. With a limit of 5, 2 workers and 12 in
    // stock, the fifth step leaves 2: the quantity equals the cap and 2 is under the limit, so the
    // cap becomes 2 and further steps are refused. One step down makes the quantity 4, which no
    // longer equals the cap, and the limit of 5 applies again.
    cantidadMaxima = indexCantidadSelect == cantidadMaxima && figure < datos.limit ? figure : datos.limit;
}

void eppCantidadSolicitudJefe::TieneParaPedir(int cantidad)
{
    if (tods) {
        if (stocks.isEmpty())
            return;
        // Every step takes or gives back one unit per chosen worker, from the first size entry.
        StockEPPSTmp& s = stocks.first();
        // With 3 workers, a step of -1 turns 12 into 9 and diferencia into -3.
        s.stock += cantidad * trabajadores;
        diferencia += cantidad * trabajadores;
        cantidadMaximaStock = s.stock;
        Cap(s.stock);
        return;
    }
    // Zero comes from the set-up and derives everything from the reference. A real step touches
    // only the running view, since a worker's cap is measured before his quantity is taken off.
    if (cantidad == 0) {
        Recalcular();
        return;
    }
    lastSol = false;
    if (StockEPPSTmp* s = Entry(stocks, idT, tieneTalla)) {
        s->stock += cantidad;
        diferencia += cantidad;
    }
}

// A worker's row.

void eppCantidadSolicitudJefe::Prefill(const QList<ListadoEPP>& listado, int idUser, bool anySize)
{
    const QString user = QString::number(idUser);
    const QString epp = QString::number(datos.id);
    for (const ListadoEPP& entry : listado) {
        if (entry.id_usuario != user)
            continue;
        for (const ListEPPEnvioNew& line : entry.listado_epp) {
            // Without sizes, a line of 0 units is skipped and the search goes on. With sizes it is
            // accepted, so that its size is still recorded.
            if (line.id_epp != epp || (!anySize && line.quantity == 0))
                continue;
            indexCantidadSelect = line.quantity;
            lastCantidad = line.quantity;
            lastSol = true;
            m_earlierQuantity = line.quantity;
            m_earlierSize = anySize ? ParseSize(line.id_size) : 0;
            // Leaves only this entry's lines; a later entry for the same worker would replace the
            // values.
            break;
        }
    }
}

void eppCantidadSolicitudJefe::SetData(const EPPSelect& data, int idUser, QList<StockEPPSTmp> sto,
                                       const QList<ListadoEPP>& listado)
{
    datos = data;
    idT = 0;
    tieneTalla = false;
    tods = false;
    diferencia = 0;
    lastCantidad = 0;
    lastIDT = 0;
    indexCantidadSelect = 0;
    stocksReal = Floor(sto);
    Prefill(listado, idUser, false);
    // Has to follow Prefill, because Recalcular uses the earlier quantity and size stored there.
    TieneParaPedir(0);
}

void eppCantidadSolicitudJefe::SetData(const EPPSelect& data, int idTalla, int idTemp, const QString& nTemp, int idUser,
                                       QList<StockEPPSTmp> sto, const QList<ListadoEPP>& listado)
{
    datos = data;
    lastIDT = idTalla;
    idTallaS = idTemp;
    nombreT = nTemp;
    idT = idTalla;
    indexTallaSelect = 0;
    tieneTalla = true;
    tods = false;
    diferencia = 0;
    lastCantidad = 0;
    sinStock = false;
    textoNoHay.clear();
    indexCantidadSelect = 0;
    stocksReal = Floor(sto);

    // A size chosen for him before wins over the one on file, if it is still on offer.
    const QString user = QString::number(idUser);
    const QString epp = QString::number(datos.id);
    bool earlier = false;
    for (const ListadoEPP& entry : listado) {
        if (entry.id_usuario != user)
            continue;
        for (const ListEPPEnvioNew& line : entry.listado_epp) {
            if (line.id_epp != epp || line.id_size == u"0")
                continue;
            // A size that is no longer offered gives -1 and leaves earlier unset, so the recorded
            // size or the first one is used below.
            const int index = SizeIndex(datos, ParseSize(line.id_size));
            if (index >= 0) {
                idT = datos.tallas[index].id_talla;
                indexTallaSelect = index;
                earlier = true;
            }
            break;
        }
    }
    if (!earlier && !datos.tallas.isEmpty()) {
        const int index = idTalla != 0 ? SizeIndex(datos, idTalla) : -1;
        indexTallaSelect = std::max(0, index);
        idT = datos.tallas[indexTallaSelect].id_talla;
        // A recorded size that is not offered arrives as idTalla 0 with idTemp set. The row then
        // shows the first size, but sinStock stops all its steppers. A worker without any recorded
        // size also starts at the first size, unlocked.
        if (index < 0 && idTemp != 0) {
            textoNoHay = QStringLiteral("No hay stock disponible para la talla ") + nombreT
                + QStringLiteral(" seleccionada por el colaborador.");
            sinStock = true;
        }
    }
    if (!datos.tallas.isEmpty())
        nombreTallas = datos.tallas[indexTallaSelect].name_size;
    Prefill(listado, idUser, true);
    TieneParaPedir(0);
}

void eppCantidadSolicitudJefe::Recalcular()
{
    // The worker's own earlier quantity of a size is counted back into what was left of it.
    const int earlierSize = tieneTalla ? m_earlierSize : 0;
    // Read before the earlier units are added back, so that both figures, without and with them,
    // are known below.
    const int table = Reference(idT);
    if (lastSol && earlierSize >= 0)
        if (StockEPPSTmp* r = Entry(stocksReal, earlierSize, tieneTalla))
            r->stock += m_earlierQuantity;
    const int reference = Reference(idT);
    // With 2 left and an earlier quantity of 3 in the same size, table is 2 and reference 5; 2
    // does not cover 3, so the figure is 5, the quantity stays 3 and the running stock ends at 2.
    // With 6 left, the table figure covers the 3 and 6 is used.
    cantidadMaximaStock = table >= indexCantidadSelect ? table : reference;
    cantidadMaxima = std::min(cantidadMaximaStock, datos.limit);
    // Bounded by the reference and not by the limit, so an earlier quantity above the limit is
    // kept if the stock covers it.
    indexCantidadSelect = std::clamp(indexCantidadSelect, 0, std::max(0, reference));
    stocks = stocksReal;
    if (StockEPPSTmp* s = Entry(stocks, idT, tieneTalla))
        s->stock -= indexCantidadSelect;
    VerificarCantidades();
    VerificarTallas();
}

void eppCantidadSolicitudJefe::SetTalla()
{
    idT = datos.tallas[indexTallaSelect].id_talla;
    nombreTallas = datos.tallas[indexTallaSelect].name_size;
    lastSol = false;
    cantidadMaximaStock = Reference(idT);
    cantidadMaxima = std::min(cantidadMaximaStock, datos.limit);
    indexCantidadSelect = std::clamp(indexCantidadSelect, 0, std::max(0, cantidadMaxima));
    // Copying the reference afresh gives the size just left its full figure back, so only the new
    // size carries the quantity. Coming with 4 units to a size with 2, under a limit of 5, leaves
    // a quantity of 2 and a running figure of 0.
    stocks = stocksReal;
    if (StockEPPSTmp* s = Entry(stocks, idT, true))
        s->stock -= indexCantidadSelect;
    VerificarCantidades();
    VerificarTallas();
}

// Steps.

void eppCantidadSolicitudJefe::Increase()
{
    // The bulk set-up does not reset sinStock, so the lock is heeded only for a worker's row.
    if (indexCantidadSelect + 1 > cantidadMaxima || (!tods && sinStock))
        return;
    ++indexCantidadSelect;
    // The buttons are judged before the stock of the same step.
    VerificarCantidades();
    TieneParaPedir(-1);
}

void eppCantidadSolicitudJefe::Decrease()
{
    if (indexCantidadSelect - 1 < 0 || (!tods && sinStock))
        return;
    --indexCantidadSelect;
    VerificarCantidades();
    TieneParaPedir(1);
}

void eppCantidadSolicitudJefe::IncreaseTalla()
{
    if (!tieneTalla || sinStock || indexTallaSelect + 1 > datos.tallas.size() - 1)
        return;
    ++indexTallaSelect;
    SetTalla();
}

void eppCantidadSolicitudJefe::DecreaseTalla()
{
    if (!tieneTalla || sinStock || indexTallaSelect - 1 < 0)
        return;
    --indexTallaSelect;
    SetTalla();
}

void eppCantidadSolicitudJefe::VerificarCantidades()
{
    if (tods) {
        m_plus = cantidadMaximaStock != 0 && indexCantidadSelect < cantidadMaxima;
        m_minus = indexCantidadSelect > 0;
        return;
    }
    // No separate look at the stock is needed here, because a worker's cantidadMaxima is already
    // bounded by it.
    m_plus = !sinStock && indexCantidadSelect < cantidadMaxima;
    m_minus = !sinStock && indexCantidadSelect > 0;
}

void eppCantidadSolicitudJefe::VerificarTallas()
{
    // A row without sizes counts as 0 sizes, which turns both size buttons off. With 3 sizes and
    // index 2, next is off and previous is on.
    const int n = tieneTalla ? datos.tallas.size() : 0;
    m_next = !sinStock && indexTallaSelect < n - 1;
    m_previous = !sinStock && n > 1 && indexTallaSelect > 0;
}

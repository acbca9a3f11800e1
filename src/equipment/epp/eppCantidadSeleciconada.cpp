/*
 * Runs one quantity row against its own copy of the per-size stock. SetearInfo loads the EPP,
 * settles the size and only then charges the earlier quantity, because the stock entry is found
 * through idT. Later steps change the quantity and the stock by matching amounts and then notify
 * the wizard. When the row stands for all workers, each unit costs Factor() units of stock.
 */
#include "equipment/epp/eppCantidadSeleciconada.h"

#include "equipment/epp/EPPSeleccionJefe.h"

#include <algorithm>

using namespace EPPObject;

namespace {

/// The first line of an EPP among a worker's entries (any worker's when `user` is empty) with units.
int EarlierUnits(const QList<ListadoEPP>& listado, const QString& user, const QString& idEpp)
{
    for (const ListadoEPP& entry : listado) {
        if (!user.isEmpty() && entry.id_usuario != user)
            continue;
        for (const ListEPPEnvioNew& line : entry.listado_epp)
            if (line.id_epp == idEpp && line.quantity > 0)
                return line.quantity;
    }
    return 0;
}

} // namespace

// Never below 1, so an empty worker list cannot make the division in MoverTalla a division by
// zero.
int eppCantidadSeleciconada::Factor() const
{
    return tods && wizard ? std::max(1, int(wizard->listasTrabajadoresEpp.lista_trabajadores.size())) : 1;
}

// Without sizes the first entry serves whatever its idTalla. Left follows the same rule, so it
// reads the entry that Take changes.
StockEPPSTmp* eppCantidadSeleciconada::Entry()
{
    for (StockEPPSTmp& s : stock)
        if (datos.tallas.isEmpty() || s.idTalla == idT)
            return &s;
    return nullptr;
}

int eppCantidadSeleciconada::Left() const
{
    for (const StockEPPSTmp& s : stock)
        if (datos.tallas.isEmpty() || s.idTalla == idT)
            return s.stock;
    return 0;
}

QString eppCantidadSeleciconada::textoCantidadMax() const
{
    return QStringLiteral("Quedan %1 en el stock").arg(std::max(0, Left()));
}

void eppCantidadSeleciconada::Take(int units)
{
    if (StockEPPSTmp* s = Entry())
        s->stock -= units * Factor();
}

void eppCantidadSeleciconada::Begin(EPPSeleccionJefe& owner, int i, bool all, QList<StockEPPSTmp> sto)
{
    wizard = &owner;
    tods = all;
    if (const EPPSelect* item = owner.Item(owner.listasTrabajadoresEpp.listado_epp.value(i)))
        datos = *item;
    limitancia = datos.limit;
    stock = std::move(sto);
}

void eppCantidadSeleciconada::SetearInfo(EPPSeleccionJefe& owner, int i, QList<StockEPPSTmp> sto)
{
    Begin(owner, i, true, std::move(sto));
    SetTalla(0);
    indexCantidadSelect = std::min(limitancia, EarlierUnits(owner.listadoEpps, {}, datos.idEpp));
    Take(indexCantidadSelect);
    Solicitar();
}

void eppCantidadSeleciconada::SetearInfo(EPPSeleccionJefe& owner, int i, const QString& idUser, QList<StockEPPSTmp> sto)
{
    Begin(owner, i, false, std::move(sto));
    int index = 0;
    // The list is not filtered by idUser here, so it has to be this worker's already. The last
    // matching size wins, and a size that the EPP does not offer leaves the first one selected.
    for (const HaveEPP& have : std::as_const(owner.listadoHasEPP.epp))
        if (have.id_epp == datos.id)
            for (int t = 0; t < datos.tallas.size(); ++t)
                if (datos.tallas[t].id_talla == have.sizes_user.id_size)
                    index = t;
    SetTalla(index);
    indexCantidadSelect = std::min(limitancia, EarlierUnits(owner.listadoEpps, idUser, datos.idEpp));
    Take(indexCantidadSelect);
    Solicitar();
}

void eppCantidadSeleciconada::SetTalla(int index)
{
    indexTallaSelect = index;
    idT = datos.tallas.isEmpty() ? 0 : datos.tallas.value(index).id_talla;
    nombreTallas = datos.tallas.isEmpty() ? QString() : datos.tallas.value(index).name_size;
}

void eppCantidadSeleciconada::Increase()
{
    // Never past the limit nor past what is left of the size.
    if (indexCantidadSelect + 1 > limitancia || Left() < Factor())
        return;
    // With 3 workers and 5 left, one step passes and leaves 2; the next is refused because 2 does
    // not cover all three.
    ++indexCantidadSelect;
    Take(1);
    Solicitar();
}

void eppCantidadSeleciconada::Decrease()
{
    if (indexCantidadSelect - 1 < 0)
        return;
    --indexCantidadSelect;
    Take(-1);
    Solicitar();
}

void eppCantidadSeleciconada::MoverTalla(int step)
{
    const int index = indexTallaSelect + step;
    // Without sizes the upper bound is -1, so every move ends here.
    if (index < 0 || index > datos.tallas.size() - 1)
        return;
    // The units go back to the size left and are taken from the next, as far as it has them.
    Take(-indexCantidadSelect);
    SetTalla(index);
    // With 3 workers, a quantity of 4 and 7 left in the new size, 7 / 3 gives 2, so the quantity
    // drops to 2, 6 units are taken and 1 is left.
    indexCantidadSelect = std::clamp(indexCantidadSelect, 0, std::max(0, Left() / Factor()));
    Take(indexCantidadSelect);
    Solicitar();
}

void eppCantidadSeleciconada::Seleccionar()
{
    if (wizard)
        wizard->SeleccionarNewEPPS(datos.idEpp);
}

void eppCantidadSeleciconada::Solicitar()
{
    if (!wizard)
        return;
    wizard->CantidadCambiada();
}

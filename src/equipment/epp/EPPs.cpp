/*
 * Runs the quantity panel of one worker. Opening it builds a row for each chosen EPP with stock on
 * record, each over its own copy of that stock, and the steps change only those copies. The view
 * reads a snapshot of the rows, which is rebuilt after each step. Confirming hands the panel to
 * the wizard, writes the changed copies back to the shared stock and empties the panel; closing
 * just drops them.
 */
#include "equipment/epp/EPPs.h"

#include "engine/Clock.h"
#include "equipment/epp/EPPSeleccionJefe.h"

#include <QVariantMap>

using namespace EPPObject;
using namespace std::chrono_literals;

namespace {

// Copies the first entry of the EPP. `found` tells an EPP missing from the table from one whose
// entry has no sizes, as both give an empty list.
QList<StockEPPSTmp> Copia(const QList<EPPStock>& table, int idEpp, bool* found)
{
    *found = false;
    QList<StockEPPSTmp> copy;
    for (const EPPStock& entry : table)
        if (entry.idEPP == idEpp) {
            *found = true;
            for (const StockEPPS& s : entry.eppStock) {
                StockEPPSTmp t;
                t.idTalla = s.idTalla;
                t.stock = s.stock;
                copy.append(t);
            }
            break;
        }
    return copy;
}

} // namespace

EPPs::EPPs(EPPSeleccionJefe* wizard, QObject* parent)
    : QObject(parent)
    , m_wizard(wizard)
{
}

// Keeps the order of the input, because the view sends a row's position back and Step uses it as
// an index into listaEpps.
QVariantList EPPs::Rows(const QList<eppCantidadSolicitudJefe>& rows)
{
    QVariantList list;
    for (const eppCantidadSolicitudJefe& row : rows)
        list.append(QVariantMap{
            {"nombre", row.datos.nombre},
            {"conTalla", row.tieneTalla},
            {"talla", row.nombreTallas},
            {"cantidad", row.indexCantidadSelect},
            {"sube", row.plusOn()},
            {"baja", row.minusOn()},
            {"tallaSiguiente", row.nextTallaOn()},
            {"tallaAnterior", row.previousTallaOn()},
            {"resto", row.sinStock ? row.textoNoHay : row.textoCantidadMax()},
            {"agotado", row.sinStock || row.Running(row.idT) <= 0},
        });
    return list;
}

void EPPs::SetData(int i)
{
    const int worker = m_wizard->listasTrabajadoresEpp.lista_trabajadores.value(i);
    idUser = worker;
    CrearUsuario(i);
}

void EPPs::CrearUsuario(int i)
{
    const EPPTrabajador* card = m_wizard->Card(m_wizard->listasTrabajadoresEpp.lista_trabajadores.value(i));
    nombreUser = card ? card->nombre : QString();
    areaUser = card ? card->cargo : QString();
    foto = card ? card->urlpicture : QString();
    // Must come before the rows are built, as CrearListaEPPS only appends.
    LimpiarLista();
    CrearListaEPPS(card);
    rows = Rows(listaEpps);
    abierto = true;
    Checking();
    FixContent();
}

void EPPs::CrearListaEPPS(const EPPTrabajador* card)
{
    for (const QString& idEpp : std::as_const(m_wizard->listasTrabajadoresEpp.listado_epp)) {
        const EPPSelect* item = m_wizard->Item(idEpp);
        if (!item)
            continue;
        bool found = false;
        const QList<StockEPPSTmp> copy = Copia(m_wizard->stock, item->id, &found);
        // An EPP without a stock entry gets no row, so the panel can have fewer rows than there
        // are chosen EPPs.
        if (!found)
            continue;
        eppCantidadSolicitudJefe row;
        if (!item->tallas.isEmpty()) {
            // The size on file for him, offered or not.
            int recorded = 0;
            QString recordedName;
            if (card)
                for (const EPPsByUser& size : card->datos.sizes)
                    if (size.id_epp == item->id) {
                        recorded = size.sizes_user.id_size;
                        recordedName = size.sizes_user.name_size;
                        break;
                    }
            const bool offered = std::ranges::any_of(
                item->tallas, [recorded](const TallasDisponibles& t) { return t.id_talla == recorded; });
            // A recorded size that is not offered is passed as 0 in the first place but still goes
            // along with its name. With 40 and 41 offered and 42 on file, the row gets 0, then 42.
            row.SetData(*item, offered ? recorded : 0, recorded, recordedName, idUser, copy, m_wizard->listadoEpps);
        } else {
            row.SetData(*item, idUser, copy, m_wizard->listadoEpps);
        }
        listaEpps.append(row);
    }
}

void EPPs::FixContent()
{
    // Once laid out, the confirm is judged again.
    auto* fix = new QObject(this);
    m_fix = fix;
    Clock::After(1s, fix, [this] { Checking(); });
}

void EPPs::Checking()
{
    bool on =
        std::ranges::any_of(listaEpps, [](const eppCantidadSolicitudJefe& r) { return r.indexCantidadSelect > 0; });
    // A worker whose chosen sizes are all sold out can be confirmed without units.
    const bool anyStock =
        std::ranges::any_of(listaEpps, [](const eppCantidadSolicitudJefe& r) { return r.Reference(r.idT) > 0; });
    on = on || !anyStock;
    // An empty panel can never be confirmed. Two rows at 0 units keep the button off if either has
    // a reference above 0, and turn it on if neither has.
    confirm = !listaEpps.isEmpty() && on;

    // The rest only serves to activate the next step, so it is skipped once that is on.
    if (m_wizard->BotonSeleccionados())
        return;
    const QString user = QString::number(idUser);
    // Counts the units stored in the wizard, not those on the open rows.
    bool units = false;
    for (const ListadoEPP& entry : std::as_const(m_wizard->listadoEpps))
        if (entry.id_usuario == user)
            for (const ListEPPEnvioNew& line : entry.listado_epp)
                units = units || line.quantity > 0;
    for (const eppCantidadSolicitudJefe& row : std::as_const(listaEpps))
        for (const EPPStock& entry : std::as_const(m_wizard->stock)) {
            if (entry.idEPP != row.datos.id)
                continue;
            for (const StockEPPS& size : entry.eppStock) {
                if (size.idTalla != row.idT || size.stock != 0)
                    continue;
                // A sold-out size in the shared stock activates the next step if this worker has
                // stored units or if there is only one entry. The break leaves only the size loop,
                // so the call can be repeated for a later row.
                if (units || m_wizard->listadoEpps.size() == 1) {
                    m_wizard->ActivarBotonSeleccionados();
                    break;
                }
            }
        }
}

void EPPs::Confirmar()
{
    if (!*confirm)
        return;
    // The wizard is handed the whole panel, so the rows must still be there.
    m_wizard->SetEppForSend(*this);
    for (const eppCantidadSolicitudJefe& row : std::as_const(listaEpps)) {
        // A row whose size and quantity equal its last ones has taken nothing new, so its stock is
        // not written. The same size going from 2 to 3 units is written.
        if (row.lastSol || (row.idT == row.lastIDT && row.indexCantidadSelect == row.lastCantidad))
            continue;
        for (EPPStock& entry : m_wizard->stock)
            if (entry.idEPP == row.datos.id) {
                // The whole size list is replaced by the copy made on opening, so a change made to
                // the shared stock in between would be overwritten.
                entry.eppStock.clear();
                for (const StockEPPSTmp& s : row.stocks) {
                    StockEPPS copy;
                    copy.idTalla = s.idTalla;
                    copy.stock = s.stock;
                    entry.eppStock.append(copy);
                }
                break;
            }
    }
    HaySolicitudDatos();
    // Judged after the stock is written, so that a size just sold out is noticed, and before the
    // rows it reads are cleared.
    Checking();
    LimpiarLista();
    abierto = false;
}

void EPPs::HaySolicitudDatos()
{
    m_wizard->UsuarioConfirmado(idUser);
}

void EPPs::Cerrar()
{
    LimpiarLista();
    abierto = false;
}

void EPPs::LimpiarLista()
{
    // The QPointer is null before the first opening and after a delete, so clearing twice does no
    // harm.
    delete m_fix;
    listaEpps.clear();
    rows = QVariantList();
}

// The shared path of the four buttons: a position outside the list is ignored, then the row
// changes, the snapshot is rebuilt and the confirm is judged on the new values.
void EPPs::Step(int row, void (eppCantidadSolicitudJefe::*step)())
{
    if (row < 0 || row >= listaEpps.size())
        return;
    (listaEpps[row].*step)();
    rows = Rows(listaEpps);
    Checking();
}

void EPPs::Increase(int row)
{
    Step(row, &eppCantidadSolicitudJefe::Increase);
}

void EPPs::Decrease(int row)
{
    Step(row, &eppCantidadSolicitudJefe::Decrease);
}

// Stepping the size needs the full rebuild too, since the remaining stock shown depends on the
// row's size.
void EPPs::IncreaseTalla(int row)
{
    Step(row, &eppCantidadSolicitudJefe::IncreaseTalla);
}

void EPPs::DecreaseTalla(int row)
{
    Step(row, &eppCantidadSolicitudJefe::DecreaseTalla);
}

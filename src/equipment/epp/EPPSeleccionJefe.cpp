/*
 * Holds the lookups and list upkeep behind the supervisor's team request. Cards and catalogue
 * items are found by id, and a worker or EPP counts as selected only when its own mark and the
 * selection list agree. LineasVigentes uses that test to filter the stored lines into a new list,
 * while VerificarUsuarios changes the stored lines in place, adding blanks where a chosen EPP has
 * none. The steps of the wizard itself are left to the derived class through the virtual methods.
 */
#include "equipment/epp/EPPSeleccionJefe.h"

#include <QSet>

#include <algorithm>

using namespace EPPObject;

ListadoEPP EPPSeleccionJefe::Entrada(const QString& id, QList<ListEPPEnvioNew> lines)
{
    ListadoEPP entry;
    entry.id_usuario = id;
    entry.listado_epp = std::move(lines);
    return entry;
}

// The pointer leads into trabajadoresVisualizers, so it must not be kept across a change of that
// list; an unknown id gives null.
const EPPTrabajador* EPPSeleccionJefe::Card(int idUser) const
{
    for (const EPPTrabajador& card : trabajadoresVisualizers)
        if (card.id_user == idUser)
            return &card;
    return nullptr;
}

const EPPSelect* EPPSeleccionJefe::Item(const QString& idEpp) const
{
    for (const EPPSelect& item : eppList)
        if (item.idEpp == idEpp)
            return &item;
    return nullptr;
}

bool EPPSeleccionJefe::Seleccionado(int idUser) const
{
    const EPPTrabajador* card = Card(idUser);
    return card && card->elegido && listasTrabajadoresEpp.lista_trabajadores.contains(idUser);
}

bool EPPSeleccionJefe::EppSeleccionado(const QString& idEpp) const
{
    const EPPSelect* item = Item(idEpp);
    return item && item->elegido && listasTrabajadoresEpp.listado_epp.contains(idEpp);
}

bool EPPSeleccionJefe::AlgunaLineaDe(const QString& idEpp) const
{
    for (const ListadoEPP& entry : listadoEpps)
        for (const ListEPPEnvioNew& line : entry.listado_epp)
            if (line.id_epp == idEpp)
                return true;
    return false;
}

ListEPPEnvioNew EPPSeleccionJefe::LineaEnBlanco(const EPPSelect& item)
{
    ListEPPEnvioNew line;
    line.id_epp = item.idEpp;
    line.size_epp = item.sizeEpp;
    // An item without sizes gets an empty id_size, not "0".
    line.id_size = item.tallas.isEmpty() ? QString() : QString::number(item.tallas.first().id_talla);
    line.quantity = 0;
    return line;
}

QList<ListadoEPP> EPPSeleccionJefe::LineasVigentes() const
{
    // A worker or an EPP dropped from the selection is not asked for, and no worker is asked for twice.
    QList<ListadoEPP> vigentes;
    QSet<QString> seen;
    for (const ListadoEPP& entry : listadoEpps) {
        // The first entry of a worker wins: a later one with the same id is skipped even if its
        // lines differ.
        if (seen.contains(entry.id_usuario) || !Seleccionado(entry.id_usuario.toInt()))
            continue;
        seen.insert(entry.id_usuario);
        ListadoEPP kept = Entrada(entry.id_usuario);
        for (const ListEPPEnvioNew& line : entry.listado_epp)
            if (EppSeleccionado(line.id_epp))
                kept.listado_epp.append(line);
        // A worker none of whose lines survive is still listed, with no lines. With only "3"
        // chosen, lines for "3" and "5" become one line, and a lone line for "5" becomes none.
        vigentes.append(kept);
    }
    return vigentes;
}

void EPPSeleccionJefe::VerificarUsuarios(int todos)
{
    const QStringList& selected = listasTrabajadoresEpp.listado_epp;
    // Below, entries gain lines and none is added, so `entry` stays where it is.
    for (const ListadoEPP& entry : listadoEpps) {
        if (entry.listado_epp.size() >= selected.size())
            continue;
        for (const QString& idEpp : selected) {
            const EPPSelect* item = Item(idEpp);
            if (!item)
                continue;
            const bool has =
                std::ranges::any_of(entry.listado_epp, [&](const ListEPPEnvioNew& l) { return l.id_epp == idEpp; });
            // A line already there keeps its size and quantity. With "3", "5" and "8" chosen, an
            // entry holding only "5" ends up as "5", "3", "8".
            if (has)
                continue;
            const ListEPPEnvioNew blank = LineaEnBlanco(*item);
            const QString user = entry.id_usuario;
            // Entries sharing this id all gain the blank, the one being walked included.
            for (ListadoEPP& same : listadoEpps)
                if (same.id_usuario == user)
                    same.listado_epp.append(blank);
        }
    }
    if (todos != 1)
        ActivarBotonSeleccionados();
}

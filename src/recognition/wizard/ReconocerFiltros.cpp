/*
 * Turns typed text and service replies into suggestion lists, and a tapped suggestion into a
 * filter held in the shared ReconocerEstado. Leader and company searches go out through
 * ReconScWebservices, and their results are read back from the client's own lists; management
 * names are searched here without a request. A tap arrives as an index into what was last shown,
 * so each suggestion list must keep the order of the data behind it. Chosen leaders are kept as
 * keyed rows, and the Host is asked to publish after one is added or removed.
 */
#include "recognition/wizard/ReconocerFiltros.h"

#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/wizard/ReconocerEstado.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace Reco {

// The state is held by reference and the host by plain pointer, used without a null check, so both
// must be valid for as long as this object is used.
ReconocerFiltros::ReconocerFiltros(ReconocerEstado& estado, Host* host, QObject* parent)
    : QObject(parent)
    , m_estado(estado)
    , m_host(host)
{
}

// Writes the leader rows only. The choice methods call the Host's Publicar instead, which in
// ReconocerManager1 refreshes the search lists and then comes back here.
void ReconocerFiltros::Publicar()
{
    QVariantList lideres;
    for (const ItemLider& l : m_lideres)
        lideres.append(QVariantMap{{"key", l.key}, {"id", l.id}, {"nombre", l.nombre}});
    m_estado.itemsLideres = lideres;
    m_estado.panelLideres = !m_lideres.isEmpty();
}

QStringList ReconocerFiltros::LideresIds() const
{
    QStringList ids;
    for (const ItemLider& l : m_lideres)
        ids.append(QString::number(l.id));
    return ids;
}

// Leaders.

void ReconocerFiltros::BuscarFiltroJefe()
{
    if (ReconScWebservices* client = ReconScWebservices::scWebservices)
        client->GetLideres(m_estado.sociedadText->toLower());
}

// The names are copied in the order of the client's leader list, because CambiarOpcionsociedad
// uses the tapped position to index that same list. Sorting or filtering here would make a tap
// choose another leader.
void ReconocerFiltros::CrearFiltroSociedad(bool found)
{
    m_estado.sociedadArray = QStringList();
    if (!found) {
        m_estado.jefesNotFoundText = true;
        return;
    }
    m_estado.jefesNotFoundText = false;
    QStringList nombres;
    if (ReconScWebservices* client = ReconScWebservices::scWebservices) {
        for (const Lideres_lider& l : client->lideres.Lider)
            nombres.append(l.nombre);
    }
    m_estado.sociedadArray = nombres;
    BuscarFiltroSociedad();
}

void ReconocerFiltros::BuscarFiltroSociedad()
{
    // The field may have been emptied since the search began; the suggestions then stay closed.
    if (m_estado.sociedadText->isEmpty())
        return;
    // Taps are not taken while the suggestions are refilled; an emptied field refills nothing, so it holds none.
    m_delayFiltroSelect = true;
    if (m_estado.sociedadArray->isEmpty())
        m_estado.sociedadText = QString();
    else
        m_estado.sociedadAbierta = true;
    m_delayFiltroSelect = false;
}

void ReconocerFiltros::CambiarOpcionsociedad(int index)
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    // The index is checked against the client's present list, since that is where the leader is
    // read from, not against the names on screen.
    if (m_delayFiltroSelect || !client || index < 0 || index >= client->lideres.Lider.size())
        return;
    // The entry tapped, not the first whose name matches it.
    const Lideres_lider lider = client->lideres.Lider.at(index);
    m_estado.idSociedad = lider.rut;
    m_estado.nombreSociedad = lider.nombre;
    m_estado.sociedadText = QString();
    // Every choice adds a row under a fresh key, so QuitarLider can remove one row by key even
    // when two rows carry the same leader id. The row must be in place before the Host publishes,
    // or the screen would show the list without it.
    m_lideres.append({m_host->NuevaClave(), lider.id, lider.nombre, lider.rut});
    m_estado.sociedadAbierta = false;
    m_estado.sociedadArray = QStringList();
    m_host->Publicar();
    // The chips follow every choice.
    AplicarFiltros();
}

void ReconocerFiltros::QuitarLider(int key)
{
    const auto it =
        std::find_if(m_lideres.begin(), m_lideres.end(), [key](const ItemLider& l) { return l.key == key; });
    if (it != m_lideres.end())
        m_lideres.erase(it);
    m_host->Publicar();
}

// The management type-ahead.

void ReconocerFiltros::CrearFiltro()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    // The three lists run in parallel: entry i of each belongs to the same management. The
    // lower-case name is for matching, the original for showing and the id for choosing, so the
    // lists must grow together.
    for (const Gerencias_Gerencias& g : client->gerencias_.gerencias) {
        m_trabajosArray.append(g.nombre.toLower());
        m_trabajoNombres.append(g.nombre);
        m_trabajoIds.append(g.id);
    }
}

void ReconocerFiltros::BuscarFiltro()
{
    if (m_estado.trabajoText->isEmpty())
        return;
    const QString buscado = m_estado.trabajoText->toLower();
    QStringList found;
    QStringList shown;
    // The ids are refilled together with the names shown, so a tapped position leads to the right
    // id. Typing "Log" looks for "log" anywhere in a name: with "Finanzas" (id 4) and "Logística"
    // (id 9), only the second is shown and m_listIds becomes {9}, so index 0 means id 9.
    m_listIds.clear();
    for (int i = 0; i < m_trabajosArray.size(); ++i) {
        if (m_trabajosArray[i].contains(buscado)) {
            found.append(m_trabajosArray[i]);
            shown.append(m_trabajoNombres[i]);
            m_listIds.append(m_trabajoIds[i]);
        }
    }
    m_estado.list = found;
    m_estado.listaMostrada = shown;
    if (found.isEmpty()) {
        m_estado.trabajoText = QString();
        m_estado.trabajoAbierto = false;
    } else {
        m_estado.trabajoAbierto = true;
    }
}

void ReconocerFiltros::CambiarOpcion(int index)
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client || index < 0 || index >= m_listIds.size())
        return;
    // The suggestion tapped: its own management, by its id.
    const int id = m_listIds[index];
    const QList<Gerencias_Gerencias>& all = client->gerencias_.gerencias;
    const auto it = std::find_if(all.cbegin(), all.cend(), [id](const Gerencias_Gerencias& g) { return g.id == id; });
    // The id may no longer be in the client's list; the choice is then dropped before any state is
    // changed.
    if (it == all.cend())
        return;
    const QString nombre = it->nombre;
    // The management selector takes the same entry, so what the screen shows is what the send names.
    const QList<DropdownItem>& opciones = m_estado.dropdownGerencias.Options();
    for (int i = 0; i < opciones.size(); ++i) {
        if (opciones[i].id == id) {
            m_estado.dropdownGerencias.Activar(i);
            break;
        }
    }
    // These are written after the selector has taken its option, so they stand whatever that step
    // changed in the state.
    m_estado.idTrabajo = id;
    m_estado.nombreTrabajo = nombre;
    m_estado.trabajoText = nombre;
    m_estado.trabajoAbierto = false;
    m_host->NombrarGrupo(u"<size=42><font=Display-Bold>Equipo de "_qs + nombre);
    // Members are added to a group only: one by one, the management is a filter.
    if (m_estado.grupal())
        m_estado.agregarIntegrantes = true;
    AplicarFiltros();
}

// Derives both chips from the names, so it must run after a name is set or emptied. The scale is
// put back to 1 only for a chip that shows, because EliminarFiltros leaves it at 0 and the chip
// would otherwise return with no size.
void ReconocerFiltros::AplicarFiltros()
{
    ReconocerEstado& e = m_estado;
    e.trabajoFiltro = !e.nombreTrabajo->isEmpty();
    if (*e.trabajoFiltro)
        e.trabajoEscala = 1;
    e.sociedadFiltro = !e.nombreSociedad->isEmpty();
    if (*e.sociedadFiltro)
        e.sociedadEscala = 1;
    e.filtroOn = *e.trabajoFiltro || *e.sociedadFiltro;
}

void ReconocerFiltros::EliminarFiltros(bool tipo)
{
    ReconocerEstado& e = m_estado;
    // The chip shrinks away; what it showed is forgotten at once.
    State<double>& escala = tipo ? e.sociedadEscala : e.trabajoEscala;
    State<bool>& chip = tipo ? e.sociedadFiltro : e.trabajoFiltro;
    const Tween::Apply apply = [&escala](double v) { escala = v; };
    // The flag drops only when the animation ends, so the chip stays up while it shrinks. The
    // general flag is then worked out from both chips: removing the leader's leaves it on while
    // the management's is still up.
    Tween::Run(this, *escala, 0, 0.3s, Curve::InBack, apply, [&e, &chip] {
        chip = false;
        e.filtroOn = *e.trabajoFiltro || *e.sociedadFiltro;
    });
    // Only the chip's own values are emptied. The leader rows in m_lideres stay, and leave through
    // QuitarLider or OlvidarLideres.
    if (tipo) {
        e.nombreSociedad = QString();
        e.sociedadText = QString();
        e.idSociedad = QString();
    } else {
        e.nombreTrabajo = QString();
        e.trabajoText = QString();
        e.idTrabajo = 0;
    }
}

// Companies.

void ReconocerFiltros::SearchEmpresas()
{
    // One letter sends nothing; the search starts at two.
    if (m_estado.searchEmpresa->size() > 1) {
        if (ReconScWebservices* client = ReconScWebservices::scWebservices)
            client->BuscarFiltrosUsuarioExterno(*m_estado.searchEmpresa);
    }
}

void ReconocerFiltros::SetFiltrosExternos()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    QVariantList rows;
    QList<DropdownItem> options;
    // Rows and options are built in step, so one index addresses both in EmpresaSelected.
    // Numbering starts at 1 because a selector id of 0 means that nothing is chosen; the service's
    // own company id travels as the option's string id.
    int n = 1;
    for (const Empresas& e : client->empresasExternas.empresas) {
        rows.append(QVariantMap{{"label", e.acronimo}, {"id", e.empresa}});
        options.append({n++, e.acronimo, -1, e.empresa});
    }
    m_estado.empresasList = rows;
    // The selector offers the companies found, so the group's company is one of them.
    m_estado.dropdownFiltrosExternos.SetOptions(options);
}

void ReconocerFiltros::EmpresaSelected(int index)
{
    if (index < 0 || index >= m_estado.dropdownFiltrosExternos.Options().size())
        return;
    // The company picked in the search is the group's company too.
    m_estado.dropdownFiltrosExternos.Activar(index);
    ClearFiltrosExternos();
}

void ReconocerFiltros::SelectedEmpresa(const QString& name, const QString& id)
{
    m_estado.searchName = name;
    m_estado.empresaFSend = id;
}

void ReconocerFiltros::ClearEmpresaSelected()
{
    m_estado.searchName = QString(u"Filtrar por empresa"_qs);
    // "0" is the value that ReconocerManager1::Reconocer reads as no company chosen, so an empty
    // string here would pass for a choice.
    m_estado.empresaFSend = QString(u"0"_qs);
}

void ReconocerFiltros::ClearFiltrosExternos()
{
    m_estado.empresasList = QVariantList();
    PanelEmpresas(false);
}

void ReconocerFiltros::PanelEmpresas(bool activar)
{
    m_estado.isPanelEmpresas = activar;
}

} // namespace Reco

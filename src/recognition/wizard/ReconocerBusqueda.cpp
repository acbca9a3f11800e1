/*
 * Finds the people to recognise, singly or for a group, and keeps them in three lists: individual
 * results, group results and group members. A search sends a request through ReconScWebservices,
 * and the Crear methods later rebuild the rows from the reply that the client holds. Choosing a
 * result narrows its list to that row and locks the text field; a chosen group result becomes a
 * member through AddUserGroup. Rows are looked up by key, and the screen sees copies in m_estado,
 * so a change to the lists has to be followed by Publicar.
 */
#include "recognition/wizard/ReconocerBusqueda.h"

#include "core/profile/ProfileManager.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/wizard/ReconocerEstado.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QVariantList>

#include <algorithm>

namespace Reco {

namespace {

const QString nivelMayor = u"No tienes posibilidad de reconocer a este usuario por estructura del sistema."_qs;

// Fills both id_usuario and id_externo from the same number. The first lets the group and self
// checks treat contractors like internal people; a filled id_externo is what makes Seleccionar
// look up the contractor's boss.
ReconocerItem RowFromExternal(int key, const UsuariosExternoStruct_Usuarios& e)
{
    ReconocerItem p;
    p.key = key;
    p.id_usuario = e.id_externo;
    p.nombre_usuario = e.nombres + u' ' + e.apellidos;
    p.rut = e.rut;
    p.cargo = e.superintendencia;
    p.nombre_sucursal = e.acronimo;
    p.id_externo = QString::number(e.id_externo);
    return p;
}

QVariantList Maps(const QList<ReconocerItem>& rows)
{
    QVariantList maps;
    for (const ReconocerItem& p : rows)
        maps.append(p.ToMap());
    return maps;
}

} // namespace

// The state and the host are borrowed, not owned: both must outlive this object.
ReconocerBusqueda::ReconocerBusqueda(ReconocerEstado& estado, Host* host, QObject* parent)
    : QObject(parent)
    , m_estado(estado)
    , m_host(host)
{
}

// The state receives converted copies, so later changes to the lists stay unseen until this runs
// again.
void ReconocerBusqueda::Publicar()
{
    m_estado.reconocerItemsList = Maps(m_resultados);
    m_estado.reconocerItemsListGrupo = Maps(m_resultadosGrupo);
    m_estado.listaGrupo = Maps(m_grupo);
}

// Does not publish; the old rows stay on screen until the caller does.
void ReconocerBusqueda::OlvidarTodo()
{
    m_grupo.clear();
    m_resultadosGrupo.clear();
    m_resultados.clear();
}

// Compares people, not rows: the same person gets a new key in each list, so a key could not find
// a duplicate.
bool ReconocerBusqueda::EnGrupo(int idUsuario) const
{
    return std::any_of(m_grupo.cbegin(), m_grupo.cend(),
                       [idUsuario](const ReconocerItem& m) { return m.id_usuario == idUsuario; });
}

void ReconocerBusqueda::BuscarPorFiltro()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    const QString texto = *m_estado.nombreFiltroText;
    if (*m_estado.dropdownEquipo.id == 3 && texto.size() >= 2) {
        // Contractors are searched within a company, and "0" is the state before one is chosen.
        if (*m_estado.empresaFSend == u"0") {
            m_host->Reconocer();
            return;
        }
        if (client)
            client->FiltarUsuariosExternos(texto, *m_estado.empresaFSend);
        return;
    }
    // Team 3 with fewer than two characters also ends here, so the internal search below does not
    // run for contractors.
    if (texto.size() < 2 || !client)
        return;
    client->FiltrarUsuarios(texto, {}, {}, {}, 0, *m_estado.dropdownEquipo.id);
}

void ReconocerBusqueda::BuscarPorFiltroGrupal()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    const QString texto = *m_estado.nombreFiltroGrupoText;
    // For contractors the company is checked before the text length, so a missing company is
    // announced even with an empty field.
    if (*m_estado.dropdownEquipo.id == 3) {
        if (*m_estado.empresaFSend == u"0") {
            // Closes the members panel before the continue button is pressed for the user.
            PanelIntegrantes(false);
            m_host->Reconocer();
            return;
        }
        if (texto.size() >= 2 && client)
            client->FiltarUsuariosExternos(texto, *m_estado.empresaFSend);
        return;
    }
    // No minimum length here, unlike the individual search: an empty text is sent too.
    if (client)
        client->FiltrarUsuariosGrupo(texto, {}, {}, {}, 0, *m_estado.dropdownEquipo.id);
}

void ReconocerBusqueda::ShowNotFound(bool grupo)
{
    if (grupo) {
        m_resultadosGrupo.clear();
        m_estado.noEncontradoGrupo = true;
    } else {
        // The chosen person is the row kept in these results, so clearing them also ends the
        // choice.
        m_resultados.clear();
        m_estado.personaElegida = false;
        m_estado.noEncontrado = true;
    }
    m_host->Publicar();
}

void ReconocerBusqueda::RowsFromInternal(bool grupo)
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    // A reference, so the rows below go straight into the list of the mode asked for.
    QList<ReconocerItem>& rows = grupo ? m_resultadosGrupo : m_resultados;
    rows.clear();
    // Stays true when every row of the reply is skipped: a reply holding just the user's own row
    // counts as not found.
    bool ninguno = true;
    for (const UsuariosStruct_Usuarios& u : client->filtroUsuarios.usuario) {
        if (u.id == ReconScWebservices::datosUsuario.id_usuario)
            continue;
        if (grupo && EnGrupo(u.id))
            continue;
        ReconocerItem p;
        // A fresh key for each row, even for a person listed before, so a key from an earlier list
        // does not match a new row.
        p.key = m_host->NuevaClave();
        p.id_usuario = u.id;
        p.nombre_usuario = u.primer_nombre + u' ' + u.apellido_paterno + u' ' + u.apellido_materno;
        p.rut = u.rut;
        p.cargo = u.cargo;
        p.url_foto = u.url_img;
        p.nombre_sociedad = u.gerencia;
        p.nombre_sucursal = u.lugar;
        p.total_recon = u.total_recon;
        p.player_id = u.token;
        p.current_level = u.nivel;
        rows.append(p);
        ninguno = false;
    }
    (grupo ? m_estado.noEncontradoGrupo : m_estado.noEncontrado) = ninguno;
    if (!grupo)
        m_estado.personaElegida = false;
    m_host->Publicar();
}

void ReconocerBusqueda::CrearUsuariosFiltrados()
{
    RowsFromInternal(false);
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->CrearUsuariosFiltrados();
}

void ReconocerBusqueda::CrearUsuariosFiltradosExternos()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    m_resultados.clear();
    m_estado.personaElegida = false;
    for (const UsuariosExternoStruct_Usuarios& e : client->filtroUsuariosExternos.externos) {
        if (e.id_externo == ReconScWebservices::datosUsuario.id_usuario)
            continue;
        m_resultados.append(RowFromExternal(m_host->NuevaClave(), e));
    }
    // Worked out after the loop, so a reply with nobody but the user also counts as not found.
    m_estado.noEncontrado = m_resultados.isEmpty();
    m_host->Publicar();
}

void ReconocerBusqueda::CrearUsuariosFiltradosGrupo()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    // Both kinds of group reply arrive here; the team selector tells which of the client's two
    // result sets to read.
    if (*m_estado.dropdownEquipo.id != 3) {
        RowsFromInternal(true);
        if (StepOneScreen* first = ReconScreens::firstStepOne)
            first->CrearUsuariosFiltradosGrupo();
        return;
    }
    m_resultadosGrupo.clear();
    const QList<UsuariosExternoStruct_Usuarios>& externos = client->filtroUsuariosExternos.externos;
    m_estado.noEncontradoGrupo = externos.isEmpty();
    for (const UsuariosExternoStruct_Usuarios& e : externos) {
        if (EnGrupo(e.id_externo))
            continue;
        m_resultadosGrupo.append(RowFromExternal(m_host->NuevaClave(), e));
    }
    m_host->Publicar();
}

void ReconocerBusqueda::Seleccionar(int key)
{
    const auto find = [key](const QList<ReconocerItem>& rows) {
        return std::find_if(rows.cbegin(), rows.cend(), [key](const ReconocerItem& p) { return p.key == key; });
    };
    // A copy: the choice rebuilds the lists.
    ReconocerItem row;
    // Members are searched before results. Keys are unique across the step's lists, so at most one
    // of them matches.
    if (const auto m = find(m_grupo); m != m_grupo.cend())
        row = *m;
    else if (const auto r = find(m_resultados); r != m_resultados.cend())
        row = *r;
    else
        return;
    if (!row.id_externo.isEmpty()) {
        if (ReconScWebservices* client = ReconScWebservices::scWebservices)
            client->BuscarJefeEx(row.id_externo);
    }
    if (!ReglasReconocer::PuedeReconocer(row.current_level, ProfileManager::GetUserLevel())) {
        m_host->Advertir(nivelMayor);
        return;
    }
    if (ReconScMain* scMain = ReconScMain::scMain) {
        scMain->id_Usuario = row.id_usuario;
        scMain->player_idReconocido = row.player_id;
    }
    m_host->Destinatario(row);
    SeleecionarUsuario(row);
    // Locked first, so that the whole name shows whatever the typing limit was.
    FindBtns(true);
    m_estado.nombreFiltroText = (row.nombre_usuario + u' ' + row.apellido_usuario).trimmed();
}

void ReconocerBusqueda::SeleecionarUsuario(const ReconocerItem& row)
{
    // In group mode the individual results are left alone; a key that belongs to no member changes
    // nothing.
    if (m_estado.grupal()) {
        // A member row tapped leaves the group: that member, not a namesake.
        BorrarUsuarioSeleccionado(row.key);
        return;
    }
    m_resultados = {row};
    m_estado.personaElegida = true;
    // A family already selected is kept, and the choice is offered just while there is none. Staff
    // see both families, others ZELTA alone.
    if (!*m_estado.selectZelta && !*m_estado.selectVovev)
        m_estado.MostrarFamilia(*m_estado.isStaff);
    m_host->Publicar();
}

void ReconocerBusqueda::SeleccionaGrupo(int key)
{
    const auto it = std::find_if(m_resultadosGrupo.cbegin(), m_resultadosGrupo.cend(),
                                 [key](const ReconocerItem& p) { return p.key == key; });
    if (it == m_resultadosGrupo.cend())
        return;
    const ReconocerItem& row = *it;
    if (!ReglasReconocer::PuedeReconocer(row.current_level, ProfileManager::GetUserLevel())) {
        m_host->Advertir(nivelMayor);
        return;
    }
    // Choosing the row replaces the results that hold it: its name is read first.
    const QString nombre = (row.nombre_usuario + u' ' + row.apellido_usuario).trimmed();
    SeleecionarUsuarioGrupo(row);
    FindBtnsGrupo(true);
    m_estado.nombreFiltroGrupoText = nombre;
}

void ReconocerBusqueda::SeleecionarUsuarioGrupo(const ReconocerItem& row)
{
    // The braces copy the row before the list is replaced. This matters because SeleccionaGrupo
    // passes a reference into this same list, so row must not be read after this line.
    m_resultadosGrupo = {row};
    m_estado.btnAddGroup = true;
    // A group is offered ZELTA alone, whatever isStaff says.
    if (!*m_estado.selectZelta && !*m_estado.selectVovev)
        m_estado.MostrarFamilia(false);
    m_host->Publicar();
}

void ReconocerBusqueda::FindBtns(bool estado)
{
    ReconocerEstado& e = m_estado;
    // True locks the field on the chosen name and swaps the search button for the cancel button.
    if (estado) {
        e.findBtn = false;
        e.cancelFindBtn = true;
        e.nombreEditable = false;
        return;
    }
    if (!*e.personaElegida && m_resultados.isEmpty()) {
        e.findBtn = false;
        e.cancelFindBtn = true;
        return;
    }
    // Cancelling undoes everything that followed from the person: the name, the rows, the continue
    // button and the answers of both value selectors.
    e.nombreEditable = true;
    e.nombreFiltroText = QString();
    e.findBtn = true;
    e.cancelFindBtn = false;
    m_resultados.clear();
    e.personaElegida = false;
    e.btnReconocerAct = false;
    e.dropdownValor.shown = false;
    e.dropdownValor.Limpiar();
    e.dropodownVovev.shown = false;
    e.dropodownVovev.Limpiar();
    // Also withdraws the family controls, so a person has to be chosen again before a family is
    // offered.
    e.SetVovevZelta(2);
    m_host->Publicar();
}

void ReconocerBusqueda::FindBtnsGrupo(bool estado)
{
    ReconocerEstado& e = m_estado;
    e.findBtnGrupo = true;
    e.cancelFindBtnGrupo = false;
    if (estado) {
        e.findBtnGrupo = false;
        e.cancelFindBtnGrupo = true;
        e.grupoEditable = false;
        return;
    }
    // With no results just the two buttons go back; the typed text and its lock stay as they are.
    // A second call in a row therefore does no harm.
    if (m_resultadosGrupo.isEmpty())
        return;
    e.grupoEditable = true;
    e.nombreFiltroGrupoText = QString();
    m_resultadosGrupo.clear();
    e.btnAddGroup = false;
    m_host->Publicar();
}

void ReconocerBusqueda::PanelIntegrantes(bool open)
{
    // Set before the fade starts, because FadeIntegrantes reads it after its wait to learn whether
    // the panel is still meant to be closed.
    m_estado.isPanelIntegrantes = open;
    const QString titulo = *m_estado.selectZelta ? u"Conducta"_qs : u"Comportamiento"_qs;
    m_estado.textoConductaComportamiento = titulo;
    m_host->TituloConducta(titulo);
    if (open) {
        m_resultadosGrupo.clear();
        m_host->Publicar();
        // Shown first, so that the fade in has something visible to act on.
        m_estado.panelIntegrantesShown = true;
        FadeIntegrantes(true, false);
        return;
    }
    // The panel stays shown while it fades; DescPanelIntegrantes hides it at the end.
    FadeIntegrantes(false, true);
    m_estado.btnReconocerAct = true;
}

Routine ReconocerBusqueda::FadeIntegrantes(bool open, bool then)
{
    if (m_panelFade)
        m_panelFade->Stop();
    const Tween::Apply fade = [this](double a) { m_estado.panelIntegrantesAlpha = a; };
    // Starts from the current opacity, so a panel reopened while at 0.4 goes from 0.4 to 1 without
    // a jump.
    const double from = *m_estado.panelIntegrantesAlpha;
    m_panelFade = Tween::Run(this, from, open ? 1 : 0, 0.5s, Curve::OutSine, fade);
    if (!then)
        co_return;
    // As long as the fade itself, so that the panel is not hidden while still visible.
    co_await Wait(0.5s);
    // The panel may have been reopened meanwhile. Closed at 0 s and reopened at 0.2 s, it is found
    // open at 0.5 s and is left alone.
    if (!*m_estado.isPanelIntegrantes)
        DescPanelIntegrantes();
}

void ReconocerBusqueda::DescPanelIntegrantes()
{
    FindBtnsGrupo(false);
    m_estado.panelIntegrantesShown = false;
}

void ReconocerBusqueda::AddUserGroup()
{
    if (m_resultadosGrupo.isEmpty())
        return;
    // A copy, because FindBtnsGrupo below clears the list. The first row is the chosen one, as
    // choosing leaves it alone in the list.
    const ReconocerItem r = m_resultadosGrupo.first();
    if (*m_estado.dropdownEquipo.id == 3) {
        m_host->NombrarGrupo(*m_estado.searchName);
        if (ReconScWebservices* client = ReconScWebservices::scWebservices)
            client->BuscarJefeUsuarioExterno(QString::number(r.id_usuario));
    }
    ReconocerItem m;
    // The member needs its own key: the result row is still listed when Publicar runs, and the two
    // must be told apart.
    m.key = m_host->NuevaClave();
    m.id_usuario = r.id_usuario;
    m.nombre_usuario = r.nombre_usuario;
    m.rut = r.rut;
    m.cargo = r.cargo;
    m.url_foto = r.url_foto;
    m.nombre_sociedad = r.nombre_sociedad;
    m.nombre_sucursal = r.nombre_sucursal;
    m.total_recon = r.total_recon;
    m.player_id = r.player_id;
    m_grupo.append(m);
    m_host->Publicar();
    // Step 2 gets the row with the member's key, the same key that IntegranteQuitado later passes
    // to remove it.
    m_host->IntegranteAgregado(m);
    m_estado.isPanelIntegrantes = false;
    FadeIntegrantes(false, true);
    // Clears the search at once, without waiting for the fade. The call that follows the fade then
    // finds no results and just resets the buttons.
    FindBtnsGrupo(false);
    m_estado.btnReconocerAct = true;
}

void ReconocerBusqueda::BorrarUsuarioSeleccionado(int key)
{
    const auto it =
        std::find_if(m_grupo.begin(), m_grupo.end(), [key](const ReconocerItem& p) { return p.key == key; });
    if (it == m_grupo.end())
        return;
    // Invalidates the iterator, so the host is told with the key and not with the row.
    m_grupo.erase(it);
    m_host->Publicar();
    m_host->IntegranteQuitado(key);
}

// Publishes, unlike OlvidarGrupo, but does not send IntegranteQuitado for the members dropped.
void ReconocerBusqueda::BorrarListaGrupo()
{
    m_grupo.clear();
    m_host->Publicar();
}

// The limit depends on the text, so it is out of date after an edit until this runs again.
void ReconocerBusqueda::ContadorEspacios()
{
    m_estado.nombreLimite = ReglasReconocer::LimiteNombre(*m_estado.nombreFiltroText);
}

} // namespace Reco

/*
 * Keeps its own selectors and result lists, but leaves the chosen person, the group's members and
 * the hand-over to step 2 to ReconocerManager1, reached through a pointer that may be null. A
 * selector's choice arrives in SetFiltroID, which may ask for values and then lets SetFiltro
 * decide what the screen offers. Rows builds the results out of rows the current form already has,
 * so that form must take a search reply first. Reconocer checks the step, copies the choices into
 * the current form and only then asks the service to verify.
 */
#include "recognition/wizard/ReconocerManager.h"

#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReconociendoManager.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QVariantMap>

namespace Reco {

ReconocerManager::ReconocerManager(QObject* parent)
    : QObject(parent)
{
    // Registering as firstStepOne is what lets the current form pass on team, management and value
    // lists, and its reset.
    reconocerManager = this;
    ReconScreens::firstStepOne = this;
    for (DropdownManager* d : {&dropdownModalidad, &dropdownEquipo, &dropdownValor, &dropdownGerencias})
        d->reportar = [this](int ID) { SetFiltroID(ID); };
    dropdownModalidad.SetOptions({{1, u"Individual"_qs}, {2, u"Grupal"_qs}});
    // Option id 2 is the group mode; AdoptarPrimeraVersion writes the same ids, 1 and 2, into the
    // current form.
    dropdownModalidad.alTomar = [this](const DropdownItem& o) { setUsuarios(o.id == 2); };
    // The values are those that come with the programme.
    QList<DropdownItem> valores;
    if (ReconScWebservices* client = ReconScWebservices::scWebservices) {
        for (const Conductas_Valores& v : client->conductas.valores)
            valores.append({v.id, v.nombre});
    }
    dropdownValor.SetOptions(valores);
    dropdownGerencias.shown = false;
    // The selectors are filled at once from what the client already holds, so a form created after
    // those replies does not wait for new ones.
    EquiposCreator();
    GerenciasCreator();
}

ReconocerManager::~ReconocerManager()
{
    // The pointer is cleared only while it still names this form; another form may have registered
    // since, and must stay reachable.
    if (ReconScreens::firstStepOne == this)
        ReconScreens::firstStepOne = nullptr;
}

ReconocerManager1* ReconocerManager::Current()
{
    return ReconocerManager1::reconocerManager;
}

// Covers modality, team and value. Management is left out because SetFiltro shows its selector
// only once these three are taken; counting it here would keep it hidden for good.
bool ReconocerManager::Completos()
{
    for (DropdownManager* d : listas()) {
        if (!*d->opcionOn)
            return false;
    }
    return true;
}

void ReconocerManager::setUsuarios(bool grupal_)
{
    tipoUsuario = grupal_ ? 1 : 0;
    SetFiltro();
}

// The rows here are copies of the current form's, so both sides are emptied together; otherwise a
// person could stay chosen there with nothing shown here.
void ReconocerManager::ClearIndividual()
{
    nombreFiltroText = QString();
    m_resultados.clear();
    reconocerItemsList = QVariantList();
    if (ReconocerManager1* current = Current())
        current->ResetIndividual();
}

void ReconocerManager::ClearGrupo()
{
    m_resultadosGrupo.clear();
    reconocerItemsListGrupo = QVariantList();
    if (ReconocerManager1* current = Current())
        current->BorrarListaGrupo();
    // Step 2 keeps its own participants, so they are cleared as well as the current form's group.
    if (ReconociendoManager* two = ReconociendoManager::reconociendoManager)
        two->ClearParticipantes();
}

// Shows the way to find people for the present mode and empties the other mode's. With modality,
// team and value taken, one by one opens the finder, while a group opens the management selector
// instead. With the value still missing, neither appears.
void ReconocerManager::SetFiltro()
{
    const bool completos = Completos();
    if (!grupal()) {
        finderObj = completos;
        dropdownGerencias.shown = false;
        agregarIntegrantes = false;
        ClearGrupo();
    } else {
        finderObj = false;
        dropdownGerencias.shown = completos;
        ClearIndividual();
    }
}

void ReconocerManager::SetFiltroID(int ID)
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    // valorOn lets one value request run at a time, until setItemsValor lowers it. Choosing
    // modality and then team sends a request on the second choice, when both ids are known. A
    // choice of value (3) sends none, as its own list would be replaced under it.
    if (*dropdownModalidad.opcionOn && *dropdownEquipo.opcionOn && !*valorOn && ID != 3 && client) {
        client->GetValorModalidad(*dropdownModalidad.id, *dropdownEquipo.id);
        valorOn = true;
    }
    SetFiltro();
    // Read after SetFiltro, which has just settled whether the management selector shows.
    if (grupal())
        agregarIntegrantes = *dropdownGerencias.shown;
    // SetFiltro has emptied the mode not in use; a new team also empties the one in use, because
    // the people found were searched with the former team's id.
    if (ID == 2) {
        if (grupal())
            ClearGrupo();
        else
            ClearIndividual();
    }
}

void ReconocerManager::setItemsValor()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    // Only values that the packaged record knows can be taken.
    QList<DropdownItem> valores;
    for (const Conductas_Valores& v : client->conductas.valores)
        valores.append({v.id, v.nombre});
    dropdownValor.SetOptions(valores);
    dropdownValor.Seleccionar();
    // Lowered once the new options are in place, so the next choice may ask for values again.
    valorOn = false;
}

void ReconocerManager::EquiposCreator()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    // This form treats contractors like any other team.
    QList<DropdownItem> equipos;
    for (const Equipos_equipo& e : client->equipos.Equipo)
        equipos.append({e.id_equipo, e.nombre_equipo});
    dropdownEquipo.SetOptions(equipos);
}

void ReconocerManager::GerenciasCreator()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    QList<DropdownItem> gerencias;
    for (const Gerencias_Gerencias& g : client->gerencias_.gerencias)
        gerencias.append({g.id, g.nombre});
    dropdownGerencias.SetOptions(gerencias);
    // A new list hides the selector until SetFiltro next finds a group with its three choices
    // made.
    dropdownGerencias.shown = false;
}

void ReconocerManager::ContadorEspacios()
{
    nombreLimite = ReglasReconocer::LimiteNombre(*nombreFiltroText);
}

void ReconocerManager::BuscarPorFiltro()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    // Shorter texts send nothing: "An" is ignored and "Ana" is searched, within the team chosen.
    if (nombreFiltroText->size() < 3 || !client)
        return;
    client->FiltrarUsuarios(*nombreFiltroText, {}, {}, {}, 0, *dropdownEquipo.id);
}

void ReconocerManager::BuscarPorFiltroGrupal()
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (nombreFiltroGrupoText->size() < 3 || !client)
        return;
    // The group field's own text, however many words it holds.
    client->FiltrarUsuariosGrupo(*nombreFiltroGrupoText, {}, {}, {}, 0, *dropdownEquipo.id);
}

// Keeps the reply's order but takes each row from the current form, with that form's key, so a tap
// here can be passed on by key. If the reply holds ids 5, 8 and 9, the user is 5 and the current
// form has a row for 8 only, the list shows just 8. For a group, 8 is left out too once it is a
// member.
void ReconocerManager::Rows(bool grupo)
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    ReconocerManager1* current = Current();
    if (!client || !current)
        return;
    // The rows are the current form's: this form lists those it would show.
    const QList<ReconocerItem>& theirs = grupo ? current->ResultadosGrupo() : current->Resultados();
    QList<ReconocerItem>& rows = grupo ? m_resultadosGrupo : m_resultados;
    rows.clear();
    for (const UsuariosStruct_Usuarios& u : client->filtroUsuarios.usuario) {
        if (u.id == ReconScWebservices::datosUsuario.id_usuario)
            continue;
        if (grupo && std::any_of(current->Grupo().cbegin(), current->Grupo().cend(), [&u](const ReconocerItem& m) {
                return m.id_usuario == u.id;
            }))
            continue;
        const auto it =
            std::find_if(theirs.cbegin(), theirs.cend(), [&u](const ReconocerItem& p) { return p.id_usuario == u.id; });
        if (it != theirs.cend())
            rows.append(*it);
    }
    QVariantList shown;
    for (const ReconocerItem& p : rows)
        shown.append(p.ToMap());
    (grupo ? reconocerItemsListGrupo : reconocerItemsList) = shown;
    (grupo ? noEncontradoGrupo : noEncontrado) = rows.isEmpty();
}

void ReconocerManager::CrearUsuariosFiltrados()
{
    Rows(false);
}

void ReconocerManager::CrearUsuariosFiltradosGrupo()
{
    Rows(true);
}

void ReconocerManager::Seleccionar(int key)
{
    const auto it = std::find_if(m_resultados.cbegin(), m_resultados.cend(),
                                 [key](const ReconocerItem& p) { return p.key == key; });
    ReconocerManager1* current = Current();
    if (it == m_resultados.cend() || !current)
        return;
    // A copy, which ends in this form's rows: the choice in the current form may rebuild them first.
    ReconocerItem row = *it;
    current->Seleccionar(row.key);
    // The list shrinks to the chosen row only if the current form accepted the person; otherwise
    // the results stay as they were.
    if (*current->personaElegida) {
        reconocerItemsList = QVariantList{row.ToMap()};
        m_resultados.clear();
        m_resultados.append(std::move(row));
    }
}

void ReconocerManager::SeleccionaGrupo(int key)
{
    if (ReconocerManager1* current = Current())
        current->SeleccionaGrupo(key);
}

void ReconocerManager::Reconocer()
{
    // Without a current form the check sees no members and no person chosen, so the null test
    // after it matters only when nothing is reported missing.
    ReconocerManager1* current = Current();
    ReglasReconocer::PrimerPasoUno s;
    s.grupal = grupal();
    s.modalidad = dropdownModalidad.Elegido();
    s.equipo = dropdownEquipo.Elegido();
    s.valor = dropdownValor.Elegido();
    s.gerencia = dropdownGerencias.Elegido();
    s.miembros = current ? int(current->Grupo().size()) : 0;
    s.personaElegida = current && *current->personaElegida;
    if (const QString falta = ReglasReconocer::FaltaPrimerPasoUno(s); !falta.isEmpty()) {
        PanelWarningMessage(falta);
        return;
    }
    if (!current)
        return;
    current->jefesNotFoundText = false;
    // The choices must be in the current form before step 2 builds its options and group, and
    // before the verification is requested.
    current->AdoptarPrimeraVersion(grupal(), dropdownEquipo, *dropdownValor.id, dropdownGerencias);
    if (ReconociendoManager* two = ReconociendoManager::reconociendoManager) {
        two->OpcionesCreator();
        two->InitGrupo();
    }
    if (ReconScWebservices* client = ReconScWebservices::scWebservices)
        client->VerificarReconocimiento(0, ReconScWebservices::datosUsuario.id_usuario);
}

// Empties its own lists directly instead of through ClearIndividual and ClearGrupo, which would
// call back into the current form while that form is resetting and calling this.
void ReconocerManager::ResetParametros()
{
    for (DropdownManager* d : listas())
        d->Limpiar();
    dropdownGerencias.Limpiar();
    dropdownGerencias.shown = false;
    agregarIntegrantes = false;
    finderObj = false;
    nombreFiltroText = QString();
    nombreFiltroGrupoText = QString();
    m_resultados.clear();
    m_resultadosGrupo.clear();
    reconocerItemsList = QVariantList();
    reconocerItemsListGrupo = QVariantList();
}

void ReconocerManager::PanelWarningMessage(const QString& mensaje)
{
    aviso.Mostrar(mensaje, 3s);
}

} // namespace Reco

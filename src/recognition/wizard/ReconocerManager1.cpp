/*
 * Joins the parts of the current step 1: selectors report each choice to SetFiltroID, which clears
 * what depended on it and settles the family and the selectors shown, while m_busqueda and
 * m_filtros hold the people and the filters. Chosen people and headings are passed on to step 2
 * whenever it exists. Service lists are taken here first and then forwarded to the first form, if
 * one is registered. Reconocer validates everything and asks the service to verify; OpenStepTwo is
 * the separate move to the next screen. Most changes of choice run ResetIndividual and
 * ResetGrupal, so anything set before them may be emptied.
 */
#include "recognition/wizard/ReconocerManager1.h"

#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ChangeVentana.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/section/ReconocimientoManager.h"
#include "recognition/wizard/ReconociendoManager1.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QColor>
#include <QVariantList>

#include <algorithm>

namespace Reco {

namespace {

ReconScWebservices* Client()
{
    return ReconScWebservices::scWebservices;
}

ReconociendoManager1* StepTwo()
{
    return ReconociendoManager1::reconociendoManager;
}

} // namespace

ReconocerManager1::ReconocerManager1(QObject* parent)
    : ReconocerEstado(parent)
{
    reconocerManager = this;
    ReconScreens::stepOne = this;
    // All six selectors report to one place, and SetFiltroID tells them apart by id.
    for (DropdownManager* d : {&dropdownModalidad, &dropdownEquipo, &dropdownValor, &dropdownGerencias, &dropodownVovev,
                               &dropdownFiltrosExternos})
        d->reportar = [this](int ID) { SetFiltroID(ID); };
    dropdownModalidad.SetOptions({{1, u"Individual"_qs}, {2, u"Grupal"_qs}});
    // A modality option also sets the mode, so that its choice is handled in the new mode.
    dropdownModalidad.alTomar = [this](const DropdownItem& o) { setUsuarios(o.id == 2); };
    // A value taken writes its line on step 2 and on the confirmation.
    const auto valor = [](const QString& paso, const QString& confirmacion) {
        // The two texts are captured by value because the returned function is kept by the
        // selector and runs long after this constructor has ended.
        return [paso, confirmacion](const DropdownItem& o) {
            if (ReconociendoManager1* two = StepTwo())
                two->valorText = paso + u"</font><size=62>\n"_qs + o.titulo;
            if (StepThreeScreen* three = ReconScreens::stepThree)
                three->SetInfoText(confirmacion + u"<font=Text-ExtraBold><size=70>\n"_qs + o.titulo);
        };
    };
    // The values of each family, with the service's ids; each tints the screen in its colour.
    QList<DropdownItem> zelta;
    if (ReconScWebservices* client = Client()) {
        // The third field is the tint, taken from the count before the value is added and held at
        // 4: six values get 0, 1, 2, 3, 4 and 4. The VOVEV options all use 5, so the two families
        // never share a tint.
        for (const Conductas_Valores& v : client->conductas.valores)
            zelta.append({v.id, v.nombre, std::min(int(zelta.size()), 4)});
    }
    dropdownValor.SetOptions(zelta);
    dropodownVovev.SetOptions(
        {{6, u"Visión"_qs, 5}, {7, u"Orientación al logro"_qs, 5}, {8, u"Valentía"_qs, 5}, {9, u"Empatía"_qs, 5}});
    dropdownValor.alTomar =
        valor(u"<font=Text-ExtraBold>Reconocimiento al Valor ZELTA"_qs, u"Reconocimiento al Valor ZELTA"_qs);
    dropodownVovev.alTomar =
        valor(u"<font=Text-ExtraBold>Reconocimiento al Valor VOVEV"_qs, u"Reconocimiento al Valor VOVEV"_qs);
    dropdownGerencias.alTomar = [this](const DropdownItem& o) { NombrarGrupo(u"<size=160%><b>"_qs + o.titulo); };
    // A company taken in the selector is also the one the searches use.
    dropdownFiltrosExternos.alTomar = [this](const DropdownItem& o) {
        // The option's numeric id is only its place in the list, counted from 1; the company's id
        // for the searches is the string one.
        m_filtros.SelectedEmpresa(o.titulo, o.idString);
    };
    dropdownValor.shown = false;
    dropodownVovev.shown = false;
    dropdownGerencias.shown = false;
    dropdownFiltrosExternos.shown = false;
}

ReconocerManager1::~ReconocerManager1()
{
    // Another form may have taken this place since; only a form that still holds it gives it up.
    if (ReconScreens::stepOne == this)
        ReconScreens::stepOne = nullptr;
}

// Refreshes the lists of both helpers together. The filters call it through their Host after
// changing their leaders, and the resets call it once the lists behind the screen are emptied.
void ReconocerManager1::Publicar()
{
    m_busqueda.Publicar();
    m_filtros.Publicar();
}

void ReconocerManager1::Destinatario(const ReconocerItem& row)
{
    if (ReconociendoManager1* two = StepTwo())
        two->Init(row);
}

void ReconocerManager1::IntegranteAgregado(const ReconocerItem& row)
{
    if (ReconociendoManager1* two = StepTwo())
        two->AddIntegrante(row);
}

void ReconocerManager1::IntegranteQuitado(int key)
{
    // The key is the one the row carried when it was added, so of two members with the same name
    // the right one leaves step 2.
    if (ReconociendoManager1* two = StepTwo())
        two->EliminarIntegrante(key);
}

void ReconocerManager1::NombrarGrupo(const QString& texto)
{
    // One by one, step 2's heading names the person chosen, whatever management is taken.
    if (!grupal())
        return;
    if (ReconociendoManager1* two = StepTwo())
        two->SetNombres(texto);
}

void ReconocerManager1::TituloConducta(const QString& titulo)
{
    if (ReconociendoManager1* two = StepTwo())
        two->SetTituloConducta(titulo);
}

// The mode, the family and the reactions to a choice.

void ReconocerManager1::setUsuarios(bool grupal_)
{
    // The mode is set first because SetFiltro branches on grupal().
    tipoUsuario = int(grupal_ ? TipoUsuario::grupal : TipoUsuario::individual);
    SetFiltro();
}

// Puts the selector back to id 0 under its first title. Zero counts as no choice, which is what
// the close flags in SetFiltroID test for.
void ReconocerManager1::ResetSelector(DropdownManager& d)
{
    d.Opcion(0, d.titulo1);
}

// Brings the form back to the starting state of the present mode: team, people and members are
// emptied in either mode. One by one shows the finder and the management selector at once. A group
// gets the members panel instead, and its management selector waits until the listed selectors are
// all taken, or stays hidden for contractors.
void ReconocerManager1::SetFiltro()
{
    // Worked out before anything is reset, so it tells what was chosen on entry.
    bool completos = true;
    for (DropdownManager* d : listas())
        completos = completos && *d->opcionOn;
    const auto resetEquipo = [this] {
        closeEquipo = false;
        dropdownEquipo.Opcion(0, u"Equipo"_qs);
    };
    const auto resetEmpresa = [this] {
        m_filtros.ClearEmpresaSelected();
        // A company selector that never received options is not reset to its title; its string id
        // still goes back to "0", which stands for no company.
        if (dropdownFiltrosExternos.HasOptions())
            ResetSelector(dropdownFiltrosExternos);
        dropdownFiltrosExternos.idString = QString(u"0"_qs);
        closeFiltrosExternos = false;
        dropdownFiltrosExternos.shown = false;
    };
    if (!grupal()) {
        finderObj = true;
        agregarIntegrantes = false;
        resetEquipo();
        ResetGrupal();
        ResetIndividual();
        SetVovevZelta(2);
        dropdownGerencias.shown = true;
        resetEmpresa();
        return;
    }
    // Team 3 is the contractors' team, for which companies take the place of managements. The id
    // is tested before resetEquipo puts it back to 0.
    if (*dropdownEquipo.id == 3) {
        finderObj = false;
        resetEquipo();
        dropdownGerencias.shown = false;
        agregarIntegrantes = true;
        resetEmpresa();
    } else {
        finderObj = false;
        dropdownGerencias.shown = completos;
        closeFiltrosExternos = false;
        dropdownFiltrosExternos.shown = false;
        agregarIntegrantes = true;
        resetEquipo();
    }
    ResetIndividual();
    ResetGrupal();
}

// Runs in three stages: the switch updates the close flags and clears what hung on the choice, the
// middle part settles the family and asks for values, and the last part, for a team choice only,
// decides between managements and companies. The stages overlap on purpose in the fields they
// write, so the later one has the last word on what is shown.
void ReconocerManager1::SetFiltroID(int ID)
{
    switch (ID) {
    case 1:
        closeModalidad = *dropdownModalidad.id != 0;
        // Code 8 hides the value, management and company choices made under the former modality,
        // without touching the flags for modality and team.
        ClearFiltro(8);
        break;
    case 2:
        closeEquipo = *dropdownEquipo.id != 0;
        ClearFiltro(7);
        break;
    case 3:
        closeValor = *dropdownValor.id != 0;
        break;
    case 4:
        closeGerencias = *dropdownGerencias.id != 0;
        break;
    case 5:
        closePode = *dropodownVovev.id != 0;
        break;
    case 6:
        // The people found and the members were picked under the former company, so a new company
        // starts both lists again.
        ResetGrupal();
        ResetIndividual();
        closeFiltrosExternos = *dropdownFiltrosExternos.id != 0;
        break;
    default:
        break;
    }
    // The resets below empty the team options through CleanItemsGroup; EquiposCreator fills them
    // again from the client's team list.
    if (ReconScWebservices* client = Client())
        client->GetEquipos();
    // Taken before SetVovevZelta can change the family, so the one-by-one branches depend on what
    // was selected when the choice was made. The group branch reads the flags again, after its own
    // change.
    const bool familia = *selectZelta || *selectVovev;
    const auto pedirValores = [this] {
        if (ReconScWebservices* client = Client())
            client->GetExternalValorModalidad(*dropdownModalidad.id, *dropdownEquipo.id);
    };
    if (grupal()) {
        if (ID == 1) {
            SetVovevZelta(1);
            ResetIndividual();
            ResetGrupal();
        }
        if (*selectZelta || *selectVovev)
            pedirValores();
    } else if (familia) {
        if (ID == 1) {
            for (DropdownManager* d : {&dropdownEquipo, &dropdownValor, &dropodownVovev})
                d->Limpiar();
            dropdownEquipo.tituloText = u"<font=Text-Medium>Equipo"_qs;
            SetVovevZelta(2);
        }
        // The flag also keeps the values from being asked for at every choice: the first one
        // raises it and sends the request, later ones send none until ResetIndividual lowers it.
        if (!*btnReconocerAct) {
            btnReconocerAct = true;
            pedirValores();
        }
    } else {
        SetVovevZelta(2);
        ResetIndividual();
        ResetGrupal();
        // Contractors choose a company and everyone else a management, so exactly one of the two
        // selectors is shown.
        const bool externos = *dropdownEquipo.id == 3;
        dropdownFiltrosExternos.shown = externos;
        dropdownGerencias.shown = !externos;
    }
    if (ID != 2)
        return;
    ResetIndividual();
    ResetGrupal();
    const int equipo = *dropdownEquipo.id;
    // A group of contractors gets companies. Team 1 is staff and gets managements, with the family
    // argument depending on the mode. The last branch takes the remaining teams and also
    // contractors one by one: team 3 shows companies there, while team 2 shows managements.
    if (equipo == 3 && grupal()) {
        dropdownFiltrosExternos.shown = true;
        dropdownGerencias.shown = false;
        SetVovevZelta(1);
    } else if (equipo == 1) {
        isStaff = true;
        dropdownFiltrosExternos.shown = false;
        dropdownGerencias.shown = true;
        SetVovevZelta(grupal() ? 1 : 2);
    } else {
        isStaff = false;
        dropdownFiltrosExternos.shown = equipo == 3;
        dropdownGerencias.shown = equipo != 3;
        selectVovev = false;
        SetVovevZelta(1);
    }
}

// Acts only on a selector whose close flag is up, that is, one with a choice to drop. A selector
// without a choice keeps its visibility, so callers that need it hidden must set that themselves.
void ReconocerManager1::HideSelector(DropdownManager& d, State<bool>& close)
{
    if (!*close)
        return;
    close = false;
    ResetSelector(d);
    d.shown = false;
}

// Codes 1 to 6 follow the selectors' ids and drop that one choice. Codes 7 and 8 are not
// selectors: they drop what depends on a new team or a new modality, and 7 also lowers the flags
// of those two.
void ReconocerManager1::ClearFiltro(int ID)
{
    switch (ID) {
    case 1:
        closeModalidad = false;
        SetFiltro();
        ResetSelector(dropdownModalidad);
        return;
    case 2:
        closeEquipo = false;
        dropdownEquipo.Opcion(0, u"Equipo"_qs);
        ResetIndividual();
        ResetGrupal();
        return;
    case 3:
        closeValor = false;
        ResetSelector(dropdownValor);
        return;
    case 4:
        closeGerencias = false;
        ResetSelector(dropdownGerencias);
        return;
    case 5:
        closePode = false;
        ResetSelector(dropodownVovev);
        return;
    case 6:
        m_filtros.ClearEmpresaSelected();
        closeFiltrosExternos = false;
        if (dropdownFiltrosExternos.HasOptions())
            ResetSelector(dropdownFiltrosExternos);
        dropdownFiltrosExternos.idString = QString(u"0"_qs);
        // The results and the group belonged to the company just dropped, so they go with it.
        ResetIndividual();
        ResetGrupal();
        return;
    case 7:
    case 8:
        m_filtros.ClearEmpresaSelected();
        if (ID == 7) {
            closeModalidad = false;
            closeEquipo = false;
        }
        HideSelector(dropdownValor, closeValor);
        HideSelector(dropdownGerencias, closeGerencias);
        HideSelector(dropodownVovev, closePode);
        // Written out instead of calling HideSelector because this selector may have no options to
        // reset and also carries a string id to put back to "0".
        if (*closeFiltrosExternos) {
            closeFiltrosExternos = false;
            if (dropdownFiltrosExternos.HasOptions())
                ResetSelector(dropdownFiltrosExternos);
            dropdownFiltrosExternos.idString = QString(u"0"_qs);
            dropdownFiltrosExternos.shown = false;
        }
        return;
    default:
        return;
    }
}

// Resets.

void ReconocerManager1::CleanItemsGroup()
{
    // The team options are rebuilt by the next team list.
    dropdownEquipo.SetOptions({});
}

// Returns the one-by-one search to its start: empty and editable, search button showing, nobody
// chosen. It also empties the team options and the leaders kept by step 2, so it is not limited to
// fields of this form. Publishing comes last, when the results are already forgotten.
void ReconocerManager1::ResetIndividual()
{
    if (ReconociendoManager1* two = StepTwo())
        two->Jefes().clear();
    noEncontrado = false;
    nombreEditable = true;
    nombreFiltroText = QString();
    findBtn = true;
    cancelFindBtn = false;
    CleanItemsGroup();
    m_busqueda.OlvidarResultados();
    personaElegida = false;
    // Lowering this also lets SetFiltroID ask for the family's values again.
    btnReconocerAct = false;
    Publicar();
}

// Empties the group here and in step 2 together, so no member remains on one side only. Like
// ResetIndividual, it drops the team options and the leaders of step 2.
void ReconocerManager1::ResetGrupal()
{
    noEncontrado = false;
    CleanItemsGroup();
    if (ReconociendoManager1* two = StepTwo()) {
        two->Jefes().clear();
        two->ClearParticipantes();
    }
    m_busqueda.OlvidarGrupo();
    // The management filter goes with the group only while its field holds text; the suggestions,
    // the names behind both chips and the open list are then emptied together.
    if (!trabajoText->isEmpty()) {
        list = QStringList();
        listaMostrada = QStringList();
        trabajoAbierto = false;
        trabajoText = QString();
        nombreTrabajo = QString();
        nombreSociedad = QString();
        // No chip stays up with an emptied name.
        m_filtros.AplicarFiltros();
    }
    Publicar();
}

// Full reset of the step. Unlike ResetIndividual and ResetGrupal, it also forgets the chosen
// leaders, the ids behind the chips and the company search, and it passes the reset on to the
// first form.
void ReconocerManager1::ResetParametros()
{
    for (DropdownManager* d : listas())
        d->Limpiar();
    dropdownGerencias.shown = false;
    m_filtros.ClearEmpresaSelected();
    if (dropdownFiltrosExternos.HasOptions())
        dropdownFiltrosExternos.Limpiar();
    dropdownFiltrosExternos.idString = QString(u"0"_qs);
    dropdownFiltrosExternos.shown = false;
    searchEmpresa = QString();
    empresasList = QVariantList();
    // Run while the close flags still tell which selectors held a choice, since HideSelector
    // ignores those whose flag is down. The flags for value, management, second family and company
    // are lowered by this call.
    ClearFiltro(7);
    agregarIntegrantes = false;
    finderObj = false;
    // The chip flags are lowered directly, without the shrinking animation of EliminarFiltros, and
    // the names behind them are emptied below.
    trabajoFiltro = false;
    sociedadFiltro = false;
    filtroOn = false;
    nombreTrabajo = QString();
    trabajoText = QString();
    idTrabajo = 0;
    nombreSociedad = QString();
    sociedadText = QString();
    idSociedad = QString();
    nombreFiltroText = QString();
    nombreFiltroGrupoText = QString();
    m_busqueda.OlvidarTodo();
    personaElegida = false;
    m_filtros.OlvidarLideres();
    closeModalidad = false;
    closeEquipo = false;
    btnReconocerAct = false;
    nombreEditable = true;
    findBtn = true;
    cancelFindBtn = false;
    SetVovevZelta(2);
    Publicar();
    // The first form clears only its own fields in its reset and does not call back, so this
    // cannot loop.
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->ResetParametros();
}

void ReconocerManager1::HideNotFound()
{
    noEncontrado = false;
    noEncontradoGrupo = false;
}

// Options from the replies.

void ReconocerManager1::EquiposCreator()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    const QList<Equipos_equipo>& equipos = client->equipos.Equipo;
    QList<DropdownItem> options;
    // The rule returns positions in the client's list, not team ids: positions 0 and 2 would give
    // the first and third teams, whatever their ids. The option then carries the team's real id,
    // which is what SetFiltroID compares with 1 and 3.
    for (int i : ReglasReconocer::EquiposVisibles(int(equipos.size()), *canReconocerExternos))
        options.append({equipos[i].id_equipo, equipos[i].nombre_equipo});
    dropdownEquipo.SetOptions(options);
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->EquiposCreator();
}

void ReconocerManager1::GerenciasCreator()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    QList<DropdownItem> options = dropdownGerencias.Options();
    for (const Gerencias_Gerencias& g : client->gerencias_.gerencias)
        options.append({g.id, g.nombre});
    dropdownGerencias.SetOptions(options);
    dropdownGerencias.shown = false;
    // The type-ahead takes the same managements as the selector, so that CambiarOpcion can find a
    // tapped suggestion's id among the selector's options.
    m_filtros.CrearFiltro();
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->GerenciasCreator();
}

void ReconocerManager1::setItemsValor()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    // Values arriving one by one open the person finder; a group keeps its members panel instead.
    if (!grupal())
        finderObj = true;
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->setItemsValor();
}

void ReconocerManager1::AdoptarPrimeraVersion(bool grupal_, const DropdownManager& equipo, int valorId,
                                              const DropdownManager& gerencia)
{
    // The mode is written directly. Going through setUsuarios would run SetFiltro, whose resets
    // would drop the person or the members already chosen for this very hand-over.
    tipoUsuario = grupal_ ? 1 : 0;
    // Writes the three fields of a choice without alTomar or reportar, so copying a selector does
    // not set off the clearing in SetFiltroID.
    const auto take = [](DropdownManager& d, int id, const QString& header) {
        d.id = id;
        d.opcionOn = true;
        d.tituloText = header;
    };
    take(dropdownModalidad, grupal_ ? 2 : 1, grupal_ ? u"<b>Grupal"_qs : u"<b>Individual"_qs);
    take(dropdownEquipo, *equipo.id, *equipo.tituloText);
    take(dropdownGerencias, *gerencia.id, *gerencia.tituloText);
    // The family is settled before the value is looked up, since the lookup below runs over the
    // options of dropdownValor.
    SetVovevZelta(1);
    // The value as the current form takes it, so that step 2 and the confirmation show it. The loop runs over
    // a copy of the options, which taking one may rebuild.
    for (const DropdownItem& v : QList<DropdownItem>(dropdownValor.Options())) {
        if (v.id == valorId) {
            // Called by hand because take skips it; this is what writes the value's line on step 2
            // and on the confirmation. A value id that is not among the options changes nothing
            // here.
            if (dropdownValor.alTomar)
                dropdownValor.alTomar(v);
            take(dropdownValor, v.id, u"<b>"_qs + v.titulo);
        }
    }
}

void ReconocerManager1::OpenGerencias(bool open)
{
    dropdownGerencias.shown = open;
}

// The continue button.

void ReconocerManager1::Reconocer()
{
    // The rules get a plain copy of the choices and answer with the text of the first thing
    // missing, or an empty text when the step may go on. Any new requirement therefore needs its
    // field filled here as well.
    ReglasReconocer::PasoUno s;
    s.grupal = grupal();
    s.modalidad = dropdownModalidad.Elegido();
    s.equipo = dropdownEquipo.Elegido();
    s.equipoId = *dropdownEquipo.id;
    // "0" is what ClearEmpresaSelected leaves, so anything else counts as a company chosen.
    s.empresa = *empresaFSend != u"0";
    s.zelta = *selectZelta;
    s.vovev = *selectVovev;
    s.valorZelta = dropdownValor.Elegido();
    s.valorVovev = dropodownVovev.Elegido();
    s.gerencia = dropdownGerencias.Elegido();
    s.miembros = int(Grupo().size());
    s.personaElegida = *personaElegida;
    if (const QString falta = ReglasReconocer::FaltaPasoUno(s); !falta.isEmpty()) {
        PanelWarningMessage(falta);
        return;
    }
    // Step 2 takes the family's look, even for a group in the VOVEV family, which does not go on.
    if (ReconociendoManager1* two = StepTwo())
        two->SetFamilia(*selectZelta);
    if (!*selectZelta && grupal())
        return;
    // The leaders' not-found notice may remain from an earlier search; it is lowered before the
    // panel is coloured and the verification is requested.
    jefesNotFoundText = false;
    PanelJefes();
    // Without a main screen the first id is sent as 0; the second is the signed-in user's. Step 2
    // is not opened here: that is left to OpenStepTwo.
    if (ReconScWebservices* client = Client())
        client->VerificarReconocimiento(ReconScMain::scMain ? ReconScMain::scMain->id_Usuario : 0,
                                        ReconScWebservices::datosUsuario.id_usuario);
}

void ReconocerManager1::OpenStepTwo()
{
    // The window move needs both the window and its target, while the section change depends only
    // on the section, so either can happen without the other.
    if (ventana && pasoDos)
        ventana->Moveon(pasoDos);
    if (section)
        section->ChangeSeccion(3);
}

void ReconocerManager1::PanelJefes()
{
    // The leaders panel and the members panels take the family's colour.
    const QColor color = *selectZelta ? QColor(244, 78, 27, 255) : QColor(13, 15, 94, 190);
    // The ZELTA colour is opaque, while the other one has alpha 190 of 255 and lets the background
    // through. Step 2's members panel gets the same value below, so the two panels match.
    colorPanelJefes = color;
    masAgregarSigno = *selectZelta ? QColor(251, 84, 33, 255) : QColor(13, 15, 94, 190);
    // The two back arrows are opposites: exactly one shows, the second for ZELTA and the first
    // otherwise.
    flechaAtras1 = !*selectZelta;
    flechaAtras2 = *selectZelta;
    if (ReconociendoManager1* two = StepTwo())
        two->colorPanelIntegrantes = color;
}

void ReconocerManager1::PanelWarningMessage(const QString& mensaje)
{
    aviso.Mostrar(mensaje, 3s);
}

void ReconocerManager1::PanelWarning()
{
    aviso.Mostrar({}, 3s);
}

} // namespace Reco

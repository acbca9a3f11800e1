#include "recognition/wizard/ReconocerManager1.h"

#include "core/profile/ProfileManager.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ChangeVentana.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/section/ReconocimientoManager.h"
#include "recognition/wizard/ReconociendoManager1.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QColor>
#include <QLoggingCategory>
#include <QVariantMap>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcReco)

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

const QString nivelMayor = u"No tienes posibilidad de reconocer a este usuario por estructura del sistema."_qs;

} // namespace

ReconocerManager1::ReconocerManager1(QObject* parent)
    : QObject(parent)
{
    reconocerManager = this;
    ReconScreens::stepOne = this;
    for (DropdownManager* d : {&dropdownModalidad, &dropdownEquipo, &dropdownValor, &dropdownGerencias, &dropodownVovev,
                               &dropdownFiltrosExternos})
        d->reportar = [this](int ID) { SetFiltroID(ID); };
    dropdownModalidad.SetOptions({{1, u"Individual"_qs}, {2, u"Grupal"_qs}});
    // A modality option also sets the mode, so that its choice is handled in the new mode.
    dropdownModalidad.alTomar = [this](const DropdownItem& o) { setUsuarios(o.id == 2); };
    // A value taken writes its line on step 2 and on the confirmation.
    const auto valor = [](const QString& paso, const QString& confirmacion) {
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
    dropdownGerencias.alTomar = [](const DropdownItem& o) {
        if (ReconociendoManager1* two = StepTwo())
            two->SetNombres(u"<size=160%><b>"_qs + o.titulo);
    };
    // A company taken in the selector is also the one the searches use.
    dropdownFiltrosExternos.alTomar = [this](const DropdownItem& o) { SelectedEmpresa(o.titulo, o.idString); };
    dropdownValor.shown = false;
    dropodownVovev.shown = false;
    dropdownGerencias.shown = false;
    dropdownFiltrosExternos.shown = false;
}

ReconocerManager1::~ReconocerManager1()
{
    if (ReconScreens::stepOne == this)
        ReconScreens::stepOne = nullptr;
}

void ReconocerManager1::Publicar()
{
    QVariantList rows;
    for (const ReconocerItem& p : m_resultados)
        rows.append(p.ToMap());
    reconocerItemsList = rows;
    QVariantList grupo;
    for (const ReconocerItem& p : m_resultadosGrupo)
        grupo.append(p.ToMap());
    reconocerItemsListGrupo = grupo;
    QVariantList miembros;
    for (const ReconocerItem& p : m_grupo)
        miembros.append(p.ToMap());
    listaGrupo = miembros;
    QVariantList lideres;
    for (const ItemLider& l : m_lideres)
        lideres.append(QVariantMap{{"key", l.key}, {"id", l.id}, {"nombre", l.nombre}});
    itemsLideres = lideres;
    panelLideres = !m_lideres.isEmpty();
}

QStringList ReconocerManager1::LideresIds() const
{
    QStringList ids;
    for (const ItemLider& l : m_lideres)
        ids.append(QString::number(l.id));
    return ids;
}

// The mode, the family and the reactions to a choice.

void ReconocerManager1::setUsuarios(bool grupal_)
{
    tipoUsuario = int(grupal_ ? TipoUsuario::grupal : TipoUsuario::individual);
    SetFiltro();
}

void ReconocerManager1::ResetSelector(DropdownManager& d)
{
    d.Opcion(0, d.titulo1);
}

void ReconocerManager1::SetFiltro()
{
    bool completos = true;
    for (DropdownManager* d : listas())
        completos = completos && *d->opcionOn;
    const auto resetEquipo = [this] {
        closeEquipo = false;
        dropdownEquipo.Opcion(0, u"Equipo"_qs);
    };
    const auto resetEmpresa = [this] {
        ClearEmpresaSelected();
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

void ReconocerManager1::SetFiltroID(int ID)
{
    switch (ID) {
    case 1:
        closeModalidad = *dropdownModalidad.id != 0;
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
        ResetGrupal();
        ResetIndividual();
        closeFiltrosExternos = *dropdownFiltrosExternos.id != 0;
        break;
    default:
        break;
    }
    if (ReconScWebservices* client = Client())
        client->GetEquipos();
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
        if (!*btnReconocerAct) {
            btnReconocerAct = true;
            pedirValores();
        }
    } else {
        SetVovevZelta(2);
        ResetIndividual();
        ResetGrupal();
        const bool externos = *dropdownEquipo.id == 3;
        dropdownFiltrosExternos.shown = externos;
        dropdownGerencias.shown = !externos;
    }
    if (ID != 2)
        return;
    ResetIndividual();
    ResetGrupal();
    const int equipo = *dropdownEquipo.id;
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

void ReconocerManager1::HideSelector(DropdownManager& d, State<bool>& close)
{
    if (!*close)
        return;
    close = false;
    ResetSelector(d);
    d.shown = false;
}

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
        ClearEmpresaSelected();
        closeFiltrosExternos = false;
        if (dropdownFiltrosExternos.HasOptions())
            ResetSelector(dropdownFiltrosExternos);
        dropdownFiltrosExternos.idString = QString(u"0"_qs);
        ResetIndividual();
        ResetGrupal();
        return;
    case 7:
    case 8:
        ClearEmpresaSelected();
        if (ID == 7) {
            closeModalidad = false;
            closeEquipo = false;
        }
        HideSelector(dropdownValor, closeValor);
        HideSelector(dropdownGerencias, closeGerencias);
        HideSelector(dropodownVovev, closePode);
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

void ReconocerManager1::SetVovevZelta(int i)
{
    vovevZeltaNew = QList<bool>{false, false, false, false, false};
    switch (i) {
    case 0:
        selectZelta = false;
        selectVovev = true;
        logo = 1;
        dropodownVovev.shown = true;
        dropdownValor.shown = false;
        break;
    case 1:
        selectZelta = true;
        selectVovev = false;
        logo = 2;
        dropdownValor.shown = true;
        dropodownVovev.shown = false;
        break;
    case 2:
        selectZelta = false;
        selectVovev = false;
        logo = 0;
        dropdownValor.shown = false;
        dropodownVovev.shown = false;
        break;
    default:
        break;
    }
}

void ReconocerManager1::MostrarFamilia(bool todos)
{
    vovevZeltaNew = todos ? QList<bool>{true, true, true, true, true} : QList<bool>{true, false, false, true, true};
}

// Resets.

void ReconocerManager1::CleanItemsGroup()
{
    // The team options are rebuilt by the next team list.
    dropdownEquipo.SetOptions({});
}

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
    m_resultados.clear();
    personaElegida = false;
    btnReconocerAct = false;
    Publicar();
}

void ReconocerManager1::ResetGrupal()
{
    noEncontrado = false;
    CleanItemsGroup();
    if (ReconociendoManager1* two = StepTwo()) {
        two->Jefes().clear();
        two->ClearParticipantes();
    }
    m_grupo.clear();
    if (!trabajoText->isEmpty()) {
        list = QStringList();
        listaMostrada = QStringList();
        trabajoAbierto = false;
        trabajoText = QString();
        nombreTrabajo = QString();
        nombreSociedad = QString();
        // No chip stays up with an emptied name.
        AplicarFiltros();
    }
    Publicar();
}

void ReconocerManager1::ResetParametros()
{
    for (DropdownManager* d : listas())
        d->Limpiar();
    dropdownGerencias.shown = false;
    ClearEmpresaSelected();
    if (dropdownFiltrosExternos.HasOptions())
        dropdownFiltrosExternos.Limpiar();
    dropdownFiltrosExternos.idString = QString(u"0"_qs);
    dropdownFiltrosExternos.shown = false;
    searchEmpresa = QString();
    empresasList = QVariantList();
    ClearFiltro(7);
    agregarIntegrantes = false;
    finderObj = false;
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
    m_grupo.clear();
    m_resultadosGrupo.clear();
    m_resultados.clear();
    personaElegida = false;
    m_lideres.clear();
    closeModalidad = false;
    closeEquipo = false;
    btnReconocerAct = false;
    nombreEditable = true;
    findBtn = true;
    cancelFindBtn = false;
    SetVovevZelta(2);
    Publicar();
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
    CrearFiltro();
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->GerenciasCreator();
}

void ReconocerManager1::setItemsValor()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    if (!grupal())
        finderObj = true;
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->setItemsValor();
}

void ReconocerManager1::AdoptarPrimeraVersion(bool grupal_, const DropdownManager& equipo, int valorId,
                                              const DropdownManager& gerencia)
{
    tipoUsuario = grupal_ ? 1 : 0;
    const auto take = [](DropdownManager& d, int id, const QString& header) {
        d.id = id;
        d.opcionOn = true;
        d.tituloText = header;
    };
    take(dropdownModalidad, grupal_ ? 2 : 1, grupal_ ? u"<b>Grupal"_qs : u"<b>Individual"_qs);
    take(dropdownEquipo, *equipo.id, *equipo.tituloText);
    take(dropdownGerencias, *gerencia.id, *gerencia.tituloText);
    SetVovevZelta(1);
    // The value as the current form takes it, so that step 2 and the confirmation show it.
    const QList<DropdownItem>& valores = dropdownValor.Options();
    for (int i = 0; i < valores.size(); ++i) {
        if (valores[i].id == valorId) {
            const DropdownItem v = valores[i];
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
    ReglasReconocer::PasoUno s;
    s.grupal = grupal();
    s.modalidad = dropdownModalidad.Elegido();
    s.equipo = dropdownEquipo.Elegido();
    s.equipoId = *dropdownEquipo.id;
    s.empresa = *empresaFSend != u"0";
    s.zelta = *selectZelta;
    s.vovev = *selectVovev;
    s.valorZelta = dropdownValor.Elegido();
    s.valorVovev = dropodownVovev.Elegido();
    s.gerencia = dropdownGerencias.Elegido();
    s.miembros = int(m_grupo.size());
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
    jefesNotFoundText = false;
    PanelJefes();
    if (ReconScWebservices* client = Client())
        client->VerificarReconocimiento(ReconScMain::scMain ? ReconScMain::scMain->id_Usuario : 0,
                                        ReconScWebservices::datosUsuario.id_usuario);
}

void ReconocerManager1::OpenStepTwo()
{
    if (ventana && pasoDos)
        ventana->Moveon(pasoDos);
    if (section)
        section->ChangeSeccion(3);
}

void ReconocerManager1::PanelJefes()
{
    // The leaders panel and the members panels take the family's colour.
    const QColor color = *selectZelta ? QColor(244, 78, 27, 255) : QColor(13, 15, 94, 190);
    colorPanelJefes = color;
    masAgregarSigno = *selectZelta ? QColor(251, 84, 33, 255) : QColor(13, 15, 94, 190);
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

// Searches and rows.

void ReconocerManager1::BuscarPorFiltro()
{
    ReconScWebservices* client = Client();
    const QString texto = *nombreFiltroText;
    if (*dropdownEquipo.id == 3 && texto.size() >= 2) {
        if (*empresaFSend == u"0") {
            Reconocer();
            return;
        }
        if (client)
            client->FiltarUsuariosExternos(texto, *empresaFSend);
        return;
    }
    if (texto.size() < 2 || !client)
        return;
    client->FiltrarUsuarios(texto, {}, {}, {}, 0, *dropdownEquipo.id);
}

void ReconocerManager1::BuscarPorFiltroGrupal()
{
    ReconScWebservices* client = Client();
    const QString texto = *nombreFiltroGrupoText;
    if (*dropdownEquipo.id == 3) {
        if (*empresaFSend == u"0") {
            PanelIntegrantes(false);
            Reconocer();
            return;
        }
        if (texto.size() >= 2 && client)
            client->FiltarUsuariosExternos(texto, *empresaFSend);
        return;
    }
    if (client)
        client->FiltrarUsuariosGrupo(texto, {}, {}, {}, 0, *dropdownEquipo.id);
}

void ReconocerManager1::ShowNotFound(bool grupo)
{
    if (grupo) {
        m_resultadosGrupo.clear();
        noEncontradoGrupo = true;
    } else {
        m_resultados.clear();
        personaElegida = false;
        noEncontrado = true;
    }
    Publicar();
}

void ReconocerManager1::RowsFromInternal(bool grupo)
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    QList<ReconocerItem>& rows = grupo ? m_resultadosGrupo : m_resultados;
    rows.clear();
    bool ninguno = true;
    for (const UsuariosStruct_Usuarios& u : client->filtroUsuarios.usuario) {
        if (u.id == ReconScWebservices::datosUsuario.id_usuario)
            continue;
        if (grupo && std::any_of(m_grupo.cbegin(), m_grupo.cend(), [&u](const ReconocerItem& m) {
                return m.id_usuario == u.id;
            }))
            continue;
        ReconocerItem p;
        p.key = m_nextKey++;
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
    (grupo ? noEncontradoGrupo : noEncontrado) = ninguno;
    if (!grupo)
        personaElegida = false;
    Publicar();
}

void ReconocerManager1::CrearUsuariosFiltrados()
{
    RowsFromInternal(false);
    if (StepOneScreen* first = ReconScreens::firstStepOne)
        first->CrearUsuariosFiltrados();
}

void ReconocerManager1::CrearUsuariosFiltradosExternos()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    m_resultados.clear();
    personaElegida = false;
    for (const UsuariosExternoStruct_Usuarios& e : client->filtroUsuariosExternos.externos) {
        if (e.id_externo == ReconScWebservices::datosUsuario.id_usuario)
            continue;
        ReconocerItem p;
        p.key = m_nextKey++;
        p.id_usuario = e.id_externo;
        p.nombre_usuario = e.nombres + u' ' + e.apellidos;
        p.rut = e.rut;
        p.cargo = e.superintendencia;
        p.nombre_sucursal = e.acronimo;
        p.id_externo = QString::number(e.id_externo);
        m_resultados.append(p);
    }
    noEncontrado = m_resultados.isEmpty();
    Publicar();
}

void ReconocerManager1::CrearUsuariosFiltradosGrupo()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    if (*dropdownEquipo.id != 3) {
        RowsFromInternal(true);
        if (StepOneScreen* first = ReconScreens::firstStepOne)
            first->CrearUsuariosFiltradosGrupo();
        return;
    }
    m_resultadosGrupo.clear();
    const QList<UsuariosExternoStruct_Usuarios>& externos = client->filtroUsuariosExternos.externos;
    noEncontradoGrupo = externos.isEmpty();
    for (const UsuariosExternoStruct_Usuarios& e : externos) {
        if (std::any_of(m_grupo.cbegin(), m_grupo.cend(),
                        [&e](const ReconocerItem& m) { return m.id_usuario == e.id_externo; }))
            continue;
        ReconocerItem p;
        p.key = m_nextKey++;
        p.id_usuario = e.id_externo;
        p.nombre_usuario = e.nombres + u' ' + e.apellidos;
        p.rut = e.rut;
        p.cargo = e.superintendencia;
        p.nombre_sucursal = e.acronimo;
        p.id_externo = QString::number(e.id_externo);
        m_resultadosGrupo.append(p);
    }
    Publicar();
}

void ReconocerManager1::Seleccionar(int key)
{
    const auto find = [key](const QList<ReconocerItem>& rows) {
        return std::find_if(rows.cbegin(), rows.cend(), [key](const ReconocerItem& p) { return p.key == key; });
    };
    // A copy: the choice rebuilds the lists.
    ReconocerItem row;
    if (const auto m = find(m_grupo); m != m_grupo.cend())
        row = *m;
    else if (const auto r = find(m_resultados); r != m_resultados.cend())
        row = *r;
    else
        return;
    if (!row.id_externo.isEmpty())
        BuscarJefeExterno(row.id_externo);
    if (!ReglasReconocer::PuedeReconocer(row.current_level, ProfileManager::GetUserLevel())) {
        PanelWarningMessage(nivelMayor);
        return;
    }
    if (ReconScMain* scMain = ReconScMain::scMain) {
        scMain->id_Usuario = row.id_usuario;
        scMain->player_idReconocido = row.player_id;
    }
    if (ReconociendoManager1* two = StepTwo())
        two->Init(row);
    SeleecionarUsuario(row);
    // Locked first, so that the whole name shows whatever the typing limit was.
    FindBtns(true);
    nombreFiltroText = (row.nombre_usuario + u' ' + row.apellido_usuario).trimmed();
}

void ReconocerManager1::SeleecionarUsuario(const ReconocerItem& row)
{
    if (grupal()) {
        // A member row tapped leaves the group: that member, not a namesake.
        BorrarUsuarioSeleccionado(row.key);
        return;
    }
    m_resultados = {row};
    personaElegida = true;
    if (!*selectZelta && !*selectVovev)
        MostrarFamilia(*isStaff);
    Publicar();
}

void ReconocerManager1::SeleccionaGrupo(int key)
{
    const auto it = std::find_if(m_resultadosGrupo.cbegin(), m_resultadosGrupo.cend(),
                                 [key](const ReconocerItem& p) { return p.key == key; });
    if (it == m_resultadosGrupo.cend())
        return;
    const ReconocerItem row = *it;
    if (!ReglasReconocer::PuedeReconocer(row.current_level, ProfileManager::GetUserLevel())) {
        PanelWarningMessage(nivelMayor);
        return;
    }
    SeleecionarUsuarioGrupo(row);
    FindBtnsGrupo(true);
    nombreFiltroGrupoText = (row.nombre_usuario + u' ' + row.apellido_usuario).trimmed();
}

void ReconocerManager1::SeleecionarUsuarioGrupo(const ReconocerItem& row)
{
    m_resultadosGrupo = {row};
    btnAddGroup = true;
    if (!*selectZelta && !*selectVovev)
        MostrarFamilia(false);
    Publicar();
}

void ReconocerManager1::FindBtns(bool estado)
{
    if (estado) {
        findBtn = false;
        cancelFindBtn = true;
        nombreEditable = false;
        return;
    }
    if (!*personaElegida && m_resultados.isEmpty()) {
        findBtn = false;
        cancelFindBtn = true;
        return;
    }
    nombreEditable = true;
    nombreFiltroText = QString();
    findBtn = true;
    cancelFindBtn = false;
    m_resultados.clear();
    personaElegida = false;
    btnReconocerAct = false;
    dropdownValor.shown = false;
    dropdownValor.Limpiar();
    dropodownVovev.shown = false;
    dropodownVovev.Limpiar();
    SetVovevZelta(2);
    Publicar();
}

void ReconocerManager1::FindBtnsGrupo(bool estado)
{
    findBtnGrupo = true;
    cancelFindBtnGrupo = false;
    if (estado) {
        findBtnGrupo = false;
        cancelFindBtnGrupo = true;
        grupoEditable = false;
        return;
    }
    if (m_resultadosGrupo.isEmpty())
        return;
    grupoEditable = true;
    nombreFiltroGrupoText = QString();
    m_resultadosGrupo.clear();
    btnAddGroup = false;
    Publicar();
}

void ReconocerManager1::PanelIntegrantes(bool open)
{
    isPanelIntegrantes = open;
    const QString titulo = *selectZelta ? u"Conducta"_qs : u"Comportamiento"_qs;
    textoConductaComportamiento = titulo;
    if (ReconociendoManager1* two = StepTwo())
        two->SetTituloConducta(titulo);
    if (open) {
        m_resultadosGrupo.clear();
        Publicar();
        panelIntegrantesShown = true;
        FadeIntegrantes(true, false);
        return;
    }
    FadeIntegrantes(false, true);
    btnReconocerAct = true;
}

Routine ReconocerManager1::FadeIntegrantes(bool open, bool then)
{
    if (m_panelFade)
        m_panelFade->Stop();
    const Tween::Apply fade = [this](double a) { panelIntegrantesAlpha = a; };
    const double from = *panelIntegrantesAlpha;
    m_panelFade = Tween::Run(this, from, open ? 1 : 0, 0.5s, Curve::OutSine, fade);
    if (!then)
        co_return;
    co_await Wait(0.5s);
    if (!*isPanelIntegrantes)
        DescPanelIntegrantes();
}

void ReconocerManager1::DescPanelIntegrantes()
{
    FindBtnsGrupo(false);
    panelIntegrantesShown = false;
}

void ReconocerManager1::AddUserGroup()
{
    if (m_resultadosGrupo.isEmpty())
        return;
    const ReconocerItem r = m_resultadosGrupo.first();
    if (*dropdownEquipo.id == 3) {
        if (ReconociendoManager1* two = StepTwo())
            two->SetNombres(*searchName);
        if (ReconScWebservices* client = Client())
            client->BuscarJefeUsuarioExterno(QString::number(r.id_usuario));
    }
    ReconocerItem m;
    m.key = m_nextKey++;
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
    Publicar();
    if (ReconociendoManager1* two = StepTwo())
        two->AddIntegrante(m);
    isPanelIntegrantes = false;
    FadeIntegrantes(false, true);
    FindBtnsGrupo(false);
    btnReconocerAct = true;
}

void ReconocerManager1::BorrarUsuarioSeleccionado(int key)
{
    const auto it =
        std::find_if(m_grupo.begin(), m_grupo.end(), [key](const ReconocerItem& p) { return p.key == key; });
    if (it == m_grupo.end())
        return;
    m_grupo.erase(it);
    Publicar();
    if (ReconociendoManager1* two = StepTwo())
        two->EliminarIntegrante(key);
}

void ReconocerManager1::BorrarListaGrupo()
{
    m_grupo.clear();
    Publicar();
}

void ReconocerManager1::BuscarJefeExterno(const QString& idExterno)
{
    if (ReconScWebservices* client = Client())
        client->BuscarJefeEx(idExterno);
}

void ReconocerManager1::ContadorEspacios()
{
    nombreLimite = ReglasReconocer::LimiteNombre(*nombreFiltroText);
}

// Companies.

void ReconocerManager1::SearchEmpresas()
{
    if (searchEmpresa->size() > 1) {
        if (ReconScWebservices* client = Client())
            client->BuscarFiltrosUsuarioExterno(*searchEmpresa);
    }
}

void ReconocerManager1::SetFiltrosExternos()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    QVariantList rows;
    QList<DropdownItem> options;
    int n = 1;
    for (const Empresas& e : client->empresasExternas.empresas) {
        rows.append(QVariantMap{{"label", e.acronimo}, {"id", e.empresa}});
        options.append({n++, e.acronimo, -1, e.empresa});
    }
    empresasList = rows;
    // The selector offers the companies found, so the group's company is one of them.
    dropdownFiltrosExternos.SetOptions(options);
}

void ReconocerManager1::EmpresaSelected(int index)
{
    if (index < 0 || index >= dropdownFiltrosExternos.Options().size())
        return;
    // The company picked in the search is the group's company too.
    dropdownFiltrosExternos.Activar(index);
    ClearFiltrosExternos();
}

void ReconocerManager1::SelectedEmpresa(const QString& name, const QString& id)
{
    searchName = name;
    empresaFSend = id;
}

void ReconocerManager1::ClearEmpresaSelected()
{
    searchName = QString(u"Filtrar por empresa"_qs);
    empresaFSend = QString(u"0"_qs);
}

void ReconocerManager1::ClearFiltrosExternos()
{
    empresasList = QVariantList();
    PanelEmpresas(false);
}

void ReconocerManager1::PanelEmpresas(bool activar)
{
    isPanelEmpresas = activar;
}

// Leaders.

void ReconocerManager1::BuscarFiltroJefe()
{
    if (ReconScWebservices* client = Client())
        client->GetLideres(sociedadText->toLower());
}

void ReconocerManager1::CrearFiltroSociedad(bool found)
{
    sociedadArray = QStringList();
    if (!found) {
        jefesNotFoundText = true;
        return;
    }
    jefesNotFoundText = false;
    QStringList nombres;
    if (ReconScWebservices* client = Client()) {
        for (const Lideres_lider& l : client->lideres.Lider)
            nombres.append(l.nombre);
    }
    sociedadArray = nombres;
    BuscarFiltroSociedad();
}

void ReconocerManager1::BuscarFiltroSociedad()
{
    if (sociedadText->isEmpty())
        return;
    // Taps are not taken while the suggestions are refilled; an emptied field refills nothing, so it holds none.
    m_delayFiltroSelect = true;
    if (sociedadArray->isEmpty())
        sociedadText = QString();
    else
        sociedadAbierta = true;
    m_delayFiltroSelect = false;
}

void ReconocerManager1::CambiarOpcionsociedad(int index)
{
    ReconScWebservices* client = Client();
    if (m_delayFiltroSelect || !client || index < 0 || index >= client->lideres.Lider.size())
        return;
    // The entry tapped, not the first whose name matches it.
    const Lideres_lider lider = client->lideres.Lider.at(index);
    idSociedad = lider.rut;
    nombreSociedad = lider.nombre;
    sociedadText = QString();
    m_lideres.append({m_nextKey++, lider.id, lider.nombre, lider.rut});
    sociedadAbierta = false;
    sociedadArray = QStringList();
    Publicar();
    // The chips follow every choice.
    AplicarFiltros();
}

void ReconocerManager1::QuitarLider(int key)
{
    const auto it =
        std::find_if(m_lideres.begin(), m_lideres.end(), [key](const ItemLider& l) { return l.key == key; });
    if (it != m_lideres.end())
        m_lideres.erase(it);
    Publicar();
}

// The management type-ahead.

void ReconocerManager1::CrearFiltro()
{
    ReconScWebservices* client = Client();
    if (!client)
        return;
    for (const Gerencias_Gerencias& g : client->gerencias_.gerencias) {
        m_trabajosArray.append(g.nombre.toLower());
        m_trabajoNombres.append(g.nombre);
        m_trabajoIds.append(g.id);
    }
}

void ReconocerManager1::BuscarFiltro()
{
    if (trabajoText->isEmpty())
        return;
    const QString buscado = trabajoText->toLower();
    QStringList found;
    QStringList shown;
    m_listIds.clear();
    for (int i = 0; i < m_trabajosArray.size(); ++i) {
        if (m_trabajosArray[i].contains(buscado)) {
            found.append(m_trabajosArray[i]);
            shown.append(m_trabajoNombres[i]);
            m_listIds.append(m_trabajoIds[i]);
        }
    }
    list = found;
    listaMostrada = shown;
    if (found.isEmpty()) {
        trabajoText = QString();
        trabajoAbierto = false;
    } else {
        trabajoAbierto = true;
    }
}

void ReconocerManager1::CambiarOpcion(int index)
{
    ReconScWebservices* client = Client();
    if (!client || index < 0 || index >= m_listIds.size())
        return;
    // The suggestion tapped: its own management, by its id.
    const int id = m_listIds[index];
    const QList<Gerencias_Gerencias>& all = client->gerencias_.gerencias;
    const auto it = std::find_if(all.cbegin(), all.cend(), [id](const Gerencias_Gerencias& g) { return g.id == id; });
    if (it == all.cend())
        return;
    const Gerencias_Gerencias gerencia = *it;
    // The management selector takes the same entry, so what the screen shows is what the send names.
    const QList<DropdownItem>& opciones = dropdownGerencias.Options();
    for (int i = 0; i < opciones.size(); ++i) {
        if (opciones[i].id == gerencia.id) {
            dropdownGerencias.Activar(i);
            break;
        }
    }
    idTrabajo = gerencia.id;
    nombreTrabajo = gerencia.nombre;
    trabajoText = gerencia.nombre;
    trabajoAbierto = false;
    if (ReconociendoManager1* two = StepTwo())
        two->SetNombres(u"<size=42><font=Display-Bold>Equipo de "_qs + gerencia.nombre);
    agregarIntegrantes = true;
    AplicarFiltros();
}

void ReconocerManager1::AplicarFiltros()
{
    trabajoFiltro = !nombreTrabajo->isEmpty();
    if (*trabajoFiltro)
        trabajoEscala = 1;
    sociedadFiltro = !nombreSociedad->isEmpty();
    if (*sociedadFiltro)
        sociedadEscala = 1;
    filtroOn = *trabajoFiltro || *sociedadFiltro;
}

void ReconocerManager1::EliminarFiltros(bool tipo)
{
    // The chip shrinks away; what it showed is forgotten at once.
    State<double>& escala = tipo ? sociedadEscala : trabajoEscala;
    State<bool>& chip = tipo ? sociedadFiltro : trabajoFiltro;
    const Tween::Apply apply = [&escala](double v) { escala = v; };
    Tween::Run(this, *escala, 0, 0.3s, Curve::InBack, apply, [this, &chip] {
        chip = false;
        filtroOn = *trabajoFiltro || *sociedadFiltro;
    });
    if (tipo) {
        nombreSociedad = QString();
        sociedadText = QString();
        idSociedad = QString();
    } else {
        nombreTrabajo = QString();
        trabajoText = QString();
        idTrabajo = 0;
    }
}

} // namespace Reco

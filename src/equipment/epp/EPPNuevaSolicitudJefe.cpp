/*
 * Builds a supervisor's request for several workers in four stages: workers, EPPs, each worker's
 * lines, and review with the send. `listasTrabajadoresEpp` holds the chosen workers as numbers and
 * the chosen EPPs as text, while `listadoEpps` holds the lines per worker, keyed by the worker's
 * id as text. A start of type 2 fills these from the last request, and a template can fill them
 * instead. `guardaCache` is raised on the way back so that stage 2 keeps its catalogue and
 * choices. `SetFullInfoForSend` takes the copy that is sent, on entering stage 4, so later changes
 * need that stage to be entered again.
 */
#include "equipment/epp/EPPNuevaSolicitudJefe.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "equipment/epp/EPPCatalogo.h"
#include "equipment/epp/EPPHost.h"
#include "equipment/epp/EPPManager.h"

#include <QSet>
#include <QVariantMap>

VELUNDA_LOG_CATEGORY(lcEppJefe, "equipment.epp.equipo")

using namespace EPPObject;
using namespace std::chrono_literals;

EPPNuevaSolicitudJefe::EPPNuevaSolicitudJefe(EPPHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

EPPNuevaSolicitudJefe::~EPPNuevaSolicitudJefe() = default;

// Returns a reference into the manager, or to an empty request when there is none, so callers can
// loop over it without a test. The reference lasts only as long as the manager does.
const Solicitudes& EPPNuevaSolicitudJefe::LastSolicitud() const
{
    // The pointer is read once, so that what is tested is what is used.
    static const Solicitudes none;
    const EPPManager* manager = eppsRef.data();
    return manager ? manager->lastSolicitud : none;
}

bool EPPNuevaSolicitudJefe::HayPlantillas() const
{
    const EPPManager* manager = eppsRef.data();
    return manager && *manager->hayPlantillas;
}

void EPPNuevaSolicitudJefe::Loading(bool on)
{
    if (m_host)
        m_host->ShowLoading(on);
}

void EPPNuevaSolicitudJefe::Warn(const QString& text)
{
    if (m_host)
        m_host->Warn(text);
}

// Starting a request.

void EPPNuevaSolicitudJefe::OpenSolicitud()
{
    // With a last request on hand nothing starts yet: the alert is shown, and `ContinuarAlerta`
    // brings the type chosen there. Without one the request starts at once as type 1.
    if (!LastSolicitud().solicitud.isEmpty()) {
        openAlertaDataAnterior = true;
        return;
    }
    if (m_host)
        m_host->GoSolicitaJefe();
    NuevoBuscarTrabajador(1);
}

void EPPNuevaSolicitudJefe::ContinuarAlerta(int type)
{
    openAlertaDataAnterior = false;
    if (m_host)
        m_host->GoSolicitaJefe();
    NuevoBuscarTrabajador(type);
}

// Resets the flags and lists of the previous request and then loads the workers. Type 2 repeats
// the last request; type 1 starts blank and is the only one that offers templates here. The chosen
// workers and EPPs in `listasTrabajadoresEpp` are not touched; `LimpiarTodo` resets those.
void EPPNuevaSolicitudJefe::NuevoBuscarTrabajador(int type)
{
    ColorearBotonSiguiente(false);
    if (m_host)
        m_host->RequestStarted();
    envioTyEppNew.listado_usuarios_epp.clear();
    listadoEpps.clear();
    paso = 1;
    plantillaS = type == 1 && HayPlantillas();
    plantillaSelected = false;
    firstOnPlantilla = false;
    plantillaSelect = false;
    plantillaNombre = QString();
    todosEppSeleccionados = false;
    btnEPPTodos = false;
    idsTemporalesUser.clear();
    init = false;
    // Must be set before the workers are requested, because the handling of the reply branches on
    // it.
    typeSolicitud = type;
    idsTemporalesEPP.clear();
    idEPPADDED.clear();
    firstON = false;
    btnTodos = false;
    todosSeleccionados = false;
    RecibirNuevaShortListaTrabajadoresFromServer();
}

Routine EPPNuevaSolicitudJefe::RecibirNuevaShortListaTrabajadoresFromServer()
{
    Loading(true);
    const QString url =
        QStringLiteral("%1?id_area=%2").arg(PhpManager::GetEPPJefeWebService(17)).arg(ProfileManager::GetIDAreaEpp());
    const Reply reply = co_await Http::Get(url);
    Loading(false);
    Log::Reply(lcEppJefe, u"trabajadores ", reply.body);
    // An unreadable reply counts as a failed one: no cards.
    const auto read = reply.failed() ? std::nullopt : Json::Read<ListaTrabajadoresDisponibles>(reply.body);
    listaTrabajadores = read.value_or(ListaTrabajadoresDisponibles{});
    // Raised before the cards are built: in a repeat, `SeleccionarTrabajadores` copies the last
    // request's lines only while `init` is true.
    init = true;
    VisualizarNuevosTrabajadores();
}

void EPPNuevaSolicitudJefe::VisualizarNuevosTrabajadores()
{
    trabajadoresVisualizers.clear();
    // The workers to preselect are gathered first and toggled once all the cards exist and are
    // marked ready. A worker of the last request who is not in the new list gets no card and is
    // not chosen.
    QList<int> repetidos;
    for (int i = 0; i < listaTrabajadores.users.size(); ++i) {
        const NuevoTrabajadorInfo& worker = listaTrabajadores.users[i];
        EPPTrabajador card;
        card.SetearInfo(worker, i);
        trabajadoresVisualizers.append(card);
        if (*typeSolicitud == 2)
            for (const UsuariosEPP& entry : LastSolicitud().solicitud)
                if (entry.id_usuario == QString::number(worker.id_user))
                    repetidos.append(worker.id_user);
    }
    trabajadoresListos = true;
    ShowCards();
    for (int id : std::as_const(repetidos))
        SeleccionarTrabajadores(id, false);
}

void EPPNuevaSolicitudJefe::ShowCards()
{
    QVariantList rows;
    for (const EPPTrabajador& card : std::as_const(trabajadoresVisualizers))
        rows.append(QVariantMap{{"id", card.id_user},
                                {"nombre", card.nombre},
                                {"cargo", card.cargo},
                                {"foto", card.urlpicture},
                                {"elegido", card.elegido}});
    trabajadorRows = rows;
}

// Toggles one worker. `add` false is used for the preselection of a repeat; with `add` true the
// worker's entry in `listadoEpps` is added or removed along with the mark. The number goes into
// `lista_trabajadores` and the same id as text into `idsTemporalesUser`, from which templates
// build their entries.
void EPPNuevaSolicitudJefe::SeleccionarTrabajadores(int trabajadorID, bool add)
{
    // Switched on by any call, even one that removes the last worker. `Paso2` is what stops an
    // empty choice.
    ColorearBotonSiguiente(true);
    const QString id = QString::number(trabajadorID);
    bool deselected = false;
    bool found = false;
    for (EPPTrabajador& card : trabajadoresVisualizers) {
        if (card.id_user != trabajadorID)
            continue;
        found = true;
        if (card.elegido && listasTrabajadoresEpp.lista_trabajadores.contains(trabajadorID)) {
            card.Colorear(false);
            btnTodos = false;
            listasTrabajadoresEpp.lista_trabajadores.removeOne(trabajadorID);
            idsTemporalesUser.removeOne(id);
            deselected = true;
        } else {
            card.Colorear(true);
            listasTrabajadoresEpp.lista_trabajadores.append(trabajadorID);
            idsTemporalesUser.append(id);
        }
        contadorTrabajadoresSeleccionados = listasTrabajadoresEpp.lista_trabajadores.size();
        break;
    }
    ShowCards();
    // For type 1 no lines are made here; they come later from the panels of stage 3 or from a
    // template.
    if (!found || *typeSolicitud == 1)
        return;
    if (init && !add) {
        // The repeat's lines, rebuilt from the last request at each preselection.
        listadoEpps.clear();
        // Each call copies the whole last request, not only this worker's part, which is why the
        // list is emptied first. With workers 5 and 8 preselected, both calls end with the same
        // two entries instead of four. Entries of workers who are not chosen come along too, so
        // later steps have to filter by `Seleccionado`.
        for (const UsuariosEPP& entry : LastSolicitud().solicitud) {
            ListadoEPP lines = Entrada(entry.id_usuario);
            for (const ArticulosEPP& articulo : entry.articulos) {
                ListEPPEnvioNew line;
                line.id_epp = QString::number(articulo.id_epp);
                line.id_size = articulo.id_talla;
                line.quantity = articulo.cantidad_solicitada;
                line.size_epp = articulo.nombre_talla;
                lines.listado_epp.append(line);
            }
            listadoEpps.append(lines);
        }
    } else if (add && deselected) {
        // The worker's entry goes with all its lines, so choosing him again does not bring back
        // old quantities.
        for (int i = 0; i < listadoEpps.size(); ++i)
            if (listadoEpps[i].id_usuario == id) {
                listadoEpps.removeAt(i);
                break;
            }
    } else if (add) {
        listadoEpps.append(Entrada(id));
    }
}

void EPPNuevaSolicitudJefe::SeleccionarTodosLosTrabajadores()
{
    listasTrabajadoresEpp.lista_trabajadores.clear();
    if (trabajadoresVisualizers.isEmpty())
        return;
    // The flag decides, not the cards. Workers already chosen by hand are not doubled, because the
    // list was emptied at the top.
    if (todosSeleccionados) {
        ColorearBotonSiguiente(false);
        btnTodos = false;
        todosSeleccionados = false;
        for (EPPTrabajador& card : trabajadoresVisualizers)
            card.Colorear(false);
    } else {
        ColorearBotonSiguiente(true);
        btnTodos = true;
        todosSeleccionados = true;
        for (EPPTrabajador& card : trabajadoresVisualizers) {
            card.Colorear(true);
            listasTrabajadoresEpp.lista_trabajadores.append(card.id_user);
        }
    }
    contadorTrabajadoresSeleccionados = listasTrabajadoresEpp.lista_trabajadores.size();
    ShowCards();
}

void EPPNuevaSolicitudJefe::Paso2()
{
    if (listasTrabajadoresEpp.lista_trabajadores.isEmpty()) {
        Warn(QStringLiteral("Por favor, selecciona un Trabajador."));
        return;
    }
    // The indicator is switched off by the end of the catalogue request, or by `AbrirMenu` itself
    // when the kept catalogue is used and no request is made.
    Loading(true);
    AbrirMenu(2);
}

// Stage 2: the catalogue.

Routine EPPNuevaSolicitudJefe::RecibirNuevaListaEppFromServer()
{
    const Form form{{"id_area", ProfileManager::GetIDAreaEpp()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(6), form.encoded());
    Log::Reply(lcEppJefe, u"catalogo ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<ListaEPPDisponibles>(reply.body);
    Loading(false);
    // After a failure `eppList` stays empty and `catalogoListo` false, as `AbrirMenu` left them
    // before the request.
    if (!read) {
        qCDebug(lcEppJefe).noquote() << "error catalogo " << reply.errorText;
        Warn(QStringLiteral("No pudimos cargar el catálogo de EPP. Inténtalo nuevamente."));
        co_return;
    }
    eppDisponibles = *read;
    VisualizarEppDisponiblesEnQuant();
}

// Turns the catalogue into items and, in a repeat, works out which of them to mark. The ids are
// collected during the loop and applied after it, because marking an item also changes
// `idsTemporalesEPP`, which the loop reads.
void EPPNuevaSolicitudJefe::VisualizarEppDisponiblesEnQuant()
{
    QStringList preseleccion;
    for (int i = 0; i < eppDisponibles.epp.size(); ++i) {
        EPPSelect item;
        item.SetearInfo(eppDisponibles, i, true);
        eppList.append(item);
        if (*typeSolicitud != 2)
            continue;
        // The first load takes the ids of the last request. Later loads take `idsTemporalesEPP`,
        // the choices as the user left them, unless that list is empty; then the last request
        // counts again.
        if (idsTemporalesEPP.isEmpty() || !firstON) {
            idsTemporalesEPP.clear();
            for (const QString& id : LastSolicitud().idsArticulosSolicitud)
                if (id == item.idEpp)
                    preseleccion.append(id);
        } else {
            for (const QString& id : std::as_const(idsTemporalesEPP))
                if (id == item.idEpp)
                    preseleccion.append(id);
        }
    }
    catalogoListo = true;
    stock = EPPCatalogo::BuildStockTable(eppDisponibles.epp);
    if (*typeSolicitud == 2) {
        for (const QString& id : std::as_const(preseleccion))
            SeleccionarNewEPPS(id);
        VerificarUsuarios(1);
        // Set only after the preselection: while it is false, `SeleccionarNewEPPS` compares with
        // the last request's ids, and afterwards with `idsTemporalesEPP`.
        firstON = true;
    }
    ShowCatalogue();
}

void EPPNuevaSolicitudJefe::ShowCatalogue()
{
    QVariantList rows;
    for (const EPPSelect& item : std::as_const(eppList))
        rows.append(QVariantMap{{"idEpp", item.idEpp},
                                {"nombre", item.nombre},
                                {"detalle", EPPCatalogo::Detalle(item, u"por trabajador"_qs, true)},
                                {"elegido", item.elegido}});
    eppRows = rows;
}

// Toggles one EPP and carries the change into the workers' lines. In a plain type 1 request only
// the mark and the id list change when an EPP is chosen; with a template or in a repeat, choosing
// also gives the existing entries a blank line. Removing an EPP works on the lines in every mode.
void EPPNuevaSolicitudJefe::SeleccionarNewEPPS(const QString& eppId)
{
    ColorearBotonEPP(true);
    EPPSelect* item = nullptr;
    for (EPPSelect& candidate : eppList)
        if (candidate.idEpp == eppId) {
            item = &candidate;
            break;
        }
    if (!item)
        return;
    QStringList& selected = listasTrabajadoresEpp.listado_epp;
    if (!(item->elegido && selected.contains(eppId))) {
        item->Colorear(true);
        selected.append(eppId);
        contadorEPPsSeleccionados = selected.size();
        bool addLines = false;
        if (plantillaSelected) {
            // False while a template is first being applied. `TransformarTemplatesEnEPPS` then
            // makes all the lines itself in one go, so none are added here.
            if (firstOnPlantilla) {
                // `idEPPADDED` gathers newly added EPPs without sizes, which stage 3 hands to the
                // autofill. The test has to come before the blank lines are added below, or the
                // EPP would look as if it already had lines.
                if (!AlgunaLineaDe(eppId) && !idEPPADDED.contains(eppId) && item->sizeEpp == 0)
                    idEPPADDED.append(eppId);
                addLines = true;
            }
        } else if (*typeSolicitud == 2) {
            // Worked out before the id joins `idsTemporalesEPP` below; after that, a new EPP could
            // no longer be told from an old one.
            const bool taken =
                firstON ? idsTemporalesEPP.contains(eppId) : LastSolicitud().idsArticulosSolicitud.contains(eppId);
            if (!taken && item->sizeEpp == 0)
                idEPPADDED.append(eppId);
            addLines = true;
        }
        if (addLines) {
            if (!idsTemporalesEPP.contains(eppId))
                idsTemporalesEPP.append(eppId);
            // Keeps existing lines from being doubled. If the last request already has EPP 9,
            // preselecting it adds nothing; choosing a new EPP 12 appends a blank line to each
            // entry.
            if (!AlgunaLineaDe(eppId)) {
                const ListEPPEnvioNew blank = LineaEnBlanco(*item);
                for (ListadoEPP& entry : listadoEpps)
                    entry.listado_epp.append(blank);
            }
        }
    } else {
        item->Colorear(false);
        selected.removeOne(eppId);
        idEPPADDED.removeAll(eppId);
        if (plantillaSelected || *typeSolicitud == 2)
            idsTemporalesEPP.removeAll(eppId);
        // The EPP leaves each worker's lines, with the size and quantity entered there. One line
        // per entry is removed, as an entry is meant to hold an EPP once.
        for (ListadoEPP& entry : listadoEpps)
            for (int i = 0; i < entry.listado_epp.size(); ++i)
                if (entry.listado_epp[i].id_epp == eppId) {
                    entry.listado_epp.removeAt(i);
                    break;
                }
        contadorEPPsSeleccionados = selected.size();
        if (selected.isEmpty())
            ColorearBotonEPP(false);
    }
    ShowCatalogue();
}

void EPPNuevaSolicitudJefe::SeleccionarTodosLosEPPS()
{
    // Choosing or clearing all leaves template mode, so the marks no longer count as coming from a
    // template.
    plantillaSelected = false;
    plantillaSelect = false;
    plantillaNombre = QString();
    if (eppList.isEmpty())
        return;
    QStringList& selected = listasTrabajadoresEpp.listado_epp;
    selected.clear();
    if (todosEppSeleccionados) {
        ColorearBotonEPP(false);
        btnEPPTodos = false;
        todosEppSeleccionados = false;
        for (EPPSelect& item : eppList)
            item.Colorear(false);
    } else {
        ColorearBotonEPP(true);
        btnEPPTodos = true;
        todosEppSeleccionados = true;
        for (EPPSelect& item : eppList) {
            item.Colorear(true);
            selected.append(item.idEpp);
        }
    }
    contadorEPPsSeleccionados = selected.size();
    ShowCatalogue();
}

void EPPNuevaSolicitudJefe::BuscarFrecuenciaEPP()
{
    BuscarFrecuencia(listasTrabajadoresEpp.lista_trabajadores, listasTrabajadoresEpp.listado_epp);
}

void EPPNuevaSolicitudJefe::BuscarFrecuencia(const QList<int>& idsUser, const QStringList& idsEpps)
{
    if (m_host)
        m_host->CheckEPP(idsUser, idsEpps, true);
}

// Stages and the way back.

void EPPNuevaSolicitudJefe::SiguientePaso(int index)
{
    switch (index) {
    case 1:
        paso = 1;
        break;
    case 2:
        paso = 2;
        // Coming back with the cache raised, the button keeps its state.
        if (!guardaCache)
            ColorearBotonSiguiente(false);
        break;
    case 3:
        // Tested before anything changes, so an empty choice leaves the user in stage 2 with
        // `paso` untouched.
        if (listasTrabajadoresEpp.listado_epp.isEmpty()) {
            Warn(QStringLiteral("Por favor, selecciona un EPP."));
            return;
        }
        guardaCache = false;
        listaEPPCantidad.clear();
        AbrirMenu(3);
        BuscarFrecuenciaEPP();
        VisualizarUSERSEPP();
        break;
    case 4:
        guardaCache = false;
        // Stage 4 is not opened directly: this method first checks that each worker's row is
        // complete.
        VerEPPSeleccionadosNew();
        break;
    default:
        break;
    }
}

void EPPNuevaSolicitudJefe::AbrirMenu(int i)
{
    switch (i) {
    case 0:
        paso = 1;
        etapa = 1;
        break;
    case 1:
        panelAviso = true;
        init = false;
        break;
    case 2:
        etapa = 2;
        paso = 2;
        // On the way back the catalogue and its marks are kept and no request is made. The
        // indicator still has to be switched off, because `Paso2` may have switched it on.
        if (guardaCache) {
            Loading(false);
            break;
        }
        eppList.clear();
        catalogoListo = false;
        ShowCatalogue();
        RecibirNuevaListaEppFromServer();
        ColorearBotonEPP(false);
        break;
    case 3:
        paso = 3;
        etapa = 3;
        reviewRows = QVariantList();
        totalUnidades = 0;
        break;
    case 4:
        paso = 4;
        // Takes the copy to send at this moment, from the lines as they stand.
        SetFullInfoForSend();
        etapa = 4;
        break;
    default:
        etapa = 1;
        DestruirTarjetas();
        break;
    }
}

// Handles the way back by one stage. False means that the step was taken inside the request; true,
// as in stage 1, means there is no earlier stage and the caller may leave.
bool EPPNuevaSolicitudJefe::VerificarPaso()
{
    switch (*paso) {
    case 2:
        guardaCache = true;
        AbrirMenu(0);
        return false;
    case 3:
        guardaCache = true;
        AbrirMenu(2);
        return false;
    case 4:
        guardaCache = true;
        // Only the stage changes here. `VisualizarUSERSEPP` is not called, so the workers' rows
        // stay as they were filled in.
        AbrirMenu(3);
        return false;
    default:
        return true;
    }
}

void EPPNuevaSolicitudJefe::AceptarAviso()
{
    OpenPanelAviso(false);
    // Must be raised before `AceptarPerderDatos`, which destroys the worker cards when it finds
    // the flag false. This way the warning leads back to stage 1 with the cards kept.
    guardaCache = true;
    AceptarPerderDatos();
    SiguientePaso(1);
}

void EPPNuevaSolicitudJefe::AceptarPerderDatos()
{
    etapa = 1;
    if (!guardaCache)
        DestruirTarjetas();
}

void EPPNuevaSolicitudJefe::DestruirTarjetas()
{
    trabajadoresVisualizers.clear();
    ShowCards();
}

// Empties the lists and closes the panels and alerts. Each visible list is published right after
// it is emptied, since QML only sees the published rows. The type of request and the temporary id
// lists are left alone; `NuevoBuscarTrabajador` resets them at the next start.
void EPPNuevaSolicitudJefe::LimpiarTodo()
{
    DestruirTarjetas();
    reviewRows = QVariantList();
    totalUnidades = 0;
    eppList.clear();
    catalogoListo = false;
    ShowCatalogue();
    usersEPPs.clear();
    ShowUsers();
    guardaCache = false;
    stock.clear();
    contadorTrabajadoresSeleccionados = 0;
    contadorEPPsSeleccionados = 0;
    listadoEpps.clear();
    listasTrabajadoresEpp = NuevaListaEPPJefeEnv{};
    veloCalzado.Cerrar();
    eppDisponibles = ListaEPPDisponibles{};
    trabajadoresListos = false;
    ColorearBotonSiguiente(false);
    panelEpps.Cerrar();
    refAutorelleno.Cerrar();
    panelAviso = false;
    openAlertaFaltanEPPS = false;
    panelTemplates = false;
}

// Stage 3: the workers' lines.

void EPPNuevaSolicitudJefe::VisualizarUSERSEPP()
{
    usersEPPs.clear();
    // Newly added EPPs without sizes go to the autofill first. The list is emptied straight away
    // because `AddEPPS` ends by calling this method again, and the autofill must not start a
    // second time.
    if (!idEPPADDED.isEmpty() && (*typeSolicitud == 2 || plantillaSelected)) {
        refAutorelleno.SetData();
        idEPPADDED.clear();
    }
    const QList<int> workers = listasTrabajadoresEpp.lista_trabajadores;
    for (int i = 0; i < workers.size(); ++i) {
        usersEPPs.append(EPPUSER{});
        // Called on the stored row, after the append, so that what it sets stays in `usersEPPs`.
        usersEPPs.last().SetData(*this, i);
    }
    // For a blank request all workers count as done when there are as many current entries as
    // rows: two entries for three workers give false.
    if (*typeSolicitud == 1)
        btnSeleccionados = LineasVigentes().size() == usersEPPs.size();
    ShowUsers();
}

void EPPNuevaSolicitudJefe::ShowUsers()
{
    QVariantList rows;
    for (const EPPUSER& row : std::as_const(usersEPPs))
        rows.append(QVariantMap{{"id", row.id},
                                {"nombre", row.nombre},
                                {"foto", row.foto},
                                {"check", row.check},
                                {"completo", row.completo}});
    userRows = rows;
}

// Lets the worker's row work out its state again from this object, then publishes, because the
// rows QML holds are copies.
void EPPNuevaSolicitudJefe::UsuarioConfirmado(int idUser)
{
    for (EPPUSER& row : usersEPPs)
        if (row.id == idUser) {
            row.SetState(*this);
            break;
        }
    ShowUsers();
}

void EPPNuevaSolicitudJefe::CantidadCambiada()
{
    // Only a panel that is open is checked again; both tests are independent.
    if (*panelEpps.abierto)
        panelEpps.Checking();
    if (*refAutorelleno.abierto)
        refAutorelleno.Checking();
}

void EPPNuevaSolicitudJefe::TallaEPP(const QString& id)
{
    CheckHaveTallaEPP(id);
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
// The row is looked up after the wait for the same reason: if it has left `usersEPPs` meanwhile,
// no panel opens.
Routine EPPNuevaSolicitudJefe::CheckHaveTallaEPP(QString id)
{
    Loading(true);
    const Form form{{"id_usuario", id}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(11), form.encoded());
    Loading(false);
    Log::Reply(lcEppJefe, u"tallas trabajador ", reply.body);
    // A failed or unreadable list leaves it empty; the panel opens all the same, from the worker's own sizes.
    const auto read = reply.failed() ? std::nullopt : Json::Read<ListadoHaveEPP>(reply.body);
    listadoHasEPP = read.value_or(ListadoHaveEPP{});
    for (const EPPUSER& row : std::as_const(usersEPPs))
        if (QString::number(row.id) == id) {
            row.OpenNewData(panelEpps);
            break;
        }
}

// Replaces the worker's lines as a whole with the rows of his panel. An EPP that was in his entry
// but has no row in the panel is therefore dropped, and a worker without an entry gets one.
void EPPNuevaSolicitudJefe::SetEppForSend(const EPPs& epps)
{
    QList<ListEPPEnvioNew> lines;
    for (const eppCantidadSolicitudJefe& row : epps.listaEpps) {
        ListEPPEnvioNew line;
        line.id_epp = QString::number(row.datos.id);
        line.id_size = QString::number(row.idT);
        // `size_epp` comes from the catalogue item, while `id_size` above is the size chosen in
        // the row.
        line.size_epp = row.datos.sizeEpp;
        line.quantity = row.indexCantidadSelect;
        lines.append(line);
    }
    const QString id = QString::number(epps.idUser);
    bool replaced = false;
    for (ListadoEPP& entry : listadoEpps)
        if (entry.id_usuario == id) {
            entry.listado_epp = lines;
            replaced = true;
            break;
        }
    if (!replaced)
        listadoEpps.append(Entrada(id, lines));
    // Only ever switches the mark on; `VisualizarUSERSEPP` is where it can go back to false.
    if (LineasVigentes().size() == usersEPPs.size())
        btnSeleccionados = true;
}

// Gives each EPP of the autofill to the chosen workers with the same size and quantity. First it
// makes sure that each of them has an entry, then it works out for each EPP how many workers the
// stock reaches, and writes the line in the order of `listadoEpps` until that number is used up.
void EPPNuevaSolicitudJefe::AddEPPS(const EPPsSelect& epps)
{
    // Each chosen worker once, whether his entry comes from the last request or not.
    const auto has = [this](const QString& id) {
        return std::ranges::any_of(listadoEpps, [&](const ListadoEPP& e) { return e.id_usuario == id; });
    };
    for (int worker : std::as_const(listasTrabajadoresEpp.lista_trabajadores)) {
        const QString id = QString::number(worker);
        if (!has(id))
            listadoEpps.append(Entrada(id));
    }
    for (const eppCantidadSolicitudJefe& row : epps.listaEpps) {
        const int q = row.indexCantidadSelect;
        // Short stock: only as many workers as the units left reach get the line.
        int served = -1;
        for (const EPPStock& entry : std::as_const(stock)) {
            if (entry.idEPP != row.datos.id)
                continue;
            for (const StockEPPS& size : entry.eppStock)
                if (size.stock <= 0) {
                    int entries = 0;
                    QSet<QString> seen;
                    // Counts each chosen worker once, even if two entries carry his id, and leaves
                    // out entries of workers who are not chosen.
                    for (const ListadoEPP& e : std::as_const(listadoEpps))
                        if (Seleccionado(e.id_usuario.toInt()) && !seen.contains(e.id_usuario)) {
                            seen.insert(e.id_usuario);
                            ++entries;
                        }
                    // The tally is taken as what remains after q units for each worker, so it is
                    // below zero when stock is short. With 5 workers, 2 units each and a tally of
                    // -3, there are 5 * 2 - 3 = 7 units, and 7 / 2 serves 3 workers. A tally of 0
                    // serves all 5. With a quantity of 0 the result is 0, and the division is
                    // avoided.
                    const int units = entries * q + size.stock;
                    served = std::max(0, q > 0 ? units / q : units);
                    break;
                }
            break;
        }
        ListEPPEnvioNew line;
        line.id_epp = QString::number(row.datos.id);
        line.id_size = QString::number(row.idT);
        line.size_epp = row.datos.sizeEpp;
        line.quantity = q;
        int n = 0;
        QSet<QString> seen;
        for (ListadoEPP& entry : listadoEpps) {
            if (!Seleccionado(entry.id_usuario.toInt()) || seen.contains(entry.id_usuario))
                continue;
            seen.insert(entry.id_usuario);
            // Workers after the limit are not written to; a line they already have for this EPP
            // stays.
            if (served >= 0 && n >= served)
                break;
            ++n;
            bool replaced = false;
            // An existing line is overwritten instead of adding a second one for the same EPP.
            for (ListEPPEnvioNew& existing : entry.listado_epp)
                if (existing.id_epp == line.id_epp) {
                    existing = line;
                    replaced = true;
                }
            if (!replaced)
                entry.listado_epp.append(line);
        }
    }
    VisualizarUSERSEPP();
}

// Templates.

void EPPNuevaSolicitudJefe::OpenPanelTemplates(bool open)
{
    // Opening works as a toggle: if a template is already applied, the call with `open` true
    // removes it and clears the chosen EPPs instead of showing the picker. A call with false does
    // the same, whether a template is applied or not.
    todosEppSeleccionados = false;
    btnEPPTodos = false;
    if (!open || plantillaSelected) {
        idEPPADDED.clear();
        idsTemporalesEPP.clear();
        plantillaSelected = false;
        firstOnPlantilla = false;
        if (!eppList.isEmpty()) {
            ColorearBotonEPP(false);
            for (EPPSelect& item : eppList)
                item.Colorear(false);
            listasTrabajadoresEpp.listado_epp.clear();
            contadorEPPsSeleccionados = 0;
        }
        plantillaSelect = false;
        plantillaNombre = QString();
        panelTemplates = false;
        ShowCatalogue();
        return;
    }
    panelTemplates = true;
}

// Raises the flag that makes `SeleccionarNewEPPS` follow its template rules, so it belongs before
// the template's EPPs are applied. `GetTemplatesEPP` does not raise it, and lowers it only when
// the load fails.
void EPPNuevaSolicitudJefe::TemplateSelected(bool open)
{
    if (!open || plantillaSelected)
        return;
    plantillaSelected = true;
    plantillaSelect = true;
    panelTemplates = false;
}

Routine EPPNuevaSolicitudJefe::GetTemplatesEPP(int idTemp)
{
    const QString url = QStringLiteral("%1?id_template=%2&id_area=%3&is_complete=%4")
                            .arg(PhpManager::GetEPPJefeWebService(15))
                            .arg(idTemp)
                            .arg(ProfileManager::GetIDAreaEpp())
                            .arg(QStringLiteral("False"));
    Loading(true);
    const Reply reply = co_await Http::Get(url);
    Loading(false);
    Log::Reply(lcEppJefe, u"Epps Templates: ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<EppsTemplates>(reply.body);
    if (!read) {
        // The choices stay as they were and no template is marked.
        plantillaSelected = false;
        plantillaSelect = false;
        plantillaNombre = QString();
        Warn(QStringLiteral("No pudimos cargar la plantilla. Inténtalo nuevamente."));
        co_return;
    }
    // The manager is tested after the wait, as it may have gone in the meantime. The template is
    // applied either way; only its stored copy and its name depend on the manager.
    if (eppsRef) {
        eppsRef->eppTemplatesData = *read;
        for (const Template& t : eppsRef->templatesData.templates)
            if (t.id_template == idTemp)
                plantillaNombre = t.nombre_template;
    }
    TransformarTemplatesEnEPPS(*read);
}

// Replaces the chosen EPPs and all lines with those of the template. Two workers and three known
// EPPs end as two entries of three lines each, with quantity 0 and no size, to be filled in stage
// 3.
void EPPNuevaSolicitudJefe::TransformarTemplatesEnEPPS(const EppsTemplates& eppsTemplates)
{
    // All marks go first because `SeleccionarNewEPPS` toggles and would switch off an item that is
    // still marked.
    for (EPPSelect& item : eppList)
        item.Colorear(false);
    listasTrabajadoresEpp.listado_epp.clear();
    contadorEPPsSeleccionados = 0;
    listadoEpps.clear();
    for (const EPPTemplate& epp : eppsTemplates.epps) {
        const QString id = QString::number(epp.id_epp);
        // EPPs that the catalogue lacks are skipped. The lines below rely on this: they use
        // `Item(id)` without a test.
        if (Item(id))
            SeleccionarNewEPPS(id);
    }
    // On the first template `SeleccionarNewEPPS` has left this bookkeeping out, so it is done
    // here. Once the flag is up, that method does it for each EPP chosen.
    if (!firstOnPlantilla) {
        firstOnPlantilla = true;
        for (const QString& id : std::as_const(listasTrabajadoresEpp.listado_epp)) {
            idsTemporalesEPP.append(id);
            if (const EPPSelect* item = Item(id); item && item->sizeEpp == 0)
                idEPPADDED.append(id);
        }
    }
    for (const QString& user : std::as_const(idsTemporalesUser)) {
        ListadoEPP entry = Entrada(user);
        for (const QString& id : std::as_const(listasTrabajadoresEpp.listado_epp)) {
            const EPPSelect* item = Item(id);
            ListEPPEnvioNew line;
            line.id_epp = id;
            line.size_epp = item->sizeEpp;
            line.quantity = 0;
            line.id_size = QString();
            entry.listado_epp.append(line);
        }
        listadoEpps.append(entry);
    }
    // Nothing of the template matched, so there is nothing to go on with.
    if (listasTrabajadoresEpp.listado_epp.isEmpty())
        ColorearBotonEPP(false);
    ShowCatalogue();
}

// Stage 4 and the send.

void EPPNuevaSolicitudJefe::Totales()
{
    // Adds up the lines per EPP over the workers: quantities 1, 2 and 1 of the same EPP give one
    // total of 4. Different sizes are merged, and the total keeps the size of the first line
    // found.
    listaEPPCantidad.clear();
    for (const ListadoEPP& entry : LineasVigentes())
        for (const ListEPPEnvioNew& line : entry.listado_epp) {
            auto total =
                std::ranges::find_if(listaEPPCantidad, [&](const ListEPP& t) { return t.id_epp == line.id_epp; });
            if (total != listaEPPCantidad.end()) {
                total->quantity += line.quantity;
                continue;
            }
            ListEPP t;
            t.id_epp = line.id_epp;
            t.size_epp = line.size_epp;
            t.id_size = line.id_size;
            t.quantity = line.quantity;
            listaEPPCantidad.append(t);
        }
}

// Needs `Totales` to have run. Names come from the catalogue because the lines carry only ids. As
// a total can mix sizes, an EPP with sizes shows a general text instead of one size.
void EPPNuevaSolicitudJefe::ShowReview()
{
    for (ListEPP& total : listaEPPCantidad)
        if (const EPPSelect* item = Item(total.id_epp))
            total.name_epp = item->nombre;
    QVariantList rows;
    int units = 0;
    for (int i = 0; i < listaEPPCantidad.size(); ++i) {
        const ListEPP& total = listaEPPCantidad[i];
        units += total.quantity;
        rows.append(QVariantMap{
            {"nombre", total.name_epp},
            {"talla", total.size_epp != 0 ? QStringLiteral("Talla según cada trabajador") : QString()},
            {"cantidad", total.quantity},
            {"ultima", i + 1 == listaEPPCantidad.size()},
        });
    }
    reviewRows = rows;
    totalUnidades = units;
}

void EPPNuevaSolicitudJefe::VerEPPSeleccionadosNew()
{
    Totales();
    // One unchecked worker is enough to raise the alert and stay in the current stage; the totals
    // are already up to date by then.
    if (std::ranges::any_of(usersEPPs, [](const EPPUSER& row) { return !row.check; })) {
        openAlertaFaltanEPPS = true;
        return;
    }
    AbrirMenu(4);
    ShowReview();
}

// Shows the review without the check for incomplete workers and without changing the stage.
void EPPNuevaSolicitudJefe::VerEPPSeleccionados()
{
    Totales();
    ShowReview();
}

void EPPNuevaSolicitudJefe::SetFullInfoForSend()
{
    // Starts from a new object so that nothing of an earlier send remains. The lines go through
    // `LineasVigentes`, since `listadoEpps` may also hold entries of workers who are not chosen.
    envioTyEppNew = EnviarEPPyTrabajadoresNew{};
    envioTyEppNew.id_applicant = QString::number(ProfileManager::GetID());
    envioTyEppNew.listado_usuarios_epp = LineasVigentes();
}

void EPPNuevaSolicitudJefe::ConfirmarYEnviarSolicitud(Outcome callBack)
{
    EnviarSolicitud2([callBack](bool ok, std::optional<ServerReader> reply) { callBack(ok, std::move(reply)); });
}

Routine EPPNuevaSolicitudJefe::EnviarSolicitud2(Outcome callBack)
{
    // Sends the copy taken by `SetFullInfoForSend`, not the live lists. It is written to JSON
    // before the wait, so changes made meanwhile do not reach this send.
    const Form form{{"mis_epp", Json::Write(envioTyEppNew)}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(10), form.encoded(), 120s);
    if (reply.failed()) {
        qCDebug(lcEppJefe).noquote() << reply.errorText;
        callBack(false, std::nullopt);
        co_return;
    }
    Log::Reply(lcEppJefe, u"envio equipo ", reply.body);
    const QString text = reply.text();
    const auto read = Json::Read<ServerReader>(reply.body);
    // An unreadable reply still answers the section, as a failure.
    if (!read) {
        callBack(false, std::nullopt);
        co_return;
    }
    // Counts as refused only when the raw text has both "404" and "sin epp". A reply with "404"
    // alone, for instance inside an id, is reported as accepted.
    callBack(!(text.contains(u"404") && text.contains(u"sin epp")), read);
}

/*
 * Loads the requests offered for pick-up, opens one of them with its quantities, and posts what
 * was received. Activar picks the worker's or the supervisor's service, and each fills its own
 * list, from which the shown rows are built in the same order, so one index serves both. Opening a
 * request fills quantsInstanced, the working copy that the row controls edit and ShowQuants
 * publishes again after each edit. ConcluirRetiro then turns the marked rows into the receipt.
 */
#include "equipment/epp/EPPRetiro.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "equipment/epp/EPPEstadoSolicitud.h"
#include "equipment/epp/EPPHost.h"
#include "equipment/epp/EPPVisualizerVariant.h"

VELUNDA_LOG_CATEGORY(lcEppRetiro, "equipment.epp.retiro")

using namespace EPPObject;

EPPRetiro::EPPRetiro(EPPHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void EPPRetiro::Activar(std::function<void()> callBack)
{
    // The role is fixed for the whole activation, so showMeTheticket reads the list that the rows
    // were built from.
    m_jefe = m_host && m_host->IsJefe();
    cargado = false;
    if (m_jefe)
        NewObtenerSolicitudes(PhpManager::GetEPPJefeWebService(8), std::move(callBack));
    else
        ObtenerSolicitudes(PhpManager::GetEPPWebService(0), std::move(callBack));
}

// The callback runs after a success and after a failure, because the caller uses it to lift its
// overlay. On a failure the former list and rows stay, and cargado remains false from Activar.
Routine EPPRetiro::ObtenerSolicitudes(QString url, std::function<void()> callBack)
{
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"tipo_solicitud", 1}};
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcEppRetiro, u"retiro ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<EPPCESolis>(reply.body);
    if (read) {
        retiroEnEspera = read->epp_usuario;
        VisualizarRetirosDisponibles();
    } else {
        qCDebug(lcEppRetiro).noquote() << "error retiro " << reply.errorText;
    }
    if (callBack)
        callBack();
}

// The supervisor's counterpart, with other field names and another reply type. It fills
// retiroEnEspera2 and leaves the worker's list alone.
Routine EPPRetiro::NewObtenerSolicitudes(QString url, std::function<void()> callBack)
{
    const Form form{{"id_user", ProfileManager::GetID()}, {"type_request", 1}};
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcEppRetiro, u"retiro ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<EPPCESolis2>(reply.body);
    if (read) {
        retiroEnEspera2 = read->epp;
        NewVisualizarRetirosDisponibles();
    } else {
        qCDebug(lcEppRetiro).noquote() << "error retiro " << reply.errorText;
    }
    if (callBack)
        callBack();
}

void EPPRetiro::VisualizarRetirosDisponibles()
{
    rows = EPPEstadoSolicitud::SetearDetalles(retiroEnEspera);
    // Set after the rows, so whatever reacts to it finds them filled.
    cargado = true;
}

void EPPRetiro::NewVisualizarRetirosDisponibles()
{
    rows = EPPEstadoSolicitud::SetearDetalles(retiroEnEspera2);
    cargado = true;
}

// The index is checked against the rows and again against the list behind them, as they are
// separate containers. An index outside either one is ignored.
void EPPRetiro::showMeTheticket(int index)
{
    if (!m_host || index < 0 || index >= rows->size())
        return;
    if (m_jefe) {
        if (index >= retiroEnEspera2.size())
            return;
        VisualizarQuants2(index, rows->at(index).toMap().value("estado").toString());
        m_host->PickUpOpened(retiroEnEspera2[index].code_request, 0);
    } else {
        if (index >= retiroEnEspera.size())
            return;
        // A worker's request opens as a receipt; its request number is what the state update names.
        VisualizarQuants(index);
        m_host->PickUpOpened(retiroEnEspera[index].codigo_solicitud, retiroEnEspera[index].id_solicitud);
    }
}

void EPPRetiro::VisualizarQuants2(int index, const QString& stat)
{
    m_team = true;
    const SolicitudDeEpp2& s = retiroEnEspera2[index];
    QVariantList cards;
    for (const SoliUser& user : s.users)
        cards.append(EPPVisualizerVariant::Trabajador(user));
    trabajadores = cards;
    QVariantList list;
    for (const SoliEpp& line : s.epps)
        list.append(EPPVisualizerVariant::SetearInfo2(line, stat, true));
    EPPVisualizerVariant::MarcarUltima(list);
    lineas = list;
    quantsInstanced.clear();
    ShowQuants();
    retiroCodigo = rows->at(index).toMap().value("codigo").toString();
    // There is no row to mark here, so accepting is allowed outright; ShowQuants leaves this value
    // alone for a team.
    aceptar = true;
    if (m_host)
        m_host->ShowRecibido(true);
}

void EPPRetiro::VisualizarQuants(int index)
{
    m_team = false;
    const SolicitudDeEpp& s = retiroEnEspera[index];
    // The receipt names the request's own user. ConcluirRetiro keeps this id for a supervisor and
    // replaces it with the profile's id for anyone else.
    tempEntrega.id_usuario = s.id_usuario;
    persona = EPPVisualizerVariant::Trabajador(s);
    // Emptied so that lines and cards of a team request opened earlier do not stay in view.
    lineas = QVariantList();
    trabajadores = QVariantList();
    quantsInstanced.clear();
    for (const EPPLectura& line : s.articulos) {
        quantityepprecibido row;
        row.SetearInfo(line);
        quantsInstanced.append(row);
    }
    retiroCodigo = rows->at(index).toMap().value("codigo").toString();
    ShowQuants();
    if (!m_host)
        return;
    // A supervisor who opens someone else's request gets the team overlay; one who opens their own
    // gets the worker's.
    const bool own = s.id_usuario == ProfileManager::GetID();
    if (m_host->IsJefe() && !own) {
        qCDebug(lcEppRetiro) << "Es Jefe a esclavo";
        m_host->ShowRecibido(true);
    } else {
        if (m_host->IsJefe())
            qCDebug(lcEppRetiro) << "Es Jefe pero es igual a usuario" << s.id_usuario << ProfileManager::GetID();
        else
            qCDebug(lcEppRetiro) << "No es Jefe a esclavo";
        m_host->ShowRecibido(false);
    }
}

// The published list holds copies of the values, so an edit of quantsInstanced is not seen until
// this rebuilds it. For a worker it also decides aceptar: one marked row out of three is enough,
// and no rows at all give false.
void EPPRetiro::ShowQuants()
{
    QVariantList list;
    for (const quantityepprecibido& row : std::as_const(quantsInstanced))
        list.append(QVariantMap{{"titulo", row.titulo},
                                {"detalle", row.descCalzado},
                                {"marcado", row.currSelected},
                                {"cantidad", row.currentNumber},
                                {"sube", row.increaseEnabled},
                                {"baja", row.decreaseEnabled}});
    EPPVisualizerVariant::MarcarUltima(list);
    quants = list;
    if (!m_team)
        aceptar = std::ranges::any_of(quantsInstanced, [](const quantityepprecibido& r) { return r.currSelected; });
}

// Like increase and decrease, it ignores a row outside the list, changes the working copy and
// publishes it again.
void EPPRetiro::selected(int row)
{
    if (row < 0 || row >= quantsInstanced.size())
        return;
    quantsInstanced[row].selected();
    ShowQuants();
}

void EPPRetiro::increase(int row)
{
    if (row < 0 || row >= quantsInstanced.size())
        return;
    quantsInstanced[row].increase();
    ShowQuants();
}

void EPPRetiro::decrease(int row)
{
    if (row < 0 || row >= quantsInstanced.size())
        return;
    quantsInstanced[row].decrease();
    ShowQuants();
}

// Every row has to be marked and reach its limitancia. With a limitancia of 2, a marked row at 1
// gives false and at 2 it passes. An empty list gives true.
bool EPPRetiro::TodoRecibido() const
{
    return std::ranges::all_of(quantsInstanced, [](const quantityepprecibido& r) {
        return r.currSelected && r.currentNumber >= r.limitancia;
    });
}

// Unmarked rows are left out, not sent with a zero. A marked row at 2 and an unmarked one at 1
// give a single line with cantidad_entregada 2.
QList<EPPEntrega> EPPRetiro::TransformarParaConfirmar() const
{
    QList<EPPEntrega> lines;
    for (const quantityepprecibido& row : quantsInstanced)
        if (row.currSelected) {
            EPPEntrega line;
            line.id_epp = row.currentIdWs;
            line.cantidad_entregada = row.currentNumber;
            lines.append(line);
        }
    return lines;
}

// The send is awaited, so ok has its value when the caller resumes.
Routine EPPRetiro::ConcluirRetiro(int numeroSolicitud, bool* ok)
{
    const bool jefe = m_host && m_host->IsJefe();
    if (!jefe)
        tempEntrega.id_usuario = ProfileManager::GetID();
    tempEntrega.id_solicitud = numeroSolicitud;
    tempEntrega.listado_epp = TransformarParaConfirmar();
    co_await EnviarRetiroObtenido(PhpManager::GetEPPWebService(3), tempEntrega, ok);
}

// The receipt is taken by value, so opening another request while this one is on its way does not
// alter it. Success depends on the reply not having failed; the body is only logged.
Routine EPPRetiro::EnviarRetiroObtenido(QString url, EntregaPorConfirmar entrega, bool* ok)
{
    const Form form{{"recibido", Json::Write(entrega)}};
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcEppRetiro, u"recibido ", reply.body);
    if (reply.failed())
        qCDebug(lcEppRetiro).noquote() << "error recibido " << reply.errorText;
    if (ok)
        *ok = !reply.failed();
}

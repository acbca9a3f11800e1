/*
 * Fetches the user's equipment requests and turns them into list rows and, on a tap, into the
 * detail of one request. Llamar picks one of two parallel paths by role: the worker's reply goes
 * into content, the supervisor's into content2, and each has its own request routine, row builder
 * and detail method. Rows are built in the order of the stored requests, so a row's index also
 * finds its request. The detail methods fill the states first and then ask the host to show the
 * view.
 */
#include "equipment/epp/EPPAdminSolicitudes.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "equipment/epp/EPPEstadoSolicitud.h"
#include "equipment/epp/EPPHost.h"
#include "equipment/epp/EPPVisualizerVariant.h"

VELUNDA_LOG_CATEGORY(lcEppEstados, "equipment.epp.estados")

using namespace EPPObject;

EPPAdminSolicitudes::EPPAdminSolicitudes(EPPHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void EPPAdminSolicitudes::LlamarPendientes(std::function<void()> callBack)
{
    Llamar(0, std::move(callBack));
}

void EPPAdminSolicitudes::LlamarFinalizadas(std::function<void()> callBack)
{
    // This is the server's type number, not the tab index: finished requests are type 2 here,
    // although tab counts them as 1.
    Llamar(2, std::move(callBack));
}

void EPPAdminSolicitudes::Llamar(int tipo, std::function<void()> callBack)
{
    // The role is kept because showMeTheticket later needs it to know which of content and
    // content2 a row's index refers to.
    m_jefe = m_host && m_host->IsJefe();
    if (m_jefe)
        ObtenerSolicitudes2(PhpManager::GetEPPJefeWebService(8), tipo, std::move(callBack));
    else
        ObtenerSolicitudes(PhpManager::GetEPPWebService(0), tipo, std::move(callBack));
}

void EPPAdminSolicitudes::LimpiarEstadosSolicitudes()
{
    // The stored replies stay in content and content2, but showMeTheticket checks its index
    // against rows, so no old request can be opened from an emptied list.
    rows = QVariantList();
    cargado = false;
}

Routine EPPAdminSolicitudes::ObtenerSolicitudes(QString url, int tipoSoli, std::function<void()> callBack)
{
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"tipo_solicitud", tipoSoli}};
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcEppEstados, u"solicitudes ", reply.body);
    // Empty when the request failed or the body could not be read; the previous content, rows and
    // cargado then stay as they were.
    const auto read = reply.failed() ? std::nullopt : Json::Read<EPPCESolis>(reply.body);
    if (read) {
        content = *read;
        VisualizarSolicitudes();
    } else {
        qCDebug(lcEppEstados).noquote() << "error solicitudes " << reply.errorText;
    }
    // Runs after success and failure alike, so a caller can end its waiting state here in both
    // cases.
    if (callBack)
        callBack();
}

Routine EPPAdminSolicitudes::ObtenerSolicitudes2(QString url, int tipoSoli, std::function<void()> callBack)
{
    // The supervisor's service expects other field names than the worker's for the same two
    // values.
    const Form form{{"id_user", ProfileManager::GetID()}, {"type_request", tipoSoli}};
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcEppEstados, u"solicitudes ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<EPPCESolis2>(reply.body);
    if (read) {
        content2 = *read;
        VisualizarSolicitudes2();
    } else {
        qCDebug(lcEppEstados).noquote() << "error solicitudes " << reply.errorText;
    }
    if (callBack)
        callBack();
}

void EPPAdminSolicitudes::VisualizarSolicitudes()
{
    rows = EPPEstadoSolicitud::SetearDetalles(content.epp_usuario);
    cargado = true;
}

void EPPAdminSolicitudes::VisualizarSolicitudes2()
{
    rows = EPPEstadoSolicitud::SetearDetalles(content2.epp);
    cargado = true;
}

void EPPAdminSolicitudes::showMeTheticket(int index)
{
    if (index < 0 || index >= rows->size())
        return;
    const QVariantMap row = rows->at(index).toMap();
    if (m_jefe)
        VisualizarEPP2(index, row.value("estado").toString());
    else
        VisualizarEPP(index);
}

void EPPAdminSolicitudes::VisualizarEPP2(int index, const QString& stat)
{
    // Checked again although showMeTheticket has checked rows, because this method is public and
    // indexes content2 itself.
    if (index < 0 || index >= content2.epp.size())
        return;
    const SolicitudDeEpp2& s = content2.epp[index];
    QVariantList cards;
    for (const SoliUser& user : s.users)
        cards.append(EPPVisualizerVariant::Trabajador(user));
    QVariantList list;
    for (const SoliEpp& line : s.epps) {
        qCDebug(lcEppEstados) << "estatus solicitud" << stat;
        list.append(EPPVisualizerVariant::SetearInfo2(line, stat));
    }
    // Has to follow the loop, since the last line is known only once the list is complete.
    EPPVisualizerVariant::MarcarUltima(list);
    trabajadores = cards;
    lineas = list;
    detalleCodigo = rows->at(index).toMap().value("codigo").toString();
    detalleEstado = stat;
    if (m_host)
        m_host->ShowEstado(true);
}

void EPPAdminSolicitudes::VisualizarEPP(int index)
{
    if (index < 0 || index >= content.epp_usuario.size())
        return;
    const SolicitudDeEpp& s = content.epp_usuario[index];
    persona = EPPVisualizerVariant::Trabajador(s);
    QVariantList list;
    for (const EPPLectura& line : s.articulos)
        list.append(EPPVisualizerVariant::SetearInfo(line));
    EPPVisualizerVariant::MarcarUltima(list);
    lineas = list;
    // Removes the worker cards that a team detail opened earlier may have left.
    trabajadores = QVariantList();
    detalleCodigo = rows->at(index).toMap().value("codigo").toString();
    detalleEstado = rows->at(index).toMap().value("estado").toString();
    if (!m_host)
        return;
    // A supervisor gets the team view only for someone else's request; his own opens in the same
    // view that a worker gets.
    const bool own = s.id_usuario == ProfileManager::GetID();
    if (m_host->IsJefe() && !own) {
        qCDebug(lcEppEstados) << "Es Jefe a esclavo";
        m_host->ShowEstado(true);
    } else {
        if (m_host->IsJefe())
            qCDebug(lcEppEstados) << "Es Jefe pero es igual a usuario" << s.id_usuario << ProfileManager::GetID();
        else
            qCDebug(lcEppEstados) << "No es Jefe a esclavo";
        m_host->ShowEstado(false);
    }
}

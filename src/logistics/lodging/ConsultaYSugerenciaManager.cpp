/*
 * Shows the worker's conversations with the staff and which of them hold unseen replies. Counters
 * fetched from the server set the marks at first; CargarListaConSug then loads the conversations,
 * and PegarConsultasYSugerencias splits them into two lists of rows. A tap goes through AbrirFila,
 * which reads the conversation's id from the row, asks for its thread and clears the mark locally
 * without loading the lists again. The rows shown and listaConsultasSugerencias hold the same
 * marks, so a change to one must be made in the other.
 */
#include "logistics/lodging/ConsultaYSugerenciaManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/ElementoServicio.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcConSug, "logistics.hoteleria.consultas")

using namespace QN::Hoteleria;

ConsultaYSugerenciaManager::ConsultaYSugerenciaManager(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

Routine ConsultaYSugerenciaManager::CargarCantidadMensajesPendientes()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    // Each mark is set right after its own counter has been waited for, since Contador writes the
    // result into the member the next line reads.
    co_await VerificarConsultasYSugerenciasPendientes();
    iconoPendientes = mensajesPendientes.mensajes > 0;
    co_await VerificarConsultasPendientes();
    iconoConsultasPendientes = mensajesPendientesConsultas.mensajes > 0;
    co_await VerificarSugerenciasPendientes();
    iconoSugerenciasPendientes = mensajesPendientesSugerencias.mensajes > 0;
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

Routine ConsultaYSugerenciaManager::VerificarConsultasYSugerenciasPendientes()
{
    co_await Contador(0, &mensajesPendientes);
}

Routine ConsultaYSugerenciaManager::VerificarConsultasPendientes()
{
    co_await Contador(1, &mensajesPendientesConsultas);
}

Routine ConsultaYSugerenciaManager::VerificarSugerenciasPendientes()
{
    co_await Contador(2, &mensajesPendientesSugerencias);
}

// The type is 0 for both kinds together, 1 for queries and 2 for suggestions. The result is
// written after the wait, so `into` must point to something that outlives the request; the callers
// pass members of this object.
Routine ConsultaYSugerenciaManager::Contador(int tipo, ContadorMensajes* into)
{
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"tipo_solicitud", tipo}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(17), form.encoded(), 15s);
    std::optional<ContadorMensajes> read;
    if (reply.ok())
        read = Json::Read<ContadorMensajes>(reply.body);
    // On failure the target keeps its earlier value, so the mark derived from it does not change
    // either.
    if (!read) {
        qCDebug(lcConSug).noquote() << "error contador " + reply.errorText;
        co_return;
    }
    Log::Reply(lcConSug, u"contador ", reply.body);
    *into = *read;
}

void ConsultaYSugerenciaManager::LimpiarListas()
{
    consultasInstanced = QVariantList();
    sugerenciasInstanced = QVariantList();
}

void ConsultaYSugerenciaManager::CargarListaConSug()
{
    // The lists are emptied before the request, so old rows cannot be tapped while the new ones
    // are on their way.
    LimpiarListas();
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    ObtenerConsultasYSugerencias();
}

Routine ConsultaYSugerenciaManager::ObtenerConsultasYSugerencias()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"tipo_solicitud", 0}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(18), form.encoded(), 15s);
    std::optional<ListaConsultaYSugerencias> read;
    if (reply.ok())
        read = Json::Read<ListaConsultaYSugerencias>(reply.body);
    if (read) {
        Log::Reply(lcConSug, u"descargadas ConYSug ", reply.body);
        listaConsultasSugerencias = *read;
    } else {
        qCDebug(lcConSug).noquote() << "error ConYSug " + reply.errorText;
    }
    // This also runs after a failure, when it rebuilds the rows from the last list that was read,
    // as CargarListaConSug has emptied them.
    PegarConsultasYSugerencias();
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

void ConsultaYSugerenciaManager::PegarConsultasYSugerencias()
{
    QVariantList consultas, sugerencias;
    for (const ConsultaySugerencia& c : listaConsultasSugerencias.mensajes) {
        QVariantMap row = ElementoServicio::SetearInfo(c.titulo_asunto, c.fecha_creacion,
                                                       ElementoServicio::AlertText(c.nuevo_mensaje));
        // The id travels in the row, so a tap finds its conversation although a position in one
        // list is not a position in the mixed list from the server. Type 1 goes to the queries and
        // any other type to the suggestions; MarcarVistoChatLocal must split them the same way.
        row[QStringLiteral("id")] = c.id_consulta_sugerencia;
        (c.tipo_solicitud == 1 ? consultas : sugerencias).append(row);
    }
    consultasInstanced = consultas;
    sugerenciasInstanced = sugerencias;
}

void ConsultaYSugerenciaManager::AbrirFila(bool esConsulta, int idList)
{
    const QVariantList& rows = esConsulta ? *consultasInstanced : *sugerenciasInstanced;
    // The index comes from the view, so one outside the current list is ignored.
    if (idList < 0 || idList >= rows.size())
        return;
    // The row is copied out first because MarcarVistoChatLocal replaces the list it came from.
    const QVariantMap row = rows[idList].toMap();
    const int id = row.value(QStringLiteral("id")).toInt();
    CargarChat(id, row.value(QStringLiteral("titular")).toString());
    MarcarVistoChatLocal(id, idList, esConsulta);
}

void ConsultaYSugerenciaManager::MarcarVistoChatLocal(int id, int idList, bool esConsulta)
{
    State<QVariantList>& rowsState = esConsulta ? consultasInstanced : sugerenciasInstanced;
    // The row is changed in a copy of the list, which is then assigned back as a whole to the
    // state the view shows.
    QVariantList rows = *rowsState;
    if (idList >= 0 && idList < rows.size()) {
        QVariantMap row = rows[idList].toMap();
        ElementoServicio::TriggerIcono(row, false);
        rows[idList] = row;
        rowsState = rows;
    }
    // The kind's mark stays on while another conversation of that kind is unseen. With queries 4
    // and 7 unseen, opening 4 clears its own flag but finds 7, so the mark stays; opening 7 then
    // turns it off.
    bool pending = false;
    for (ConsultaySugerencia& c : listaConsultasSugerencias.mensajes) {
        if (c.id_consulta_sugerencia == id)
            c.nuevo_mensaje = false;
        else if ((c.tipo_solicitud == 1) == esConsulta && c.nuevo_mensaje)
            pending = true;
    }
    if (esConsulta)
        iconoConsultasPendientes = pending;
    else
        iconoSugerenciasPendientes = pending;
}

void ConsultaYSugerenciaManager::CargarChat(int id, const QString& titulo)
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    // The two requests run side by side. The seen report leaves the loading state alone; the
    // thread's request ends it, so the user waits just for the thread.
    MarcarVistoConsultaYSugerencia(id);
    ObtenerDetalleConsultasYSugerencias(id, titulo);
}

Routine ConsultaYSugerenciaManager::MarcarVistoConsultaYSugerencia(int id)
{
    MarcarVistoCyS visto;
    visto.id_usuario = ProfileManager::GetID();
    visto.id_consulta_sugerencia = id;
    const Form form{{"datos", Json::Write(visto)}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(25), form.encoded(), 15s);
    if (reply.ok())
        Log::Reply(lcConSug, u"visto ", reply.body);
    else
        qCDebug(lcConSug).noquote() << "error visto " + reply.errorText;
}

// The title is taken by value because it is used after the wait, when the caller's string may be
// gone.
Routine ConsultaYSugerenciaManager::ObtenerDetalleConsultasYSugerencias(int id, QString titulo)
{
    const Form form{{"id_consulta_sugerencia", id}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(30), form.encoded(), 15s);
    std::optional<ConsultaYSugerenciaChat> read;
    if (reply.ok())
        read = Json::Read<ConsultaYSugerenciaChat>(reply.body);
    // Set before the outcome is looked at, so the modal carries the tapped row's title even when
    // the thread could not be loaded.
    modalChat.titulo = titulo;
    if (read) {
        Log::Reply(lcConSug, u"chat: ", reply.body);
        actualChat = *read;
        modalChat.Activar(actualChat, id, true);
    } else {
        // Another conversation's thread must not show as this one: the modal opens empty, and takes no reply.
        qCDebug(lcConSug).noquote() << "error chat " + reply.errorText;
        modalChat.Activar(ConsultaYSugerenciaChat(), id, false);
        HoteleriaHost::Warn(HoteleriaHost::ErrorText);
    }
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

/*
 * Takes the worker through a queue of requests to rate, of which the front one is shown. Iniciar
 * fills the queue and draws the first request, and each tap writes a rating into the question
 * rows. PrepararRespuesta copies those ratings back into the request's criteria by position, and
 * ResponderEncuesta posts them. A successful post only raises a flag:
 * VerificarSiQuedanEvaluaciones then has to be called to draw the next request or close the
 * screen.
 */
#include "logistics/lodging/EvalueSolicitud.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcEvalue, "logistics.hoteleria.evaluacion")

using namespace QN::Hoteleria;

EvalueSolicitud::EvalueSolicitud(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

QString EvalueSolicitud::SetearNSolicitud(const QString& solistring)
{
    return u"Nº solicitud: <b>"_qs + solistring + u"</b>"_qs;
}

void EvalueSolicitud::LimpiarTodo()
{
    LimpiarQueue();
    LimpiarDetalles();
    LimpiarPreguntas();
}

void EvalueSolicitud::LimpiarQueue()
{
    queue.clear();
}

void EvalueSolicitud::LimpiarDetalles()
{
    detalles = QStringList();
}

void EvalueSolicitud::LimpiarPreguntas()
{
    preguntas = QVariantList();
}

void EvalueSolicitud::Iniciar(const Solicitudes& soli)
{
    // CrearEvaluacion appends, so without this clearing a second start would queue the earlier
    // requests again.
    LimpiarTodo();
    CrearEvaluacion(soli);
    InstanciarEvaluacion(0);
}

void EvalueSolicitud::CrearEvaluacion(const Solicitudes& soli)
{
    for (const Solicitud& s : soli.solicitudes)
        queue.append(s);
}

void EvalueSolicitud::InstanciarEvaluacion(int index)
{
    if (index < 0 || index >= queue.size())
        return;
    const Solicitud& s = queue[index];
    titular = SetearNSolicitud(s.codigo_solicitud);
    codigo = s.codigo_solicitud;
    InstanciarDetalles(s.servicios);
    InstanciarPreguntas(s);
}

void EvalueSolicitud::InstanciarDetalles(const CategoriaServicio& catServicio)
{
    // The names as sent, "Otro" too.
    QStringList lines;
    for (const Servicio& item : catServicio.items)
        lines << u"• "_qs + item.nombre_servicio;
    detalles = lines;
}

void EvalueSolicitud::InstanciarPreguntas(const Solicitud& solicitud)
{
    // The rows must keep the order of the criteria: they carry no id, and the answers are matched
    // back by position alone.
    QVariantList rows;
    for (const Calificacion& c : solicitud.calificaciones)
        rows.append(QVariantMap{{QStringLiteral("titulo"), c.nombre_calificacion},
                                {QStringLiteral("subtitulo"), c.descripcion_calificacion},
                                {QStringLiteral("valor"), 0}});
    preguntas = rows;
}

void EvalueSolicitud::CascoClickeado(int pregunta, int valor)
{
    QVariantList rows = *preguntas;
    // Ratings run from 0 to 5; a tap outside that range, or on a row that does not exist, changes
    // nothing.
    if (pregunta < 0 || pregunta >= rows.size() || valor < 0 || valor > Cascos)
        return;
    QVariantMap row = rows[pregunta].toMap();
    row[QStringLiteral("valor")] = valor;
    rows[pregunta] = row;
    // The edits above were made on a local copy, so the whole list is assigned back for the tap to
    // take effect.
    preguntas = rows;
}

void EvalueSolicitud::PrepararRespuesta()
{
    // While a post is on its way a second press does nothing, so the same answers are not sent
    // twice at once.
    if (queue.isEmpty() || m_sending)
        return;
    const Solicitud& actual = queue[evaluacionActual];
    encuestaDataRespondida = GuardarSolicitudData();
    encuestaDataRespondida.id_usuario = ProfileManager::GetID();
    encuestaDataRespondida.id_solicitud = actual.id_solicitud;
    QList<Calificacion> calificaciones = actual.calificaciones;
    const QVariantList rows = *preguntas;
    // Pairs row i with criterion i: three helmets on the second question give
    // calificaciones[1].puntuacion = 3. A question left untouched is sent as 0.
    for (qsizetype i = 0; i < calificaciones.size() && i < rows.size(); ++i)
        calificaciones[i].puntuacion = rows[i].toMap().value(QStringLiteral("valor")).toInt();
    encuestaDataRespondida.calificaciones = calificaciones;
    evaluacionFallo = false;
    ResponderEncuesta();
}

Routine EvalueSolicitud::ResponderEncuesta()
{
    m_sending = true;
    const Form form{{"datos", Json::Write(encuestaDataRespondida)}};
    // The rating cannot be left unsent: a reply that never comes must end in the failure that lets it be sent again.
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(23), form.encoded(), 10s);
    // Cleared before the result is looked at, so that a failure leaves the way open for another
    // try.
    m_sending = false;
    if (!reply.ok()) {
        qCDebug(lcEvalue).noquote() << "error calificar " + reply.errorText;
        evaluacionFallo = true;
        co_return;
    }
    Log::Reply(lcEvalue, u"calificada ", reply.body);
    evaluacionExito = true;
}

void EvalueSolicitud::VerificarSiQuedanEvaluaciones()
{
    scrollTop = *scrollTop + 1;
    evaluacionExito = false;
    HoteleriaHost* root = m_host;
    // The request just rated is still in the queue here, so a size of 1 means that none is left.
    if (queue.size() < 2) {
        qCDebug(lcEvalue) << "No Quedan evaluaciones";
        if (root)
            root->CerrarEvalue();
        return;
    }
    qCDebug(lcEvalue) << "Quedan evaluaciones";
    queue.removeFirst();
    LimpiarDetalles();
    LimpiarPreguntas();
    // The index is constantly 0; removing the front request is what makes it point to the next
    // one.
    InstanciarEvaluacion(evaluacionActual);
    if (root)
        root->FalsoCargando();
}

void EvalueSolicitud::CerrarFallo()
{
    evaluacionFallo = false;
}

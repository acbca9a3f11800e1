/*
 * Turns stored requests of either format into rows with the same keys, so one view can draw both.
 * The SetearDetalles overloads hand their own row builder to Filas, which fills the list and then
 * has its last row marked.
 */
#include "equipment/epp/EPPEstadoSolicitud.h"

#include "equipment/epp/EPPVisualizerVariant.h"

using namespace EPPObject;

namespace EPPEstadoSolicitud {

namespace {

QString OrDefault(const QString& text, const char* fallback)
{
    // Only a null text is replaced; one that is present but empty stays blank.
    return text.isNull() ? QString::fromUtf8(fallback) : text;
}

template <class Solicitud>
QVariantList Filas(const QList<Solicitud>& solicitudes, QVariantMap (*fill)(const Solicitud&))
{
    QVariantList list;
    for (const Solicitud& s : solicitudes)
        list.append(fill(s));
    EPPVisualizerVariant::MarcarUltima(list);
    return list;
}

} // namespace

QString Tono(int estado)
{
    switch (estado) {
    case 1:
        return QStringLiteral("warn");
    case 2:
    case 3:
        return QStringLiteral("info");
    case 4:
    case 5:
        return QStringLiteral("ok");
    case 6:
        return QStringLiteral("error");
    // A state number outside 1 to 6 gets no tone.
    default:
        return QString();
    }
}

QVariantMap SetearDetalle(const SolicitudDeEpp& s)
{
    return QVariantMap{
        {"codigo", OrDefault(s.codigo_solicitud, "id no definido")},
        {"estado", OrDefault(s.nombre_estado, "status no definido")},
        {"fecha", OrDefault(s.fecha_solicitud_dma, "fecha no definida")},
        {"tono", Tono(s.id_estado_solicitud)},
    };
}

QVariantMap SetearDetalle2(const SolicitudDeEpp2& s)
{
    // The list may be empty, and first() must not be called on an empty list; a default person
    // stands in, so the request still yields a row.
    const SoliUser first = s.users.isEmpty() ? SoliUser() : s.users.first();
    return QVariantMap{
        {"codigo", OrDefault(s.code_request, "id no definido")},
        {"estado", OrDefault(first.name_state, "status no definido")},
        {"fecha", OrDefault(first.date_request_dma, "fecha no definida")},
        {"tono", Tono(first.id_state_request)},
    };
}

QVariantList SetearDetalles(const QList<SolicitudDeEpp>& solicitudes)
{
    return Filas(solicitudes, &SetearDetalle);
}

QVariantList SetearDetalles(const QList<SolicitudDeEpp2>& solicitudes)
{
    // The two row builders have different names, so the address taken here is unambiguous and
    // Filas can deduce its type.
    return Filas(solicitudes, &SetearDetalle2);
}

} // namespace EPPEstadoSolicitud

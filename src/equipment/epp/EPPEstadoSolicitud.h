#pragma once

#include "equipment/epp/EPPObject.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

/// One row of a list of stored requests, as the state and the pick-up views show it: its number, state and date,
/// with the fallback texts for what is missing, and the tone of its state dot.
namespace EPPEstadoSolicitud {

/// A row of the worker's format: {codigo, estado, fecha, tono}.
QVariantMap SetearDetalle(const EPPObject::SolicitudDeEpp& solicitud);
/// A row of the supervisor's format, which takes its state and date from the request's first person.
QVariantMap SetearDetalle2(const EPPObject::SolicitudDeEpp2& solicitud);
/// The rows of a whole list, the last one marked so that it draws no separator.
QVariantList SetearDetalles(const QList<EPPObject::SolicitudDeEpp>& solicitudes);
QVariantList SetearDetalles(const QList<EPPObject::SolicitudDeEpp2>& solicitudes);
/// The state dot's tone by state number: "warn", "info", "ok", "error", or "" for none.
QString Tono(int estado);

} // namespace EPPEstadoSolicitud

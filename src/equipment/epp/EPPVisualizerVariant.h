#pragma once

#include "equipment/epp/EPPObject.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

/// One line of a stored request, as the state and the pick-up views show it: the EPP, its size and a quantity
/// worded after the request's state; and the small pieces that those views share.
namespace EPPVisualizerVariant {

/// A line of the worker's format: {nombre, detalle (markup), talla, alerta (0 none, 1 removed, 2 changed)}.
QVariantMap SetearInfo(const EPPObject::EPPLectura& source);
/// A line of the supervisor's format; `enRetiro` for the pick-up view, which writes its in-process state
/// "En Proceso" rather than "En proceso".
QVariantMap SetearInfo2(const EPPObject::SoliEpp& source, const QString& stat, bool enRetiro = false);
/// Marks the last row of a list so that it draws no separator.
void MarcarUltima(QVariantList& rows);
/// A person card of a stored request: {nombre, cargo}.
QVariantMap Trabajador(const EPPObject::SoliUser& trabajador);
QVariantMap Trabajador(const EPPObject::SolicitudDeEpp& solicitud);

} // namespace EPPVisualizerVariant

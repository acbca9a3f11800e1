#pragma once

#include <QString>
#include <QVariantMap>

/// The list row that the lodging lists share: a title, a date, a state and the "new" marker.
namespace ElementoServicio {

/// Whether the "new" marker shows for an alert text: exactly "0" (a warning not seen) or "True" (a boolean
/// written as text).
inline bool MarkerShown(const QString& alerta)
{
    return alerta == u"0" || alerta == u"True";
}

/// A boolean written as the alert text that the rows take.
inline QString AlertText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

/// A row as the lists show it: `titular`, `fecha`, `estado` and `icono` (the marker), by what each list has.
QVariantMap SetearInfo(const QString& title);
QVariantMap SetearInfo(const QString& title, const QString& date);
/// With the marker for `alerta`; the line "<title> alerta <alerta>" goes to the debug log.
QVariantMap SetearInfo(const QString& title, const QString& date, const QString& alerta);
QVariantMap SetearInfo(const QString& title, const QString& date, const QString& alerta, const QString& state);
/// Shows or hides a row's marker.
void TriggerIcono(QVariantMap& row, bool activar);

} // namespace ElementoServicio

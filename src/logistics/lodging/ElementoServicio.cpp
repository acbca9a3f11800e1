/*
 * Builds the row maps that the lodging lists show; the four overloads pass through one private
 * helper, so each new row carries the same four keys, with an empty text or a hidden marker where
 * its list has nothing to give.
 */
#include "logistics/lodging/ElementoServicio.h"

#include "engine/Log.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcElementoServicio, "logistics.hoteleria.fila")

namespace ElementoServicio {

namespace {

QVariantMap Fila(const QString& title, const QString& date, bool marker, const QString& state)
{
    return {{QStringLiteral("titular"), title},
            {QStringLiteral("fecha"), date},
            {QStringLiteral("estado"), state},
            {QStringLiteral("icono"), marker}};
}

} // namespace

QVariantMap SetearInfo(const QString& title)
{
    return Fila(title, QString(), false, QString());
}

QVariantMap SetearInfo(const QString& title, const QString& date)
{
    return Fila(title, date, false, QString());
}

QVariantMap SetearInfo(const QString& title, const QString& date, const QString& alerta)
{
    qCDebug(lcElementoServicio).noquote() << QStringLiteral("%1 alerta %2").arg(title, alerta);
    // The match is exact: "0" and "True" show the marker, while "1", "true" or an empty text leave
    // it hidden.
    return Fila(title, date, MarkerShown(alerta), QString());
}

QVariantMap SetearInfo(const QString& title, const QString& date, const QString& alerta, const QString& state)
{
    return Fila(title, date, MarkerShown(alerta), state);
}

void TriggerIcono(QVariantMap& row, bool activar)
{
    // Changes the caller's map in place, and adds the key when the row lacks it.
    row[QStringLiteral("icono")] = activar;
}

} // namespace ElementoServicio

/*
 * Turns records of stored requests into the maps that the views read by key. The two line formats
 * and the two person formats each end in the same keys, so a view need not know which record a row
 * came from. MarcarUltima runs over a finished list, since it needs to know the last row.
 */
#include "equipment/epp/EPPVisualizerVariant.h"

using namespace EPPObject;

namespace EPPVisualizerVariant {

QVariantMap SetearInfo(const EPPLectura& source)
{
    const QString cantidad = QStringLiteral("Cantidad solicitada: ") + QString::number(source.cantidad_solicitada);
    // The size goes on its own line above the quantity, inside the same italics; without a size
    // only the quantity is shown.
    QString detalle = source.nombre_talla.isEmpty()
        ? QStringLiteral("<i>") + cantidad + QStringLiteral("</i>")
        : QStringLiteral("<i>") + source.nombre_talla + u'\n' + cantidad + QStringLiteral("</i>");
    int alerta = 0;
    // A removed or changed line rebuilds the detail from the quantity alone, so the size name and
    // the italics are dropped.
    if (source.nombre_estado_epp == u"Eliminado") {
        alerta = 1;
        detalle = cantidad + QStringLiteral("\n<color #676767FF>Epp eliminado por encargado bodega</color>");
    } else if (source.nombre_estado_epp == u"Modificado") {
        alerta = 2;
        detalle = cantidad + QStringLiteral("\n<color #676767FF>Epp modificado por jefe de área</color>");
    }
    return QVariantMap{{"nombre", source.nombre_epp}, {"detalle", detalle}, {"talla", QString()}, {"alerta", alerta}};
}

QVariantMap SetearInfo2(const SoliEpp& source, const QString& stat, bool enRetiro)
{
    // Stays empty for a state not matched below. With 5 requested and 3 given, "Rechazada" shows
    // 5, while "Espera Retiro" and "Finalizada" show 3.
    QString detalle;
    if (stat == u"Rechazada")
        detalle = QStringLiteral("Cantidad solicitada: ") + QString::number(source.quantity_requested);
    else if (stat == u"Espera Retiro")
        detalle = QStringLiteral("Cantidad a Retirar: ") + QString::number(source.quantity_given);
    else if (stat == u"Finalizada")
        detalle = QStringLiteral("Cantidad Retirada: ") + QString::number(source.quantity_given);
    else if (stat == (enRetiro ? u"En Proceso" : u"En proceso") || stat == u"Modificada / En proceso")
        detalle = QStringLiteral("Cantidad Solicitada: ") + QString::number(source.quantity_requested);
    return QVariantMap{
        {"nombre", source.name_epp},
        {"detalle", detalle},
        {"talla", source.name_size.isEmpty() ? QString() : QStringLiteral("Talla: ") + source.name_size},
        {"alerta", 0},
    };
}

void MarcarUltima(QVariantList& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        QVariantMap row = rows[i].toMap();
        // The other rows get an explicit false, so marking again after an append clears the old
        // last row.
        row.insert(QStringLiteral("ultima"), i + 1 == rows.size());
        // toMap gave a copy, so the row has to be written back.
        rows[i] = row;
    }
}

QVariantMap Trabajador(const SoliUser& trabajador)
{
    return QVariantMap{
        {"nombre", trabajador.name_user + u' ' + trabajador.last_name + u' ' + trabajador.second_last_name},
        {"cargo", trabajador.name_job},
    };
}

QVariantMap Trabajador(const SolicitudDeEpp& solicitud)
{
    return QVariantMap{
        {"nombre", solicitud.nombre_usuario + u' ' + solicitud.apellido_paterno + u' ' + solicitud.apellido_materno},
        {"cargo", solicitud.nombre_cargo},
    };
}

} // namespace EPPVisualizerVariant

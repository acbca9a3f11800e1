/*
 * Fills the pop-up of one order from the values passed in and opens it. SetData remembers the
 * order's id in currentID, and SetEntrega only signals that id, leaving the recording of the
 * delivery to the listener.
 */
#include "equipment/clothing/RopaCorporativaSolicitudInfo.h"

#include <QVariantMap>

RopaCorporativaSolicitudInfo::RopaCorporativaSolicitudInfo(QQuickItem* parent)
    : RopaPopupPanel(parent)
{
}

RopaCorporativaSolicitudInfo::~RopaCorporativaSolicitudInfo() = default;

void RopaCorporativaSolicitudInfo::OnCreated()
{
    RopaPopupPanel::OnCreated();
    instance = this;
}

void RopaCorporativaSolicitudInfo::SetData(const QString& id, const QString& h, const QString& n, const QString& t,
                                           int s, const QList<RopaObject::RepartoSolicitudesDetalle>& d)
{
    currentID = id;
    habitacionText = QStringLiteral("Habitación %1").arg(h);
    nameText = n;
    turnoText = QStringLiteral("Turno %1").arg(t);
    // 0 is the pending value that RopaReglas::EntregadoState returns, not an id_estado, where
    // pending is 1.
    entregaVisible = s == 0;
    QVariantList rows;
    // Of three lines, the first two get "line" true and the last one false.
    for (int i = 0; i < d.size(); ++i)
        rows.append(QVariantMap{{"prenda", d[i].nombre_prenda},
                                {"talla", QStringLiteral("Talla %1").arg(d[i].talla)},
                                {"cantidad", QString::number(d[i].cantidad)},
                                {"line", i + 1 < d.size()}});
    detalles = rows;
    EnablePanel(true);
}

void RopaCorporativaSolicitudInfo::SetEntrega()
{
    Q_EMIT entregaPedida(currentID);
}

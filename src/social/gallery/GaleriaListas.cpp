/*
 * Turns the galleries of a service reply into list rows and hands their values to the view by
 * role. The counter text and the new mark are worked out in data from the stored count and seen
 * flag.
 */
#include "social/gallery/GaleriaListas.h"

void GaleriaListas::Fill(const QList<GaleriaObject::ListObj>& galerias)
{
    QList<ListGaleriaBoton> rows;
    rows.reserve(galerias.size());
    // The second value is the row's mode, fixed at 0 here.
    for (const GaleriaObject::ListObj& galeria : galerias)
        rows.append({galeria.id, 0, galeria.nombre, galeria.videoUrl, galeria.cuenta, galeria.visto});
    ResetRows(std::move(rows));
}

void GaleriaListas::SetVisto(int row, bool seen)
{
    if (!Has(row))
        return;
    m_rows[row].hasVisto = seen;
    // The view is told of IsNew, the opposite of the flag just stored.
    RowChanged(row, {IsNew});
}

QString GaleriaListas::CounterText(int cuenta)
{
    // 1 gives "1 foto", 0 gives "0 fotos", and a negative count is shown as 0.
    return cuenta == 1 ? QStringLiteral("1 foto") : QStringLiteral("%1 fotos").arg(std::max(cuenta, 0));
}

QVariant GaleriaListas::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const ListGaleriaBoton& row = m_rows.at(index.row());
    switch (role) {
    case Id:
        return row.id;
    case Title:
        return row.title;
    case Cuenta:
        return row.cuenta;
    case Counter:
        return CounterText(row.cuenta);
    case IsNew:
        return !row.hasVisto;
    default:
        return {};
    }
}

QHash<int, QByteArray> GaleriaListas::roleNames() const
{
    return {{Id, "galeriaId"}, {Title, "galeriaTitle"}, {Cuenta, "cuenta"}, {Counter, "counter"}, {IsNew, "isNew"}};
}

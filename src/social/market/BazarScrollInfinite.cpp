/*
 * Feeds the catalogue grid and replaces its articles without a model reset. SetData trims the
 * surplus rows, refreshes those that remain and appends the rest, so going from 10 articles to 6
 * removes rows 6 to 9 and refreshes 0 to 5. Prices and cover addresses are converted when a view
 * reads them; the rows keep the text as it was received.
 */
#include "social/market/BazarScrollInfinite.h"

#include "social/market/BazarReglas.h"

#include <algorithm>

void BazarScrollInfinite::SetData(const QList<BazarObject::BazarListItem>& items)
{
    // The count changes at the end and the rows in place are refreshed, so the grid stays where it was scrolled.
    const int before = Count();
    const int after = static_cast<int>(items.size());
    if (after < before) {
        // The last row is inclusive, and the call must come before m_rows changes, as Qt's models
        // require.
        beginRemoveRows({}, after, before - 1);
        m_rows.resize(after);
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i)
        m_rows[i] = items[i];
    if (kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_rows.append(items.mid(before));
        endInsertRows();
    }
    if (after != before)
        Q_EMIT countChanged();
}

QVariant BazarScrollInfinite::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const BazarObject::BazarListItem& item = m_rows[index.row()];
    switch (role) {
    case Id:
        return item.id;
    case Nombre:
        return item.nombre;
    case Precio:
        return BazarReglas::CellPrice(item.valor);
    case Portada:
        return BazarReglas::Address(item.portada);
    case Categoria:
        return item.categoria;
    case Index:
        return item.index;
    default:
        return {};
    }
}

QHash<int, QByteArray> BazarScrollInfinite::roleNames() const
{
    // "posicion" is the place in the full list, while the `index` that QML gives a delegate is the
    // row in this model.
    return {{Id, "articuloId"},   {Nombre, "nombre"},       {Precio, "precio"},
            {Portada, "portada"}, {Categoria, "categoria"}, {Index, "posicion"}};
}

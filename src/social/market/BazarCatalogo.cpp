/*
 * Serves the marketplace's articles to a view as a flat list model, with prices and cover
 * addresses put through BazarReglas as they are read.
 */
#include "social/market/BazarCatalogo.h"

#include "social/market/BazarReglas.h"

void BazarCatalogo::Set(const QList<BazarObject::BazarListItem>& items)
{
    // The reset pair must enclose the assignment so that views drop their old rows and read anew;
    // countChanged follows once the new count holds.
    beginResetModel();
    m_items = items;
    endResetModel();
    Q_EMIT countChanged();
}

int BazarCatalogo::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has to report 0.
    return parent.isValid() ? 0 : Count();
}

QVariant BazarCatalogo::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const BazarObject::BazarListItem& item = m_items[index.row()];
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

QHash<int, QByteArray> BazarCatalogo::roleNames() const
{
    return {{Id, "articuloId"},   {Nombre, "nombre"},       {Precio, "precio"},
            {Portada, "portada"}, {Categoria, "categoria"}, {Index, "posicion"}};
}

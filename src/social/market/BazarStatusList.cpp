/*
 * Presents the user's articles and their orders to QML as a flat list. Set replaces everything
 * through a model reset, whereas Edit finds one article by id, changes its row and announces it
 * through Changed. Orders are not rows of their own: data packs them into lists of maps, once in
 * full and once with the accepted ones only.
 */
#include "social/market/BazarStatusList.h"

#include <QVariantMap>

bool BazarStatusList::Row::Pending() const
{
    // Reads estadoCompra, the state set at the tap, and not the state that came with the order, so
    // the answer follows the seller's choice immediately.
    return std::ranges::any_of(compradores, [](const Comprador& c) { return c.estadoCompra == 1; });
}

bool BazarStatusList::Row::EditLocked() const
{
    return std::ranges::any_of(compradores, [](const Comprador& c) { return c.estadoCompra == 3; });
}

int BazarStatusList::Row::IndexOfOrder(int idCompra) const
{
    // Matches id_bazar_comprador, the same value that data hands out as "idCompra", and not the
    // order's own id.
    for (int i = 0; i < compradores.size(); ++i)
        if (compradores[i].data.id_bazar_comprador == idCompra)
            return i;
    return -1;
}

void BazarStatusList::Set(const QList<Row>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    Q_EMIT countChanged();
}

int BazarStatusList::IndexOf(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].data.id == id)
            return i;
    return -1;
}

void BazarStatusList::Changed(int i)
{
    // No roles are named in the signal, so views reread all of them, including those worked out
    // from the orders, such as Pending. The row must exist; Edit makes sure of that through
    // IndexOf.
    const QModelIndex at = createIndex(i, 0);
    Q_EMIT dataChanged(at, at);
}

int BazarStatusList::rowCount(const QModelIndex& parent) const
{
    // A row has no children, so a valid parent gives 0. Rows marked hidden still count, since
    // hiding is only a role for the view.
    return parent.isValid() ? 0 : Count();
}

QVariant BazarStatusList::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const Row& row = m_rows[index.row()];
    const auto buyers = [&row](bool soldOnly) {
        QVariantList list;
        for (int i = 0; i < row.compradores.size(); ++i) {
            const Comprador& c = row.compradores[i];
            if (soldOnly && c.estadoCompra != 2)
                continue;
            list.append(QVariantMap{
                {QStringLiteral("index"), i},
                {QStringLiteral("idCompra"), c.data.id_bazar_comprador},
                {QStringLiteral("nombre"), c.data.primer_nombre + u' ' + c.data.apellido_paterno},
                {QStringLiteral("fono"), c.data.telefono},
                {QStringLiteral("email"), c.data.email},
                {QStringLiteral("cantidad"), c.data.cantidad_comprada},
                {QStringLiteral("estado"), c.estadoCompra},
                {QStringLiteral("fading"), c.fading},
                {QStringLiteral("oculto"), c.hidden},
            });
        }
        return list;
    };
    switch (role) {
    case Id:
        return row.data.id;
    case Nombre:
        return row.data.nombre;
    case FinalValue:
        return row.finalValue;
    case Fecha:
        return row.fecha;
    case Cantidad:
        return row.data.cantidad;
    case IsOpen:
        return row.isEnabled;
    case Hidden:
        return row.hidden;
    case ConfirmDelete:
        return row.confirmDelete;
    case Pending:
        return row.Pending();
    case EditLocked:
        return row.EditLocked();
    case TipoRole:
        return row.tipo;
    case Compradores:
        return buyers(false);
    case Vendidos:
        return buyers(true);
    default:
        return {};
    }
}

QHash<int, QByteArray> BazarStatusList::roleNames() const
{
    return {{Id, "articuloId"},         {Nombre, "nombre"},
            {FinalValue, "finalValue"}, {Fecha, "fecha"},
            {Cantidad, "cantidad"},     {IsOpen, "isOpen"},
            {Hidden, "oculto"},         {ConfirmDelete, "confirmDelete"},
            {Pending, "pending"},       {EditLocked, "editLocked"},
            {TipoRole, "tipo"},         {Compradores, "compradores"},
            {Vendidos, "vendidos"}};
}

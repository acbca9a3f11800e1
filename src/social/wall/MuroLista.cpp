#include "social/wall/MuroLista.h"

void MuroLista::Append(const QList<MuroObject::Muro>& posts)
{
    if (posts.isEmpty())
        return;
    beginInsertRows({}, Count(), Count() + static_cast<int>(posts.size()) - 1);
    for (const MuroObject::Muro& post : posts)
        m_items.append(MuroObject::MuroItem{post, {}, {}, false});
    endInsertRows();
    Q_EMIT countChanged();
}

bool MuroLista::RemoveFirst(const QString& id)
{
    if (id.isEmpty())
        return false;
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i].data.id_muro == id) {
            beginRemoveRows({}, i, i);
            m_items.removeAt(i);
            endRemoveRows();
            Q_EMIT countChanged();
            return true;
        }
    }
    return false;
}

MuroObject::MuroItem* MuroLista::Find(const QString& id)
{
    for (MuroObject::MuroItem& item : m_items)
        if (item.data.id_muro == id)
            return &item;
    return nullptr;
}

void MuroLista::AgregarVistos(const QString& id)
{
    for (MuroObject::MuroItem& item : m_items)
        if (item.data.id_muro == id)
            item.data.visto = true;
}

int MuroLista::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant MuroLista::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const MuroObject::Muro& post = m_items.at(index.row()).data;
    switch (role) {
    case IdMuro:
        return post.id_muro;
    case HasPhoto:
        return !post.img_muro.isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> MuroLista::roleNames() const
{
    return {{IdMuro, "idMuro"}, {HasPhoto, "hasPhoto"}};
}

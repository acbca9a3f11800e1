/*
 * Keeps the wall's posts in the order they were appended and lets callers find, mark or remove
 * them by id. Views learn only each post's id and whether it has a photo.
 */
#include "social/wall/MuroLista.h"

void MuroLista::Append(const QList<MuroObject::Muro>& posts)
{
    QList<MuroObject::MuroItem> items;
    items.reserve(posts.size());
    for (const MuroObject::Muro& post : posts)
        items.append(MuroObject::MuroItem{post, {}, {}, false});
    InsertRows(Count(), items);
}

bool MuroLista::RemoveFirst(const QString& id)
{
    // An empty id removes nothing, even if a post without an id is listed.
    if (id.isEmpty())
        return false;
    for (int i = 0; i < Count(); ++i) {
        if (m_rows[i].data.id_muro == id) {
            RemoveRowsAt(i);
            return true;
        }
    }
    return false;
}

MuroObject::MuroItem* MuroLista::Find(const QString& id)
{
    for (MuroObject::MuroItem& item : m_rows)
        if (item.data.id_muro == id)
            return &item;
    return nullptr;
}

void MuroLista::AgregarVistos(const QString& id)
{
    // The loop goes on after a match, so repeated copies of a post are all marked.
    for (MuroObject::MuroItem& item : m_rows)
        if (item.data.id_muro == id)
            item.data.visto = true;
}

QVariant MuroLista::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const MuroObject::Muro& post = m_rows.at(index.row()).data;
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

#include "shell/home/inbox/NotificationList.h"

NotificationList::NotificationList(QObject* parent)
    : QAbstractListModel(parent)
{
}

void NotificationList::Append(const InboxObject::NotificationItem& row)
{
    const int at = Count();
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    Q_EMIT countChanged();
}

void NotificationList::Prepend(const InboxObject::NotificationItem& row)
{
    beginInsertRows({}, 0, 0);
    m_rows.prepend(row);
    endInsertRows();
    Q_EMIT countChanged();
}

void NotificationList::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    endRemoveRows();
    Q_EMIT countChanged();
}

void NotificationList::Clear()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows({}, 0, Count() - 1);
    m_rows.clear();
    endRemoveRows();
    Q_EMIT countChanged();
}

int NotificationList::IndexOf(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

int NotificationList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant NotificationList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count() || role != ModelData)
        return {};
    return QVariant::fromValue(m_rows[index.row()]);
}

QHash<int, QByteArray> NotificationList::roleNames() const
{
    return {{ModelData, "modelData"}};
}

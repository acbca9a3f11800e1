/*
 * Serves each inbox row to the view whole, as one NotificationItem under the role "modelData", and
 * finds rows by notification id, giving -1 when none matches.
 */
#include "shell/home/inbox/NotificationList.h"

int NotificationList::IndexOf(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

QVariant NotificationList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !Has(index.row()) || role != ModelData)
        return {};
    return QVariant::fromValue(m_rows[index.row()]);
}

QHash<int, QByteArray> NotificationList::roleNames() const
{
    return {{ModelData, "modelData"}};
}

/*
 * Keeps rows of named values and offers them to Qt views as a flat list model. A name's position
 * in m_roles gives its role number, Qt::UserRole + 1 + position, and Set, data and roleNames must
 * all use that same sum. Changes to the rows are announced through the begin and end calls or
 * dataChanged, so that attached views stay in step.
 */
#include "social/common/ChatRows.h"

ChatRows::ChatRows(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

void ChatRows::Killusuario()
{
    // An already empty list sends no reset and no countChanged.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT countChanged();
}

void ChatRows::Append(const QVariantMap& row)
{
    const int at = Count();
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    Q_EMIT countChanged();
}

void ChatRows::Set(int row, const QByteArray& role, const QVariant& value)
{
    if (row < 0 || row >= Count())
        return;
    m_rows[row].insert(QString::fromUtf8(role), value);
    const int index = static_cast<int>(m_roles.indexOf(role));
    Q_EMIT dataChanged(this->index(row), this->index(row), {Qt::UserRole + 1 + index});
}

void ChatRows::Remove(int row)
{
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

int ChatRows::IndexOf(const QByteArray& role, const QVariant& value) const
{
    // The first match wins; a row without the key compares as an invalid QVariant.
    const QString key = QString::fromUtf8(role);
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].value(key) == value)
            return i;
    return -1;
}

int ChatRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ChatRows::data(const QModelIndex& index, int role) const
{
    // Undoes the sum of roleNames: Qt::UserRole + 2 gives 1, the second name.
    const int which = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= Count() || which < 0 || which >= m_roles.size())
        return {};
    return m_rows[index.row()].value(QString::fromUtf8(m_roles[which]));
}

QHash<int, QByteArray> ChatRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles[i]);
    return names;
}

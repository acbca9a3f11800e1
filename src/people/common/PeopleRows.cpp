/*
 * Serves a list of string-keyed maps as a Qt list model, where a key's place in m_keys fixes its
 * role: the third key is Qt::UserRole + 2. Set swaps all rows under a model reset, while Update
 * changes one value and signals just that row and role.
 */
#include "people/common/PeopleRows.h"

PeopleRows::PeopleRows(QStringList keys, QObject* parent)
    : QAbstractListModel(parent)
    , m_keys(std::move(keys))
{
}

void PeopleRows::Set(QList<QVariantMap> rows)
{
    // Compared before the move, because m_rows takes the new contents below.
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (counted)
        Q_EMIT countChanged();
}

void PeopleRows::Update(int row, const QString& key, const QVariant& value)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].insert(key, value);
    // A key outside m_keys gives -1: its value is stored, but no dataChanged goes out.
    const int role = static_cast<int>(m_keys.indexOf(key));
    if (role >= 0)
        Q_EMIT dataChanged(index(row), index(row), {Qt::UserRole + role});
}

int PeopleRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PeopleRows::data(const QModelIndex& index, int role) const
{
    const int key = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || key < 0 || key >= m_keys.size())
        return {};
    return m_rows[index.row()].value(m_keys[key]);
}

QHash<int, QByteArray> PeopleRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_keys.size(); ++i)
        names.insert(Qt::UserRole + i, m_keys[i].toUtf8());
    return names;
}

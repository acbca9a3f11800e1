/*
 * Serves a list of keyed rows to a view, replacing them as a whole and finding each value by its
 * role's name.
 */
#include "news/zor/ZORRows.h"

ZORRows::ZORRows(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

void ZORRows::Set(QList<QVariantMap> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

QVariant ZORRows::Value(int row, const char* role) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].value(QString::fromLatin1(role)) : QVariant();
}

int ZORRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ZORRows::data(const QModelIndex& index, int role) const
{
    // Roles count from Qt::UserRole + 1, as in roleNames: with three roles, UserRole + 2 is field
    // 1, while UserRole + 4 gives 3 and an empty value. Built-in roles such as DisplayRole come
    // out negative.
    const int field = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || field < 0 || field >= m_roles.size())
        return {};
    return m_rows[index.row()].value(QString::fromLatin1(m_roles[field]));
}

QHash<int, QByteArray> ZORRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles[i]);
    return names;
}

/*
 * Presents a list of maps as a flat Qt list model. The names given at construction fix the roles,
 * name i being role FirstRole + i, and data, roleNames and Update share that mapping. Resets,
 * insertions and removals are wrapped in the model's begin and end calls, which attached views
 * need to stay in step with the rows.
 */
#include "core/ui/NamedRows.h"

namespace {
constexpr int FirstRole = Qt::UserRole + 1;

QStringList Names(const QList<QByteArray>& roles)
{
    QStringList names;
    names.reserve(roles.size());
    for (const QByteArray& role : roles)
        names.append(QString::fromUtf8(role));
    return names;
}
} // namespace

NamedRows::NamedRows(QStringList names, QObject* parent)
    : QAbstractListModel(parent)
    , m_names(std::move(names))
{
}

NamedRows::NamedRows(const QList<QByteArray>& names, QObject* parent)
    : NamedRows(Names(names), parent)
{
}

void NamedRows::Set(QList<QVariantMap> rows)
{
    // Compared before the new rows replace the old ones; a reset to the same number of rows leaves
    // countChanged silent.
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (counted)
        Q_EMIT countChanged();
}

void NamedRows::Clear()
{
    if (!m_rows.isEmpty())
        Set({});
}

void NamedRows::Append(const QVariantMap& row)
{
    // The new row's index is the count before the append: with three rows it is 3.
    const int at = Count();
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    Q_EMIT countChanged();
}

void NamedRows::Update(int row, const QString& name, const QVariant& value)
{
    if (row < 0 || row >= Count())
        return;
    m_rows[row].insert(name, value);
    // A name without a role is still stored, and Value and IndexOf can find it, but there is no
    // role to announce to views.
    const int role = static_cast<int>(m_names.indexOf(name));
    if (role >= 0)
        Q_EMIT dataChanged(index(row), index(row), {FirstRole + role});
}

void NamedRows::RemoveAt(int row)
{
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

int NamedRows::IndexOf(const QString& name, const QVariant& value) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].value(name) == value)
            return i;
    return -1;
}

int NamedRows::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant NamedRows::data(const QModelIndex& index, int role) const
{
    const int name = role - FirstRole;
    // Qt's built-in roles, such as Qt::DisplayRole, lie below FirstRole, so they give a negative
    // name and an empty value.
    if (!index.isValid() || index.row() >= Count() || name < 0 || name >= m_names.size())
        return {};
    return m_rows[index.row()].value(m_names[name]);
}

QHash<int, QByteArray> NamedRows::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_names.size(); ++i)
        roles.insert(FirstRole + i, m_names[i].toUtf8());
    return roles;
}

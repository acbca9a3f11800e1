/*
 * Hands out reusable rows and tells the attached views of each change. GetObjP finds or adds a
 * free row, Activate fills it, and deactivating only clears its flag, so the row count never
 * shrinks. With three rows and `grow` set, five records add two rows; two records after that leave
 * five rows, of which two are active.
 */
#include "core/ui/Pooler.h"

Pooler::Pooler(QObject* parent)
    : QAbstractListModel(parent)
{
}

Pooler::~Pooler() = default;

void Pooler::Prefill()
{
    if (m_prefilled)
        return;
    // Set before the amount is looked at, so a `poolAmount` changed after the first request has no
    // effect.
    m_prefilled = true;
    if (*poolAmount <= 0)
        return;
    beginInsertRows({}, 0, *poolAmount - 1);
    m_rows.resize(*poolAmount);
    endInsertRows();
}

int Pooler::GetObjP()
{
    Prefill();
    // The lowest free row wins, which keeps records in order when a list is refilled after
    // DeactivateAll.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].active)
            return static_cast<int>(i);
    if (!*grow)
        return -1;
    const int row = static_cast<int>(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append(Row{});
    endInsertRows();
    return row;
}

void Pooler::Activate(int row, const QVariant& data)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row] = Row{data, true};
    const QModelIndex at = index(row);
    // No roles are named, which tells views that all may have changed: both the record and
    // `active` are new.
    Q_EMIT dataChanged(at, at);
    Count();
}

void Pooler::Update(int row, const QVariant& data)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].data = data;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {ModelData});
}

void Pooler::Deactivate(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_rows[row].active)
        return;
    // The record stays in the row until the next Activate or Update replaces it.
    m_rows[row].active = false;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {Active});
    Count();
}

void Pooler::DeactivateAll()
{
    // An empty pool has no last row to name in the signal below.
    if (m_rows.isEmpty())
        return;
    for (Row& row : m_rows)
        row.active = false;
    Q_EMIT dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1), {Active});
    Count();
}

void Pooler::Count()
{
    activeCount =
        static_cast<int>(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& r) { return r.active; }));
}

int Pooler::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant Pooler::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    return role == Active ? QVariant(row.active) : role == ModelData ? row.data : QVariant();
}

QHash<int, QByteArray> Pooler::roleNames() const
{
    return {{ModelData, "modelData"}, {Active, "active"}};
}

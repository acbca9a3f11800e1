#pragma once

#include "engine/State.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// A pool of list rows that a QML view shows as its model: a screen fills it from its records, and the view
/// recycles its delegates. Rows are never destroyed while a list is rebuilt: the old ones are deactivated and
/// taken again, so that a list creates rows only when it is longer than any shown before. A delegate reads
/// `modelData` (the row's record) and `active`.
class Pooler : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// Rows made at start, and whether more may be made on demand.
    INPUT(int, poolAmount, 0)
    INPUT(bool, grow, true)
    /// Active rows, which a view shows.
    STATE(int, activeCount, 0)

public:
    enum Role { ModelData = Qt::UserRole + 1, Active };

    explicit Pooler(QObject* parent = nullptr);
    ~Pooler() override;

    /// The first free row, left inactive and as it was; a new one when none is free and the pool may grow;
    /// -1 otherwise. Two calls without activating the first give the same row.
    Q_INVOKABLE int GetObjP();
    /// Gives a row its record and shows it.
    void Activate(int row, const QVariant& data);
    /// Hides a row: it is free again.
    void Deactivate(int row);
    void DeactivateAll();

    /// Rebuilds the list: every row deactivated, then one taken for each record, in order.
    template <class T>
    void Fill(const QList<T>& records)
    {
        DeactivateAll();
        Append(records);
    }
    /// Adds rows after the active ones, as an insertion, so that a view keeps its place.
    template <class T>
    void Append(const QList<T>& records)
    {
        for (const T& record : records)
            if (const int row = GetObjP(); row >= 0)
                Activate(row, QVariant::fromValue(record));
    }
    /// Replaces a row's record (a like, a seen mark).
    void Update(int row, const QVariant& data);

    QVariant At(int row) const { return m_rows.value(row).data; }
    bool IsActive(int row) const { return row >= 0 && row < m_rows.size() && m_rows[row].active; }
    int Size() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QVariant data;
        bool active = false;
    };
    void Prefill();
    void Count();

    QList<Row> m_rows;
    bool m_prefilled = false;
};

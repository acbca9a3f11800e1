#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// A list model with a `count` that a view can bind to; what a row holds is the derived model's.
class CountedRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int Count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }

Q_SIGNALS:
    void countChanged();
};

/// The rows of a list view as records of one type, in order: a derived model names the roles and reads them
/// from the record, and changes the list only through these calls so that a view keeps its place.
///
/// A derived model names its base `RECORD_ROWS(T)`: moc cannot name a template base, and QML's tools would then
/// know nothing of the model, not even its `count`; moc is shown the counted base, whose meta-object it is.
template <class T>
class RecordRows : public CountedRows {
public:
    using CountedRows::CountedRows;

    int Count() const final { return static_cast<int>(m_rows.size()); }
    bool Has(int row) const { return row >= 0 && row < m_rows.size(); }
    const T& At(int row) const { return m_rows.at(row); }
    const QList<T>& Rows() const { return m_rows; }

protected:
    /// Replaces every row.
    void ResetRows(QList<T> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        Q_EMIT countChanged();
    }
    void InsertRows(int at, const QList<T>& rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
        for (int i = 0; i < rows.size(); ++i)
            m_rows.insert(at + i, rows[i]);
        endInsertRows();
        Q_EMIT countChanged();
    }
    void RemoveRowsAt(int row, int count = 1)
    {
        if (!Has(row) || count < 1)
            return;
        const int last = std::min(row + count, Count()) - 1;
        beginRemoveRows({}, row, last);
        m_rows.remove(row, last - row + 1);
        endRemoveRows();
        Q_EMIT countChanged();
    }
    /// Tells the views that these roles of a row changed.
    void RowChanged(int row, const QList<int>& roles = {})
    {
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, roles);
    }

    QList<T> m_rows;
};

#ifdef Q_MOC_RUN
#define RECORD_ROWS(T) CountedRows
#else
#define RECORD_ROWS(T) RecordRows<T>
#endif

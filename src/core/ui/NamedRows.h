#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The rows of a list as maps of named values, each name a role of its own: a delegate reads
/// `required property string nombre`, and a value that changes later redraws only its row.
class NamedRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to its screen")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    NamedRows(QStringList names, QObject* parent);
    NamedRows(const QList<QByteArray>& names, QObject* parent);

    /// Replaces every row.
    void Set(QList<QVariantMap> rows);
    void Clear();
    void Append(const QVariantMap& row);
    /// Changes one value of one row; nothing for a row that is gone.
    void Update(int row, const QString& name, const QVariant& value);
    void RemoveAt(int row);

    int Count() const { return static_cast<int>(m_rows.size()); }
    QVariantMap At(int row) const { return m_rows.value(row); }
    QVariant Value(int row, const QString& name) const { return At(row).value(name); }
    /// The first row whose `name` holds `value`, or -1.
    int IndexOf(const QString& name, const QVariant& value) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QStringList m_names;
    QList<QVariantMap> m_rows;
};

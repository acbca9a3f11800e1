#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The rows of a list of the people sections: one map a row, each key a role of its own, so that a delegate
/// reads `required property string nombre` and a photo that lands later changes only its row.
class PeopleRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to its screen")
    Q_PROPERTY(int count READ Size NOTIFY countChanged)

public:
    PeopleRows(QStringList keys, QObject* parent);

    /// Replaces every row.
    void Set(QList<QVariantMap> rows);
    void Clear() { Set({}); }
    /// Changes one value of one row; nothing for a row that is gone.
    void Update(int row, const QString& key, const QVariant& value);
    QVariantMap At(int row) const { return m_rows.value(row); }
    int Size() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QStringList m_keys;
    QList<QVariantMap> m_rows;
};

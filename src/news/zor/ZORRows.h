#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// Rows of the ZOR screens for a view, a role per field: the tiles, the help-desk cards, the form buttons
/// and the question categories.
class ZORRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the ZOR section")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    ZORRows(QList<QByteArray> roles, QObject* parent);

    void Set(QList<QVariantMap> rows);
    QVariant Value(int row, const char* role) const;
    int Count() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};

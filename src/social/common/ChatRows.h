#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The rows of one list of a chat screen (conversations, people found, groups, members), each a map of named
/// values that a delegate reads as required properties of those names.
class ChatRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a chat screen")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    ChatRows(QList<QByteArray> roles, QObject* parent);

    /// Hides every row and empties the list.
    void Killusuario();
    int GetListLenght() const { return Count(); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    void Append(const QVariantMap& row);
    void Set(int row, const QByteArray& role, const QVariant& value);
    void Remove(int row);
    QVariantMap At(int row) const { return m_rows.value(row); }
    /// The first row whose `role` holds `value`, or -1.
    int IndexOf(const QByteArray& role, const QVariant& value) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};

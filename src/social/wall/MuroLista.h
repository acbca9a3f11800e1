#pragma once

#include "social/wall/MuroObject.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The loaded feed in the order shown, as the model of the wall's recycling list: pages are appended, deleted
/// posts removed, and the pictures downloaded for a post are kept with it for the visit.
class MuroLista : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wall has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { IdMuro = Qt::UserRole + 1, HasPhoto };

    using QAbstractListModel::QAbstractListModel;

    void Append(const QList<MuroObject::Muro>& posts);
    /// Removes the first post with this id; false when there is none.
    bool RemoveFirst(const QString& id);
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Has(int index) const { return index >= 0 && index < m_items.size(); }
    MuroObject::MuroItem* At(int index) { return Has(index) ? &m_items[index] : nullptr; }
    /// The first post with this id, or none.
    MuroObject::MuroItem* Find(const QString& id);
    QString LastId() const { return m_items.isEmpty() ? QString() : m_items.constLast().data.id_muro; }
    /// Sets `visto` on every post with this id.
    void AgregarVistos(const QString& id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<MuroObject::MuroItem> m_items;
};

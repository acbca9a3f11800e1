#pragma once

#include "social/market/BazarObject.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The articles that the catalogue grid shows, in the full list's order, three to a row: only the rows on screen
/// exist, and each cell downloads its cover once while the list lives.
class BazarScrollInfinite : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The marketplace has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { Id = Qt::UserRole + 1, Nombre, Precio, Portada, Categoria, Index };

    using QAbstractListModel::QAbstractListModel;

    /// Shows `items` in place of the list shown, without moving the grid.
    void SetData(const QList<BazarObject::BazarListItem>& items);
    void Clear() { SetData({}); }
    const BazarObject::BazarListItem& At(int i) const { return m_items.at(i); }
    bool Has(int i) const { return i >= 0 && i < m_items.size(); }
    int Count() const { return static_cast<int>(m_items.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<BazarObject::BazarListItem> m_items;
};

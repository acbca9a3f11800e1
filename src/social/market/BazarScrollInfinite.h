#pragma once

#include "core/ui/RecordRows.h"
#include "social/market/BazarObject.h"

#include <QtQml/qqmlregistration.h>

/// The articles that the catalogue grid shows, in the full list's order, three to a row: only the rows on screen
/// exist, and each cell downloads its cover once while the list lives.
class BazarScrollInfinite : public RECORD_ROWS(BazarObject::BazarListItem) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The marketplace has one")

public:
    enum Role { Id = Qt::UserRole + 1, Nombre, Precio, Portada, Categoria, Index };

    using RecordRows::RecordRows;

    /// Shows `items` in place of the list shown, without moving the grid.
    void SetData(const QList<BazarObject::BazarListItem>& items);
    void Clear() { SetData({}); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

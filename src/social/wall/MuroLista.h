#pragma once

#include "core/ui/RecordRows.h"
#include "social/wall/MuroObject.h"

#include <QtQml/qqmlregistration.h>

/// The loaded feed in the order shown, as the model of the wall's recycling list: pages are appended, deleted
/// posts removed, and the pictures downloaded for a post are kept with it for the visit.
class MuroLista : public RECORD_ROWS(MuroObject::MuroItem) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wall has one")

public:
    enum Role { IdMuro = Qt::UserRole + 1, HasPhoto };

    using RecordRows::RecordRows;

    void Append(const QList<MuroObject::Muro>& posts);
    /// Removes the first post with this id; false when there is none.
    bool RemoveFirst(const QString& id);
    MuroObject::MuroItem* At(int index) { return Has(index) ? &m_rows[index] : nullptr; }
    /// The first post with this id, or none.
    MuroObject::MuroItem* Find(const QString& id);
    QString LastId() const { return m_rows.isEmpty() ? QString() : m_rows.constLast().data.id_muro; }
    /// Sets `visto` on every post with this id.
    void AgregarVistos(const QString& id);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

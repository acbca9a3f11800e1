#pragma once

#include "core/ui/RecordRows.h"
#include "shell/home/inbox/InboxRecords.h"

#include <QtQml/qqmlregistration.h>

/// The inbox's rows as a list view shows them, the first on top; rows come and go by insertion and removal
/// only, so that the view keeps its place.
class NotificationList : public RECORD_ROWS(InboxObject::NotificationItem) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inbox owns its rows")

public:
    enum Role { ModelData = Qt::UserRole + 1 };

    using RecordRows::RecordRows;

    void Append(const InboxObject::NotificationItem& row) { InsertRows(Count(), {row}); }
    void Prepend(const InboxObject::NotificationItem& row) { InsertRows(0, {row}); }
    void RemoveAt(int index) { RemoveRowsAt(index); }
    void Clear() { RemoveRowsAt(0, Count()); }

    /// The index of the row with notification `id`, or -1.
    int IndexOf(int id) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

#pragma once

#include "core/ui/NamedRows.h"

/// The rows of one list of a chat screen (conversations, people found, groups, members), each a map of named
/// values that a delegate reads as required properties of those names.
class ChatRows : public NamedRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a chat screen")

public:
    using NamedRows::NamedRows;
    using NamedRows::Set;

    /// Hides every row and empties the list.
    void Killusuario() { Clear(); }
    int GetListLenght() const { return Count(); }
    void Set(int row, const QString& role, const QVariant& value) { Update(row, role, value); }
    void Remove(int row) { RemoveAt(row); }
};

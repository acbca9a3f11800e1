#pragma once

#include "core/ui/NamedRows.h"

/// The rows of a list of the people sections: one map a row, each key a role of its own, so that a delegate
/// reads `required property string nombre` and a photo that lands later changes only its row.
class PeopleRows : public NamedRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to its screen")

public:
    using NamedRows::NamedRows;

    int Size() const { return Count(); }
};

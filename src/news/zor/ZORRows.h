#pragma once

#include "core/ui/NamedRows.h"

/// Rows of the ZOR screens for a view, a role per field: the tiles, the help-desk cards, the form buttons
/// and the question categories.
class ZORRows : public NamedRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the ZOR section")

public:
    ZORRows(const QList<QByteArray>& roles, QObject* parent)
        : NamedRows(roles, parent)
    {
    }
};

/*
 * Starting the section fills its row pool with thirty records, ids 0 to 29 titled "Turno 0" to
 * "Turno 29", after the base start and before the main rect is moved.
 */
#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/Pooler.h"
#include "engine/Record.h"

namespace FilasObject {
struct Fila {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
};
} // namespace FilasObject

/// A section that shows pooled rows.
class FilasManager : public SectionBase {
    Q_OBJECT
    OWNED(Pooler, filas)

public:
    explicit FilasManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    void OnStarted() override
    {
        SectionBase::OnStarted();
        QList<FilasObject::Fila> rows;
        for (int i = 0; i < 30; ++i)
            rows.append({i, QStringLiteral("Turno %1").arg(i)});
        filas.Fill(rows);
        MoveMainRectAtStart();
    }
};

#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/State.h"
#include "people/health/AutoevaluacionInfoArea.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One page of the paged form: its questions, slid in and out as a panel.
class AutoevaluacionPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page belongs to its form")
    OWNED(GenericPanel, panel)
    Q_PROPERTY(QList<QObject*> areas READ Areas CONSTANT)

public:
    explicit AutoevaluacionPage(QObject* parent = nullptr);
    ~AutoevaluacionPage() override;

    QList<AutoevaluacionInfoArea*> pageInfoArea;

    /// Whether every question of the page is answered well; all of them are checked, so all are marked.
    bool IsValid();
    QList<QObject*> Areas() const;
};

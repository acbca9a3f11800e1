#pragma once

#include "engine/State.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DesafioAusToggleGroup;

/// One numbered toggle of a rating row.
class DesafioAusToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A toggle belongs to its rating row")
    STATE(bool, isTog, false)
    Q_PROPERTY(int idToggle MEMBER idToggle CONSTANT)

public:
    DesafioAusToggle(DesafioAusToggleGroup* owner, int order, int value);
    ~DesafioAusToggle() override;

    DesafioAusToggleGroup* group = nullptr;
    int idOrder = 0;
    int idToggle = 0;

    /// The toggle's tap: an unmarked toggle is marked and tells its row.
    Q_INVOKABLE void Tap();
};

/// A rating row of toggles, the first worth the most: one is marked at a time.
class DesafioAusToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A rating row belongs to its form")
    Q_PROPERTY(QList<QObject*> toggles READ Toggles CONSTANT)

public:
    DesafioAusToggleGroup(int count, QObject* parent);
    ~DesafioAusToggleGroup() override;

    QList<DesafioAusToggle*> toggles;
    int currentTog = -1;
    int currentValue = -1;

    void SetValue(int place, int value);
    void ResetToggles();
    QList<QObject*> Toggles() const;

Q_SIGNALS:
    void OnSetToggle();
};

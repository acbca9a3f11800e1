#pragma once

#include "engine/State.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The state of a dropdown: its options and value, a placeholder until the user picks, and an arrow that turns
/// as the list opens and closes. `Dropdown` shows it.
class DropdownEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QStringList, options)
    /// The dropdown's value: the index of the option shown once picked.
    STATE(int, value, 0)
    /// Index 0 the arrow when closed, index 1 when open (icon names).
    INPUT(QStringList, dropSprites, QStringList({QStringLiteral("expand_more"), QStringLiteral("expand_less")}))
    /// The arrow shown.
    STATE(QString, arrow, QStringLiteral("expand_more"))
    STATE(bool, isDropOpen, false)
    STATE(bool, isAnimating, false)
    /// The placeholder is shown; the picked option's text otherwise.
    STATE(bool, dummyTextShown, true)

public:
    explicit DropdownEvent(QObject* parent = nullptr);
    ~DropdownEvent() override;

    /// True until the first `OpenDrop`, which the dropdown runs as it starts.
    bool isFirstTime = true;

    /// A tap on the dropdown: the list opens or closes. The first call only ends the start.
    Q_INVOKABLE void OpenDrop();
    /// The user picked an option.
    Q_INVOKABLE void TouchDrop();
    /// The list closed without a pick (a tap elsewhere).
    Q_INVOKABLE void CloseDrop();
    /// Value 0 and the placeholder back.
    Q_INVOKABLE void ResetValues();
    Q_INVOKABLE int GetDropValue() const { return *value; }
    Q_INVOKABLE void SetDropValue(int v) { value = v; }
    Q_INVOKABLE bool GetIsAnimating() const { return *isAnimating; }

Q_SIGNALS:
    void OnSetValue();

private:
    void ShowArrow();
};

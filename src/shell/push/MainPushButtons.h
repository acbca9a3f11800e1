#pragma once

#include "engine/State.h"
#include "shell/push/MainPushDrowdown.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class PushManager;

/// One audience button of the composer, with the list that opens under it (none for everybody).
class MainPushButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the push-alert composer")
    STATE(QString, label)
    /// "base", "selected", "unused" or "disabled".
    STATE(QString, tone, QStringLiteral("base"))
    STATE(bool, interactable, true)
    STATE(bool, isPressed, false)
    /// The list under the button; none for everybody.
    Q_PROPERTY(MainPushDrowdown* botonListDropdown READ BotonListDropdown CONSTANT)

public:
    MainPushButtons(int id, QString firstName, PushManager* manager);

    const int id;
    const QString firstName;

    MainPushDrowdown* BotonListDropdown() const { return m_botonListDropdown; }

    Q_INVOKABLE void PressButton();
    /// Marks the button pressed (its selected colour) or not.
    void SetButtonPressed(bool tog);
    /// Sizes its list for a screen whose height is 1920 / `ratio`.
    void SetDropdownHeight(qreal ratio);
    void EnableButton(bool tog, bool canBeUsed);
    void OpenBotonList(bool tog);
    void DisablePressed();

private:
    /// An entry of its list was chosen.
    void CategorySelected(int i, const QString& t);

    PushManager* m_manager;
    MainPushDrowdown* m_botonListDropdown = nullptr;
};

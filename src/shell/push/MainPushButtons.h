#pragma once

#include "engine/State.h"
#include "shell/push/MainPushDrowdown.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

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
    /// The push sender, which the three buttons steer.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void SelectSection(int id) = 0;
        virtual void ResetButtons() = 0;
        /// An entry `i` (named `t`) of button `id`'s list was chosen.
        virtual void CategorySelected(int id, int i, const QString& t) = 0;
    };

    MainPushButtons(int id, QString firstName, Host* manager, QObject* parent);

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

    Host* m_manager;
    MainPushDrowdown* m_botonListDropdown = nullptr;
};

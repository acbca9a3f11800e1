/*
 * Runs one audience button: a press toggles it and reports to the host, which in turn sets the
 * state of the buttons. A button with an id above 0 also owns a list, whose choice renames the
 * button and goes on to the host with the button's id.
 */
#include "shell/push/MainPushButtons.h"

#include "shell/push/MainPushDrowdown.h"

MainPushButtons::MainPushButtons(int id, QString firstName, Host* manager, QObject* parent)
    : QObject(parent)
    , id(id)
    , firstName(std::move(firstName))
    , m_manager(manager)
{
    label = this->firstName;
    if (id > 0) {
        m_botonListDropdown = new MainPushDrowdown(this);
        connect(m_botonListDropdown, &MainPushDrowdown::OnSelectCategory, this, &MainPushButtons::CategorySelected);
    }
}

void MainPushButtons::PressButton()
{
    SetButtonPressed(!*isPressed);
    if (*isPressed) {
        m_manager->SelectSection(id);
    } else {
        OpenBotonList(false);
        m_manager->ResetButtons();
    }
}

void MainPushButtons::SetButtonPressed(bool tog)
{
    isPressed = tog;
    tone = tog ? u"selected"_qs : u"base"_qs;
}

void MainPushButtons::SetDropdownHeight(qreal ratio)
{
    if (m_botonListDropdown)
        m_botonListDropdown->InitializeDropdown(ratio);
}

void MainPushButtons::CategorySelected(int i, const QString& t)
{
    // An entry id of 0 or below means all of them, so the button goes back to its own name.
    label = i <= 0 ? firstName : t;
    m_manager->CategorySelected(id, i, t);
}

void MainPushButtons::EnableButton(bool tog, bool canBeUsed)
{
    // With `canBeUsed` only the look changes: (false, true) gives "unused" and leaves
    // `interactable` alone, (false, false) gives "disabled" and blocks the button.
    if (!canBeUsed)
        interactable = tog;
    tone = tog ? u"base"_qs : canBeUsed ? u"unused"_qs : u"disabled"_qs;
    isPressed = false;
    if (m_botonListDropdown) {
        OpenBotonList(false);
        if (!tog)
            label = firstName;
    }
}

void MainPushButtons::OpenBotonList(bool tog)
{
    if (m_botonListDropdown)
        m_botonListDropdown->EnableDrop(tog);
}

void MainPushButtons::DisablePressed()
{
    isPressed = false;
    tone = u"base"_qs;
}

#include "shell/push/MainPushButtons.h"

#include "engine/Record.h"
#include "shell/push/PushManager.h"
#include "shell/push/PushRecords.h"

MainPushButtons::MainPushButtons(int id, QString firstName, PushManager* manager)
    : QObject(manager)
    , id(id)
    , firstName(std::move(firstName))
    , m_manager(manager)
{
    label = this->firstName;
}

void MainPushButtons::PressButton()
{
    isPressed = !*isPressed;
    tone = *isPressed ? u"selected"_qs : u"base"_qs;
    if (*isPressed) {
        m_manager->SelectSection(id);
    } else {
        OpenBotonList(false);
        m_manager->ResetButtons();
    }
}

void MainPushButtons::SendCategory(int i, const QString& t)
{
    label = i <= 0 ? firstName : t;
    OpenBotonList(false);
    m_manager->CategorySelected(id, i, t);
}

void MainPushButtons::EnableButton(bool tog, bool canBeUsed)
{
    if (!canBeUsed)
        interactable = tog;
    tone = tog ? u"base"_qs : canBeUsed ? u"unused"_qs : u"disabled"_qs;
    isPressed = false;
    if (id > 0) {
        OpenBotonList(false);
        if (!tog)
            label = firstName;
    }
}

void MainPushButtons::OpenBotonList(bool tog)
{
    listOpen = id > 0 && tog;
}

void MainPushButtons::DisablePressed()
{
    isPressed = false;
    tone = u"base"_qs;
}

void MainPushButtons::SetData(const QString& json)
{
    // Whatever the list holds, it comes under "sociedad".
    const PushObject::PushData data = Json::Read<PushObject::PushData>(json).value_or(PushObject::PushData{});
    rows.Fill(data.sociedad);
}

#include "people/birthdays/CumpleCalendar.h"

#include "people/birthdays/CumpleManager.h"

void CumpleDateItem::OnDateItemClick()
{
    auto* calendar = qobject_cast<CumpleCalendar*>(parent());
    CumpleManager* manager = calendar ? calendar->manager.data() : nullptr;
    if (!*shown || !manager)
        return;
    calendar->MarkSelected(id);
    manager->GetDay(*day, *month);
}

void CumpleCalendar::CreateCalendar()
{
    CalendarController::CreateCalendar();
    if (canResetSelected)
        ResetSelected();
    if (manager)
        manager->ClearList();
    canResetSelected = true;
    isCalendarCreated = true;
}

CalendarDateItem* CumpleCalendar::NewDateItem()
{
    return new CumpleDateItem(this);
}

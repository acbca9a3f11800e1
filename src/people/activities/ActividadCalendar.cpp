#include "people/activities/ActividadCalendar.h"

#include "people/activities/ActividadManager.h"

void ActividadDateItem::OnDateItemClick()
{
    auto* calendar = qobject_cast<ActividadCalendar*>(parent());
    ActividadManager* manager = calendar ? calendar->manager.data() : nullptr;
    if (!*shown || !manager)
        return;
    calendar->MarkSelected(id);
    if (*marked)
        manager->GetDayActs(*day, *month);
    else
        manager->ForceClearList();
}

void ActividadCalendar::CreateCalendar()
{
    CalendarController::CreateCalendar();
    if (canResetSelected)
        ResetSelected();
    if (manager)
        manager->ForceClearList();
    canResetSelected = true;
    isCalendarCreated = true;
}

CalendarDateItem* ActividadCalendar::NewDateItem()
{
    return new ActividadDateItem(this);
}

/*
 * Turns a day's tap into a request for its activities, or into an empty list when the day has no
 * mark, and clears the list at each new layout.
 */
#include "people/activities/ActividadCalendar.h"

void ActividadDateItem::OnDateItemClick()
{
    auto* calendar = qobject_cast<ActividadCalendar*>(parent());
    ActividadCalendar::Host* manager = calendar ? calendar->Manager() : nullptr;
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
    if (Host* manager = Manager())
        manager->ForceClearList();
    // From the next layout on, the selected day is reset.
    canResetSelected = true;
    isCalendarCreated = true;
}

CalendarDateItem* ActividadCalendar::NewDateItem()
{
    return new ActividadDateItem(this);
}

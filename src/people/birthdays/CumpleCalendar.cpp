/*
 * Builds the birthdays calendar and turns a day's tap into a selection and a request for that
 * day's people.
 */
#include "people/birthdays/CumpleCalendar.h"

void CumpleDateItem::OnDateItemClick()
{
    auto* calendar = qobject_cast<CumpleCalendar*>(parent());
    CumpleCalendar::Host* manager = calendar ? calendar->Manager() : nullptr;
    // Manager() is null once the section has gone, and the tap is then ignored.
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
    if (Host* manager = Manager())
        manager->ClearList();
    canResetSelected = true;
    isCalendarCreated = true;
}

CalendarDateItem* CumpleCalendar::NewDateItem()
{
    return new CumpleDateItem(this);
}

#pragma once

#include "core/calendar/CalendarController.h"

#include <QPointer>

class CumpleManager;

/// A day of the birthdays calendar: a tap selects it and lists whose birthday it is.
class CumpleDateItem : public CalendarDateItem {
    Q_OBJECT
public:
    using CalendarDateItem::CalendarDateItem;
    void OnDateItemClick() override;
};

/// The birthdays calendar: each new layout unselects the day (except the first) and empties the day's list.
class CumpleCalendar : public CalendarController {
    Q_OBJECT
    QML_ELEMENT
public:
    using CalendarController::CalendarController;
    QPointer<CumpleManager> manager;
    void CreateCalendar() override;

protected:
    CalendarDateItem* NewDateItem() override;
};

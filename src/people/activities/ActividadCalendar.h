#pragma once

#include "core/calendar/CalendarController.h"

#include <QPointer>

class ActividadManager;

/// A day of the activities calendar: a tap selects it and, when it has activities, lists them.
class ActividadDateItem : public CalendarDateItem {
    Q_OBJECT
public:
    using CalendarDateItem::CalendarDateItem;
    void OnDateItemClick() override;
};

/// The activities calendar: each new layout unselects the day and empties the day's list.
class ActividadCalendar : public CalendarController {
    Q_OBJECT
    QML_ELEMENT
public:
    using CalendarController::CalendarController;
    QPointer<ActividadManager> manager;
    void CreateCalendar() override;

protected:
    CalendarDateItem* NewDateItem() override;
};

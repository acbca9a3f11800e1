#pragma once

#include "core/calendar/CalendarController.h"

#include <QPointer>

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
    /// The section whose days the calendar lists.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void GetDay(int day, int month) = 0;
        virtual void ClearList() = 0;
    };

    using CalendarController::CalendarController;
    /// The section that lists the days; it is asked nothing once it has gone.
    void SetManager(QObject* owner, Host* host)
    {
        m_owner = owner;
        m_host = host;
    }
    Host* Manager() const { return m_owner ? m_host : nullptr; }
    void CreateCalendar() override;

protected:
    CalendarDateItem* NewDateItem() override;

private:
    QPointer<QObject> m_owner;
    Host* m_host = nullptr;
};

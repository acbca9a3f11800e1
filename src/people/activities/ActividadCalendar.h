#pragma once

#include "core/calendar/CalendarController.h"

#include <QPointer>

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
    /// The section whose days the calendar lists.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void GetDayActs(int d, int m) = 0;
        virtual void ForceClearList() = 0;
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

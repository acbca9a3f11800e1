#pragma once

#include "core/calendar/CalendarDateItem.h"
#include "core/calendar/CalendarDrag.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQmlListProperty>

/// The base of the app's month calendars: 42 day cells, Monday first, the month and year shown, a spinner while
/// the owning section loads a month's marks, swipes and arrows between months, and one selected cell.
///
/// The owning section answers `OnCalendarCreated` and `OnMonthChanged` by loading that month; the feature
/// calendar then lays it out and marks its days with `MarkDays`, also with no days when the load failed, which
/// shows the month unmarked, stops the spinner and lets the user move on. A feature calendar:
///
///     void ActividadCalendar::CreateCalendar()
///     {
///         CalendarController::CreateCalendar();
///         if (canResetSelected)
///             ResetSelected();
///         ...                              // the section empties its list of the selected day
///         canResetSelected = true;
///         isCalendarCreated = true;
///     }
///     CalendarDateItem* NewDateItem() override { return new ActividadDateItem(this); }
///
/// and its scene shows it with `CalendarView { calendar: calendar }`.
class CalendarController : public Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, yearText)
    STATE(QString, monthText)
    /// The cells of the month shown are laid out (the feature calendar sets it).
    STATE(bool, isCalendarCreated, false)
    /// The selected cell, -1 for none.
    STATE(int, currentItemID, -1)
    /// A month's marks are being loaded: month changes are refused.
    STATE(bool, calendarLoading, false)
    /// The spinner is shown and its routines keep turning it.
    STATE(bool, isRotating, false)
    STATE(double, loadingAngle, 0)
    /// Where the moving part of the grid stands: it leaves and enters sideways on a swipe.
    STATE(double, contentX, 0)
    /// Where the dragged part stood at the last drag notification.
    STATE(double, calendarDistance, 0)
    /// The drag detector over the grid, set by the scene.
    INPUT(CalendarDrag*, calendarDrag, nullptr)
    /// The spinner's panel; without one, `SetLoading` does nothing.
    INPUT(QQuickItem*, loadingPanel, nullptr)
    Q_PROPERTY(QQmlListProperty<CalendarDateItem> cells READ cells NOTIFY cellsChanged)

public:
    static constexpr int _totalDateNum = 42;
    /// A drag beyond this, either way, changes the month.
    double calendarDistanceRange = 150;
    /// How far the grid travels out and in on a swipe.
    static constexpr double SwipeTravel = 1040;
    static constexpr Seconds SwipeTime = 0.25s;

    explicit CalendarController(QQuickItem* parent = nullptr);
    ~CalendarController() override;

    /// The calendar of the open section.
    static QPointer<CalendarController> instance;

    /// The 42 cells; a cell's index is its id.
    QList<CalendarDateItem*> dateItems;
    /// False until the feature calendar's first layout has run.
    bool canResetSelected = false;
    /// A day of the month shown.
    QDateTime _dateTime;
    /// The moment the calendar started.
    QDateTime timeNow;

    /// Lays out the month of `_dateTime`.
    virtual void CreateCalendar();
    virtual void GetData() {}
    void SetDataAtStart() { GetData(); }

    Q_INVOKABLE void SetLoading(bool on);
    /// The year in which the calendar started, not that of the month shown.
    int GetYear() const { return timeNow.date().year(); }

    Q_INVOKABLE void MonthPrev();
    Q_INVOKABLE void MonthNext();
    Q_INVOKABLE void YearPrev();
    Q_INVOKABLE void YearNext();

    void IsDraggingButtons();
    void ReleaseDraggingButtons();

    Q_INVOKABLE void MarkSelected(int newID);
    Q_INVOKABLE void ResetSelected();

    /// The marking step of a feature calendar: lays out the month, then marks the first cell of each day in
    /// `days`, stops the spinner and frees the navigation. Run it with no days when the month failed to load.
    Routine MarkDays(QList<int> days);

    QQmlListProperty<CalendarDateItem> cells();

Q_SIGNALS:
    void OnCalendarCreated(int month);
    void OnMonthChanged(int month);
    void cellsChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// Builds the cells, takes the time, shows the spinner and fires `OnCalendarCreated`.
    void OnStarted() override;

    /// A new cell of the grid; a feature calendar makes its own kind.
    virtual CalendarDateItem* NewDateItem() { return new CalendarDateItem(this); }

private:
    void BindDrag(bool bind);
    void MoveMonth(int step);
    Routine Swipe(int dir);
    Routine Turn();

    QList<QMetaObject::Connection> m_dragBindings;
    bool m_swiping = false;
};

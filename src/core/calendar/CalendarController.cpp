/*
 * Runs a month calendar: a fixed set of cells is made once on start and filled again for whichever
 * month _dateTime falls in. A month step changes _dateTime and emits OnMonthChanged; MarkDays then
 * lays out the month, marks its days and ends the loading state. Drags reach the same month steps
 * through Swipe, which slides the grid out, waits for isCalendarCreated and slides it back in.
 * calendarLoading blocks a second month step until MarkDays has finished.
 */
#include "core/calendar/CalendarController.h"

#include "core/data/DateValues.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Tween.h"

#include <cmath>
#include <functional>

VELUNDA_LOG_CATEGORY(lcCalendar, "calendar")

QPointer<CalendarController> CalendarController::instance;

CalendarController::CalendarController(QQuickItem* parent)
    : Component(parent)
{
    // A scene may hand over its drag detector late, after the calendar became active.
    connect(this, &CalendarController::calendarDragChanged, this, [this] { BindDrag(IsActive()); });
}

CalendarController::~CalendarController() = default;

void CalendarController::OnCreated()
{
    instance = this;
}

void CalendarController::OnActivated()
{
    BindDrag(true);
}

void CalendarController::OnDeactivated()
{
    BindDrag(false);
}

// Old connections go first, because both activation and a changed detector lead here. With two
// sets in place, one release would be handled twice.
void CalendarController::BindDrag(bool bind)
{
    for (const auto& binding : std::as_const(m_dragBindings))
        disconnect(binding);
    m_dragBindings.clear();
    if (!bind || !*calendarDrag)
        return;
    m_dragBindings.append(
        connect(*calendarDrag, &CalendarDrag::distanceChanged, this, &CalendarController::IsDraggingButtons));
    m_dragBindings.append(
        connect(*calendarDrag, &CalendarDrag::OnDragRelease, this, &CalendarController::ReleaseDraggingButtons));
}

void CalendarController::OnStarted()
{
    isCalendarCreated = false;
    qDeleteAll(dateItems);
    dateItems.clear();
    for (int k = 0; k < _totalDateNum; ++k) {
        CalendarDateItem* item = NewDateItem();
        item->setObjectName(QStringLiteral("Item%1").arg(k + 1));
        item->SetID(k);
        dateItems.append(item);
    }
    // Emitted once the list is full, so that readers of cells see the complete grid.
    Q_EMIT cellsChanged();
    _dateTime = timeNow = Clock::Now();
    // The spinner starts before the signal: a handler that finishes the loading at once would
    // otherwise have it switched on again afterwards.
    SetLoading(true);
    Q_EMIT OnCalendarCreated(_dateTime.date().month());
}

// Fills the cells from the month of _dateTime; its day plays no part. For a month that starts on a
// Wednesday, blanks is 3 - 1 = 2: cells 0 and 1 stay off and cell 2 gets day 1. The longest case,
// 31 days from a Sunday, needs 6 + 31 = 37 cells.
void CalendarController::CreateCalendar()
{
    const QDate shown = _dateTime.date();
    const QDate first(shown.year(), shown.month(), 1);
    // Monday first: Qt counts Monday as 1 and Sunday as 7.
    const int blanks = first.dayOfWeek() - 1;
    int placed = 0;
    for (int k = 0; k < dateItems.size(); ++k) {
        CalendarDateItem* item = dateItems[k];
        item->EnableItem(false);
        const QDate date = first.addDays(placed);
        // placed grows only when a cell is filled. After the last day, date therefore stays on the
        // first of the next month and the remaining cells stay off.
        if (k < blanks || date.month() != first.month())
            continue;
        item->Init();
        item->EnableItem(true);
        item->SetData(date.day(), date.month(), QString::number(date.year()), QDateTime(date, QTime(0, 0)));
        item->CheckIfToday(timeNow);
        ++placed;
    }
    yearText = QString::number(shown.year());
    monthText = DateValues::GetMonth(shown.month());
}

void CalendarController::SetLoading(bool on)
{
    if (!*loadingPanel)
        return;
    // Set before Turn, whose loop tests it first. Clearing it ends each running loop at its next
    // test.
    isRotating = on;
    if (on)
        Turn();
}

Routine CalendarController::Turn()
{
    // Every further show adds one more of these, so the spinner turns faster until it is hidden.
    while (*isRotating) {
        const Seconds frame = Clock::FrameTime;
        // The speed is 500 degrees a second whatever the frame length: a frame of 0.02 s adds 10
        // degrees, and 355 becomes 5.
        loadingAngle = std::fmod(*loadingAngle + 500.0 * frame.count(), 360.0);
        co_await Wait(frame);
    }
}

void CalendarController::MonthPrev()
{
    MoveMonth(-1);
}

void CalendarController::MonthNext()
{
    MoveMonth(1);
}

void CalendarController::MoveMonth(int step)
{
    if (*calendarLoading)
        return;
    isCalendarCreated = false;
    calendarLoading = true;
    // addMonths shortens the day where needed, so 31 January leads to the end of February. That
    // does no harm to the layout, which uses only the year and month.
    _dateTime = _dateTime.addMonths(step);
    Q_EMIT OnMonthChanged(_dateTime.date().month());
}

// A year step lays out the cells at once, without OnMonthChanged or the loading state.
void CalendarController::YearPrev()
{
    _dateTime = _dateTime.addYears(-1);
    CreateCalendar();
}

void CalendarController::YearNext()
{
    _dateTime = _dateTime.addYears(1);
    CreateCalendar();
}

void CalendarController::IsDraggingButtons()
{
    if (*calendarDrag)
        calendarDistance = (*calendarDrag)->distance;
}

void CalendarController::ReleaseDraggingButtons()
{
    // Takes the final distance before judging it. A drag of exactly calendarDistanceRange does not
    // count as a swipe.
    IsDraggingButtons();
    if (std::abs(*calendarDistance) <= calendarDistanceRange)
        return;
    // A swipe that is still sliding the grid takes no second one.
    if (m_swiping)
        return;
    Swipe(*calendarDistance > 0 ? 1 : -1);
}

// With dir 1 the grid slides to +SwipeTravel and the previous month is asked for; the grid then
// jumps to -SwipeTravel and slides to 0, so it keeps moving the same way. With dir -1 the signs
// turn round and the next month comes.
Routine CalendarController::Swipe(int dir)
{
    // GCC 12 destroys a lambda built inside a co_await expression twice: each is named first.
    const Tween::Apply slide = [this](double x) { contentX = x; };
    const std::function<bool()> laidOut = [this] { return *isCalendarCreated; };
    m_swiping = true;
    co_await Tween::Move(this, *contentX, dir * SwipeTravel, SwipeTime, Curve::OutSine, slide);
    if (-dir <= 0)
        MonthPrev();
    else
        MonthNext();
    // Holds the grid out of place until the new month is laid out, so the slide back does not show
    // the old one.
    co_await Until(laidOut);
    contentX = -dir * SwipeTravel;
    co_await Tween::Move(this, -dir * SwipeTravel, 0, SwipeTime, Curve::OutSine, slide);
    m_swiping = false;
}

// Keeps at most one cell selected through this path. A number outside the grid leaves the current
// selection as it was.
void CalendarController::MarkSelected(int newID)
{
    if (newID == *currentItemID)
        return;
    if (newID < 0 || newID >= dateItems.size()) {
        qCDebug(lcCalendar) << "No cell" << newID << "to select";
        return;
    }
    if (*currentItemID >= 0 && *currentItemID < dateItems.size())
        dateItems[*currentItemID]->SetSelected(false);
    dateItems[newID]->SetSelected(true);
    currentItemID = newID;
}

void CalendarController::ResetSelected()
{
    if (dateItems.isEmpty() || *currentItemID == -1)
        return;
    if (*currentItemID < dateItems.size())
        dateItems[*currentItemID]->SetSelected(false);
    // -1 stands for no selection, so the same cell can be selected again afterwards.
    currentItemID = -1;
}

// days is taken by value because the routine pauses before reading it, when a caller's list might
// be gone. Each day marks the first cell that carries it, and a day without a cell is passed over.
Routine CalendarController::MarkDays(QList<int> days)
{
    const std::function<bool()> laidOut = [this] { return *isCalendarCreated; };
    CreateCalendar();
    co_await Until(laidOut);
    for (const int day : std::as_const(days)) {
        for (CalendarDateItem* item : std::as_const(dateItems)) {
            if (*item->day == day) {
                item->Mark();
                break;
            }
        }
    }
    // Cleared last, so month steps stay blocked until the marks are in place.
    calendarLoading = false;
    SetLoading(false);
}

QQmlListProperty<CalendarDateItem> CalendarController::cells()
{
    // Gives QML a view of dateItems itself, not a copy, so the list must live as long as this
    // object.
    return QQmlListProperty<CalendarDateItem>(this, &dateItems);
}

/*
 * Turns left-button moves over the item and its children into one sideways drag. Events reach
 * Press, Move and Release through the child filter or the item's own handlers, and the three share
 * m_pressed, m_start and dragging. A press only records its start; Move decides when it becomes a
 * drag.
 */
#include "core/calendar/CalendarDrag.h"

#include "engine/Log.h"
#include "engine/Tween.h"

#include <QMouseEvent>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcCalendar)

CalendarDrag::CalendarDrag(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

CalendarDrag::~CalendarDrag() = default;

bool CalendarDrag::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    Q_UNUSED(item)
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(static_cast<QMouseEvent*>(event)->scenePosition());
        // The child still gets the press, so a tap on it works if no drag follows.
        return false;
    case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return Release();
    default:
        return false;
    }
}

void CalendarDrag::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Press(event->scenePosition());
}

void CalendarDrag::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Move(event);
}

void CalendarDrag::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Release();
}

void CalendarDrag::mouseUngrabEvent()
{
    // Another item took the finger (a list scrolling, a pop-up): the drag ends where it stands.
    if (*dragging)
        Release();
    m_pressed = false;
}

void CalendarDrag::Press(QPointF scenePoint)
{
    qCDebug(lcCalendar) << "OnHold";
    // A return still running would go on writing distance against the finger.
    if (m_return)
        m_return->Stop();
    m_pressed = true;
    m_start = scenePoint;
    distance = 0;
}

bool CalendarDrag::Move(QMouseEvent* event)
{
    if (!m_pressed)
        return false;
    // The canvas may be scaled to the window: measure in this item's units.
    const QPointF moved = mapFromScene(event->scenePosition()) - mapFromScene(m_start);
    if (!*dragging) {
        // With Slop at 24, a move of (30, 10) starts a drag, while (24, 0) is too short and (30,
        // 40) is more vertical than sideways.
        if (std::abs(moved.x()) <= Slop || std::abs(moved.x()) <= std::abs(moved.y()))
            return false;
        dragging = true;
        if (!event->points().isEmpty())
            event->setExclusiveGrabber(event->points().first(), this);
    }
    distance = moved.x();
    return true;
}

bool CalendarDrag::Release()
{
    m_pressed = false;
    if (!*dragging)
        return false;
    // Cleared before the signal, so an ungrab that comes with the release does not fire it again.
    dragging = false;
    qCDebug(lcCalendar) << "OnRelease";
    Q_EMIT OnDragRelease();
    Return();
    return true;
}

void CalendarDrag::Return()
{
    m_return = Tween::Run(this, *distance, 0, ReturnTime, Curve::OutSine, [this](double x) { distance = x; });
}

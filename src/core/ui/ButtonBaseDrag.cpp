/*
 * Turns mouse and touch input, arriving at this item or at the items inside it, into one sequence
 * of press, move and release. The child filter and the item's own mouse handlers feed the same
 * three methods, which share the press point and two flags. Moves are reported from the first one
 * after a press, however short, while the end is reported only if the way reached the platform's
 * drag distance.
 */
#include "core/ui/ButtonBaseDrag.h"

#include "core/ui/ViewsLog.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

ButtonBaseDrag::ButtonBaseDrag(QQuickItem* parent)
    : Component(parent)
{
    // Without this flag Qt would not call childMouseEventFilter for the items inside.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonBaseDrag::Press(QPointF at)
{
    qCDebug(lcViews) << "OnHold";
    m_down = true;
    m_dragging = false;
    m_from = at;
}

void ButtonBaseDrag::Move(QPointF at)
{
    if (!m_down)
        return;
    // The flag stays set once the distance is reached, so a finger that comes back to its start
    // still ends a drag.
    if (QLineF(m_from, at).length() >= QGuiApplication::styleHints()->startDragDistance())
        m_dragging = true;
    Q_EMIT OnDragMoved(QVector2D(at - m_from));
}

void ButtonBaseDrag::Release()
{
    // Kept aside because both flags are cleared before the signal goes out, so a handler finds
    // this item ready for the next press.
    const bool dragged = m_dragging;
    m_down = false;
    m_dragging = false;
    if (!dragged)
        return;
    qCDebug(lcViews) << "OnRelease";
    Q_EMIT OnDragRelease();
}

bool ButtonBaseDrag::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    Q_UNUSED(item)
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::MouseMove:
        Move(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::MouseButtonRelease:
        Release();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            break;
        const QPointF at = touch->points().first().scenePosition();
        if (event->type() == QEvent::TouchBegin)
            Press(at);
        else if (event->type() == QEvent::TouchUpdate)
            Move(at);
        else
            Release();
        break;
    }
    default:
        break;
    }
    // False passes the event on to the child it was meant for.
    return false;
}

void ButtonBaseDrag::mousePressEvent(QMouseEvent* event)
{
    Press(event->scenePosition());
    // An accepted press makes this item the mouse grabber, so the moves and the release that
    // follow come here.
    event->accept();
}

void ButtonBaseDrag::mouseMoveEvent(QMouseEvent* event)
{
    Move(event->scenePosition());
}

void ButtonBaseDrag::mouseReleaseEvent(QMouseEvent* event)
{
    Release();
    event->accept();
}

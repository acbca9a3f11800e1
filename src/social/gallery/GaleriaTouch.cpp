/*
 * Passes presses, moves and releases aimed at child items on to the viewer, in this item's
 * coordinates, while the children still receive them. Mouse and touch events share the same three
 * viewer calls, and m_touch keeps one finger from being reported through both.
 */
#include "social/gallery/GaleriaTouch.h"

#include <QMouseEvent>
#include <QTouchEvent>

GaleriaTouch::GaleriaTouch(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt never calls childMouseEventFilter.
    setFiltersChildMouseEvents(true);
}

bool GaleriaTouch::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    Q_UNUSED(item)
    if (!m_visor)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A mouse press that a touch made is the same finger.
        if (!m_touch)
            m_visor->TouchBegan(Local(static_cast<QMouseEvent*>(event)->scenePosition()));
        break;
    case QEvent::MouseMove:
        if (!m_touch)
            m_visor->TouchMoved(Local(static_cast<QMouseEvent*>(event)->scenePosition()));
        break;
    case QEvent::MouseButtonRelease:
        if (!m_touch)
            m_visor->TouchEnded(Local(static_cast<QMouseEvent*>(event)->scenePosition()));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            break;
        const QEventPoint& first = touch->points().first();
        // Scene coordinates are used because event positions are otherwise relative to the child
        // that receives them.
        const QPointF at = Local(first.scenePosition());
        if (event->type() == QEvent::TouchBegin) {
            m_touch = true;
            m_visor->TouchBegan(at);
        } else if (event->type() == QEvent::TouchUpdate) {
            m_visor->TouchMoved(at);
        } else {
            m_visor->TouchEnded(at);
            m_touch = false;
        }
        break;
    }
    default:
        break;
    }
    // Returning false lets the event continue to the child, so zooming keeps working.
    return false;
}

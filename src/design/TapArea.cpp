#include "TapArea.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>

Q_LOGGING_CATEGORY(lcTap, "velunda.design.tap", QtInfoMsg)

TapArea::TapArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::setBlocking(bool blocking)
{
    if (m_blocking == blocking)
        return;
    m_blocking = blocking;
    emit blockingChanged();
}

void TapArea::endEditing()
{
    QQuickWindow* const view = window();
    if (!view)
        return;
    QQuickItem* const editing = view->activeFocusItem();
    if (!editing || editing == this || !editing->inherits("QQuickTextInput"))
        return;
    qCDebug(lcTap) << "ending the editing of" << editing;
    forceActiveFocus(Qt::MouseFocusReason);
}

/// Whether the list that holds `item` is moving under the finger that just came down on it: the list stops and
/// keeps the touch, as the list itself judges from its speed, and the touch is no tap.
static bool StopsAMovingList(const QQuickItem* item)
{
    for (const QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem())
        if (holder->filtersChildMouseEvents() && holder->keepMouseGrab())
            return true;
    return false;
}

void TapArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_noTap = StopsAMovingList(this);
    m_pressedAt = event->scenePosition();
    if (m_blocking)
        Guard(true);
    setPressed(!m_noTap);
}

void TapArea::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // A finger that travels is dragging, not tapping, even if it comes back.
    if (travelled(event))
        m_noTap = true;
    setPressed(!m_noTap);
}

void TapArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool tap = m_pressed && !m_noTap && !travelled(event);
    setPressed(false);
    if (!tap)
        return;
    endEditing();
    emit tapped();
}

void TapArea::mouseUngrabEvent()
{
    setPressed(false);
}

void TapArea::Guard(bool on)
{
    if (m_guarded == window() && on)
        return;
    if (m_guarded)
        m_guarded->removeEventFilter(this);
    m_guarded = on ? window() : nullptr;
    if (m_guarded)
        m_guarded->installEventFilter(this);
}

bool TapArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_guarded || !event->isPointerEvent())
        return false;
    // A surface that blocks touches keeps each drag that starts on it from what lies under it: Qt offers the
    // press to the drag handlers of every item under the finger, and one of them would otherwise take the drag
    // over. Only the handlers of the surface's own items, such as a panel's own drag, keep following it.
    auto* pointer = static_cast<QPointerEvent*>(event);
    for (const QEventPoint& point : pointer->points()) {
        for (QObject* grabber : pointer->passiveGrabbers(point)) {
            const auto* owner = qobject_cast<const QQuickItem*>(grabber->parent());
            if (!owner || (owner != this && !owner->isAncestorOf(this)))
                pointer->removePassiveGrabber(point, grabber);
        }
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd
        || event->type() == QEvent::TouchCancel)
        Guard(false);
    return false;
}

void TapArea::wheelEvent(QWheelEvent* event)
{
    // A blocking surface also keeps the wheel from the lists behind it.
    event->setAccepted(m_blocking);
}

bool TapArea::travelled(const QMouseEvent* event) const
{
    // Where the finger stands in the window, not on the area, tells whether it moved.
    return (event->scenePosition() - m_pressedAt).manhattanLength()
        > QGuiApplication::styleHints()->startDragDistance();
}

void TapArea::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

#include "TapArea.h"

#include <QGuiApplication>
#include <QLineF>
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

void TapArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_pressedAt = event->scenePosition();
    setPressed(true);
}

void TapArea::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    setPressed(holds(event));
}

void TapArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool inside = m_pressed && holds(event);
    setPressed(false);
    if (!inside)
        return;
    endEditing();
    emit tapped();
}

void TapArea::mouseUngrabEvent()
{
    setPressed(false);
}

void TapArea::wheelEvent(QWheelEvent* event)
{
    // A blocking surface also keeps the wheel from the lists behind it.
    event->setAccepted(m_blocking);
}

bool TapArea::holds(const QMouseEvent* event) const
{
    // Where the finger stands in the window, not on the area, tells whether it moved.
    const double moved = QLineF(m_pressedAt, event->scenePosition()).length();
    return contains(event->position()) || moved < QGuiApplication::styleHints()->startDragDistance();
}

void TapArea::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

#include "TapArea.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQuickWindow>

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
    setPressed(true);
}

void TapArea::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    setPressed(contains(event->position()));
}

void TapArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool inside = m_pressed && contains(event->position());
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

void TapArea::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

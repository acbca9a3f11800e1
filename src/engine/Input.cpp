/*
 * Turns the key presses of one watched window into signals. Watch moves the event filter from the
 * old window to the new, and eventFilter sorts each press into backPressed or keyDown, leaving out
 * auto-repeats and presses while the focused item accepts an input method. PressBack emits without
 * those checks.
 */
#include "engine/Input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

Input* Input::Instance()
{
    // Turns null if the application object deletes its child, so a later call makes a new one.
    static QPointer<Input> instance;
    if (!instance)
        instance = new Input;
    instance->setParent(QCoreApplication::instance());
    return instance;
}

void Input::Watch(QQuickWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

void Input::PressBack()
{
    Q_EMIT backPressed();
}

bool Input::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
        if (!key->isAutoRepeat() && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back
            && !(focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)))
            Q_EMIT keyDown(key->key());
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            const QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
            const bool editing = focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
            if (!editing) {
                Q_EMIT backPressed();
                // Consumes the back key; keys reported by keyDown still travel on to the window.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

/*
 * Watches the one field being edited through an event filter and turns Enter, Escape or loss of
 * focus into done, cancelled or focusLost.
 */
#include "device/DesktopKeyboard.h"

#include <QKeyEvent>
#include <QQuickItem>

void DesktopKeyboard::open(QQuickItem* item)
{
    if (*field == item)
        return;
    // Releases the previous field without an outcome signal, which is all that opening null does.
    close();
    if (!item)
        return;
    field = item;
    item->installEventFilter(this);
    // Forgets a field deleted during editing; the pointer is only compared, never followed.
    connect(item, &QObject::destroyed, this, [this, item] {
        if (*field == item)
            field = nullptr;
    });
    item->forceActiveFocus();
}

void DesktopKeyboard::close()
{
    if (QQuickItem* item = *field) {
        item->removeEventFilter(this);
        disconnect(item, nullptr, this, nullptr);
    }
    field = nullptr;
}

void DesktopKeyboard::finish(void (Keyboard::*outcome)())
{
    // Closing first removes the filter, so a handler that moves the focus does not cause a second
    // outcome.
    close();
    Q_EMIT(this->*outcome)();
}

bool DesktopKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != *field)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            finish(&Keyboard::done);
            return true;
        }
        if (key == Qt::Key_Escape) {
            finish(&Keyboard::cancelled);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        finish(&Keyboard::focusLost);
    }
    return false;
}

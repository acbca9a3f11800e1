#pragma once

#include "device/Keyboard.h"

/// A desktop has no on-screen keyboard: Enter, Escape and leaving the field end the editing.
class DesktopKeyboard final : public Keyboard {
    Q_OBJECT
public:
    using Keyboard::Keyboard;
    void open(QQuickItem* field) override;
    void close() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(void (Keyboard::*outcome)());
};

#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;

/// The device's keys as the app sees them: the back key (Escape on a desktop, Back on a phone) reaches the app
/// only when no text field is taking it to cancel its editing.
class Input : public QObject {
    Q_OBJECT
public:
    static Input* Instance();

    /// Watches the keys of a window.
    void Watch(QQuickWindow* window);

    /// Presses the back key, as the device would.
    void PressBack();

Q_SIGNALS:
    void backPressed();
    /// Any other key that goes down while no text field has the focus.
    void keyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
};

#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

/// The touch surface of every control: a pressed state, a tap that first ends the editing of a focused field.
///
/// A tap counts when the finger lets go where it pressed, even if the layout moved the area from under it meanwhile
/// (a list above it closing, a panel sliding); a finger that travels is dragging, even if it comes back, a drag
/// taken over by a list cancels it, and a press that stops a moving list is no tap.
/// Disabled or invisible areas take no touches, so the controls above them need no checks of their own.
/// A `blocking` area (a scrim, a shown panel) also keeps the mouse wheel from the lists behind it, and a drag
/// that starts on it from the drag handlers of what lies under it.
class TapArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool blocking READ isBlocking WRITE setBlocking NOTIFY blockingChanged)

public:
    explicit TapArea(QQuickItem* parent = nullptr);

    bool isPressed() const { return m_pressed; }
    bool isBlocking() const { return m_blocking; }
    void setBlocking(bool blocking);

    /// Takes the focus from a field being edited, so that its editing-finished runs now.
    Q_INVOKABLE void endEditing();

signals:
    void pressedChanged();
    void blockingChanged();
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPressed(bool pressed);
    /// Whether the finger of `event` has gone further from where it pressed than a tap allows.
    bool travelled(const QMouseEvent* event) const;
    /// Watches the window's touches until the finger lifts (`on`), or stops watching.
    void Guard(bool on);

    bool m_pressed = false;
    bool m_blocking = false;
    /// The press is no tap: it stopped a moving list, or the finger has travelled since.
    bool m_noTap = false;
    QPointF m_pressedAt;
    QPointer<QQuickWindow> m_guarded;
};

#pragma once

#include "engine/Clock.h"
#include "engine/State.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QMouseEvent;
class Tween;

/// The part of a calendar that a finger drags sideways: `distance` follows the finger from the press, a tap on a
/// day below it stays a tap, and once a drag ends `OnDragRelease` fires and `distance` eases back to 0.
class CalendarDrag : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// How far the finger has moved sideways since the press, in canvas units.
    STATE(double, distance, 0)
    STATE(bool, dragging, false)

public:
    /// A press that moves less than this is still a tap.
    static constexpr double Slop = 24;
    /// How long `distance` takes to come back after a release.
    static constexpr Seconds ReturnTime = 0.25s;

    explicit CalendarDrag(QQuickItem* parent = nullptr);
    ~CalendarDrag() override;

Q_SIGNALS:
    /// A drag has ended; `distance` still holds where it ended.
    void OnDragRelease();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void Press(QPointF scenePoint);
    /// Whether the move belongs to a drag, taking the mouse from the item under the finger when one begins.
    bool Move(QMouseEvent* event);
    bool Release();
    void Return();

    bool m_pressed = false;
    QPointF m_start;
    QPointer<Tween> m_return;
};

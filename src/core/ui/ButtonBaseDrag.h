#pragma once

#include "engine/Component.h"

#include <QPointF>

/// Tells its owner when a drag over it ends, so that a grid, a calendar or a gallery can snap after a swipe.
/// It watches the presses of the items inside it (a list or a flickable) without taking them.
class ButtonBaseDrag : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ButtonBaseDrag(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void OnDragRelease();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Press(QPointF at);
    void Move(QPointF at);
    void Release();

    bool m_down = false;
    bool m_dragging = false;
    QPointF m_from;
};

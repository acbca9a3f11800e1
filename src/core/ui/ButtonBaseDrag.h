#pragma once

#include "engine/Component.h"

#include <QPointF>
#include <QVector2D>

/// Tells its owner how far a finger has gone over it and when the drag ends, so that a grid, a calendar or a
/// gallery can snap after a swipe. It watches the presses of the items inside it (a list or a flickable) without
/// taking them, so the way it reports is the finger's own, however far the items inside follow it.
class ButtonBaseDrag : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ButtonBaseDrag(QQuickItem* parent = nullptr);

Q_SIGNALS:
    /// The finger moved while down: its way from where it went down, in window coordinates, as a drag handler's
    /// translation (`PanelDrag::InUnitsOf` takes it into an item's units).
    void OnDragMoved(QVector2D sceneTranslation);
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

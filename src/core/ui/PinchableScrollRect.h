#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QList>
#include <QPointF>
#include <QUrl>

/// A picture view that pans under one finger or the mouse (and glides on when let go) and zooms from 1x to `_maxZoom`
/// under two fingers or the mouse wheel, around the point between the fingers. The content fills the view at 1x; the
/// view's QML places it at (`contentX`, `contentY`) and scales it by `scale` around (`originX`, `originY`).
class PinchableScrollRect : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The picture shown; set and read by the owners.
    INPUT(QUrl, imagen)
    INPUT(double, _minZoom, 1)
    INPUT(double, _maxZoom, 10)
    INPUT(double, _zoomLerpSpeed, 10)
    INPUT(double, _mouseWheelSensitivity, 1)
    /// The scale that the content eases towards.
    STATE(double, _currentZoom, 1)
    STATE(bool, _isPinching, false)
    STATE(double, _startPinchDist, 0)
    STATE(double, _startPinchZoom, 1)
    STATE(QPointF, _startPinchCenterPosition)
    STATE(QPointF, _startPinchScreenPosition)
    /// Panning is suspended: from a pinch until every finger has been lifted.
    STATE(bool, blockPan, false)
    /// Zooming is off: the content keeps its scale.
    STATE(bool, blockZoom, false)
    /// The content's scale as shown.
    STATE(double, scale, 1)
    /// The point of the content that stays put as it scales, as fractions of its size.
    STATE(QPointF, pivot, QPointF(0.5, 0.5))
    /// Where that point stands in the view.
    STATE(QPointF, anchor)
    /// The view's size, which is the content's at 1x.
    STATE(double, viewWidth, 0)
    STATE(double, viewHeight, 0)
    DERIVED(double, originX, pivot->x() * *viewWidth)
    DERIVED(double, originY, pivot->y() * *viewHeight)
    DERIVED(double, contentX, anchor->x() - pivot->x() * *viewWidth)
    DERIVED(double, contentY, anchor->y() - pivot->y() * *viewHeight)

public:
    explicit PinchableScrollRect(QQuickItem* parent = nullptr);

    /// The content eases back to its normal size.
    Q_INVOKABLE void DefaultZoom() { Ease(1); }
    Q_INVOKABLE void DisableZoom(bool tog);

    /// The fingers on the view now, in the view's coordinates.
    void Touches(const QList<QPointF>& points);
    /// The wheel turned by `notches` (positive away from the user) with the pointer at `at`.
    void Wheel(double notches, QPointF at);
    /// One finger or the mouse moved the content by `delta`.
    void Pan(QPointF delta);
    /// One frame of the rules, `dt` seconds long.
    void Step(double dt);

protected:
    void OnFrame() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Ease(double zoom);
    void StartPinch();
    void FollowPinch();
    void MovePivot(QPointF center);
    QPointF ToLocal(QPointF point) const;
    void KeepInside();
    void Coast(double dt);
    void Wake() { SetFrameUpdates(true); }

    QList<QPointF> m_touches;
    QPointF m_lastPan;
    bool m_panning = false;
    /// The panning of this frame so far, and the speed of the content, in units per second.
    QPointF m_framePan;
    QPointF m_velocity;
    double m_wheel = 0;
    QPointF m_wheelAt;
};

/*
 * Turns touches, mouse moves and wheel turns into the position and scale of a zoomable picture.
 * Pans move the content at once, while fingers and wheel turns are stored for Step, which sets the
 * target zoom, eases the scale towards it, keeps the view covered and lets a released pan glide.
 * Input wakes the frame updates, and Step switches them off when nothing moves any more. The
 * content's edge lies at `anchor` minus `pivot` times size times `scale`, so these three must
 * change in step.
 */
#include "core/ui/PinchableScrollRect.h"

#include "engine/Clock.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The easing covers only a fraction of the remaining way per frame, so the zoom counts as arrived
// within this difference.
constexpr double ScaleTolerance = 0.001;
/// The share of its speed that a gliding picture keeps after a second.
constexpr double Deceleration = 0.135;
/// Below this speed, in units per second, a gliding picture stops.
constexpr double Still = 1;
} // namespace

PinchableScrollRect::PinchableScrollRect(QQuickItem* parent)
    : Component(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setClip(true);
}

void PinchableScrollRect::DisableZoom(bool tog)
{
    // The target goes to 1 either way: while zooming is blocked the scale stays put, and
    // unblocking then eases it back to 1x.
    blockZoom = tog;
    Ease(1);
}

void PinchableScrollRect::Ease(double zoom)
{
    _currentZoom = zoom;
    Wake();
}

void PinchableScrollRect::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Component::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // A new size starts from the content filling the view.
    pivot = QPointF(0.5, 0.5);
    anchor = QPointF(newGeometry.width() / 2, newGeometry.height() / 2);
    viewWidth = newGeometry.width();
    viewHeight = newGeometry.height();
}

QPointF PinchableScrollRect::ToLocal(QPointF point) const
{
    // The result is measured from the pivot, not from the content's corner, in units of the
    // content at 1x: with the anchor at 100 and a scale of 2, a point at 160 gives 30.
    return (point - *anchor) / *scale;
}

void PinchableScrollRect::Touches(const QList<QPointF>& points)
{
    m_touches = points;
    Wake();
}

void PinchableScrollRect::Wheel(double notches, QPointF at)
{
    m_wheel += notches;
    m_wheelAt = at;
    Wake();
}

void PinchableScrollRect::Pan(QPointF delta)
{
    if (*_isPinching || *blockPan)
        return;
    anchor = *anchor + delta;
    m_framePan += delta;
    KeepInside();
}

void PinchableScrollRect::Coast(double dt)
{
    const bool held = m_panning || m_touches.size() == 1;
    const bool free = !*_isPinching && !*blockPan && dt > 0;
    if (free && held) {
        // Mostly this frame's speed, with a fifth of the old one to smooth it. A finger that rests
        // before lifting leaves little glide: 800 falls to 160, then to 32.
        m_velocity = m_velocity * 0.2 + m_framePan / dt * 0.8;
    } else if (free && std::hypot(m_velocity.x(), m_velocity.y()) > Still) {
        const QPointF aimed = *anchor + m_velocity * dt;
        anchor = aimed;
        KeepInside();
        // At an edge the glide along that axis ends.
        if (std::abs(anchor->x() - aimed.x()) > 1e-9)
            m_velocity.setX(0);
        if (std::abs(anchor->y() - aimed.y()) > 1e-9)
            m_velocity.setY(0);
        m_velocity *= std::pow(Deceleration, dt);
    } else {
        m_velocity = {};
    }
    m_framePan = {};
}

void PinchableScrollRect::Step(double dt)
{
    if (m_touches.size() == 2) {
        if (!*_isPinching) {
            _isPinching = true;
            StartPinch();
        }
        FollowPinch();
    } else {
        _isPinching = false;
        if (m_touches.isEmpty())
            blockPan = false;
    }

    if (m_wheel != 0) {
        // Turns multiply the target: at a sensitivity of 1, half a notch takes 2 to 3, and a full
        // notch back gives 0, which is raised to 1.
        if (!*blockZoom)
            _currentZoom = std::clamp(*_currentZoom * (m_wheel * *_mouseWheelSensitivity + 1), 1.0, *_maxZoom);
        MovePivot(m_wheelAt);
        m_wheel = 0;
    }

    if (!*blockZoom && std::abs(*scale - *_currentZoom) > ScaleTolerance) {
        // The cap at 1 lets a long frame land on the target instead of overshooting it. At a speed
        // of 10 and 0.02 s the fraction is 0.2, so a scale of 1 heading for 2 becomes 1.2.
        const double fraction = std::clamp(*_zoomLerpSpeed * dt, 0.0, 1.0);
        scale = *scale + (*_currentZoom - *scale) * fraction;
    }
    if (!*_isPinching && !*blockPan)
        KeepInside();
    Coast(dt);

    // A blocked zoom counts as settled, since its scale may never reach the target and the frames
    // would go on.
    const bool settled = *blockZoom || std::abs(*scale - *_currentZoom) <= ScaleTolerance;
    if (m_touches.isEmpty() && !m_panning && settled && m_velocity.isNull())
        SetFrameUpdates(false);
}

void PinchableScrollRect::OnFrame()
{
    Step(std::chrono::duration<double>(Clock::FrameTime).count());
}

void PinchableScrollRect::StartPinch()
{
    const QPointF a = ToLocal(m_touches[0]);
    const QPointF b = ToLocal(m_touches[1]);
    _startPinchDist = QLineF(a, b).length() * *scale;
    _startPinchZoom = *_currentZoom;
    const QPointF center = (m_touches[0] + m_touches[1]) / 2;
    _startPinchScreenPosition = center;
    // Must come before MovePivot, which puts the anchor on `center`; the local position would then
    // be zero.
    _startPinchCenterPosition = ToLocal(center);
    MovePivot(center);
    blockPan = true;
}

void PinchableScrollRect::FollowPinch()
{
    if (*_startPinchDist <= 0)
        return; // two fingers on one spot: no distance to compare with
    const double d = QLineF(ToLocal(m_touches[0]), ToLocal(m_touches[1])).length();
    // Multiplying by `scale` turns the distance back into view units, so the easing does not feed
    // into the target. Fingers 100 apart at zoom 2 that spread to 150 ask for 3.
    _currentZoom = std::clamp(*_startPinchZoom * d * *scale / *_startPinchDist, 1.0, *_maxZoom);
}

void PinchableScrollRect::MovePivot(QPointF center)
{
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
        return;
    const QPointF local = ToLocal(center);
    const QPointF old = *pivot;
    // Pivot and anchor move together so that the picture does not jump. With width 400, scale 2,
    // pivot 0.5 and anchor 200, a center at 300 gives pivot 0.625 and anchor 300; the left edge
    // stays at -200.
    const QPointF moved((old.x() * w + local.x()) / w, (old.y() * h + local.y()) / h);
    pivot = moved;
    anchor = *anchor + QPointF(-*scale * w * (old.x() - moved.x()), -*scale * h * (old.y() - moved.y()));
}

void PinchableScrollRect::KeepInside()
{
    // The content, as large as the view at 1x, always covers the view: its edges never come inside.
    const double k = *scale;
    const auto clampAxis = [k](double anchorAt, double pivotAt, double size) {
        // At width 400, scale 2 and pivot 0.5, an anchor of 500 puts the left edge at 100. The
        // allowed range is -400 to 0, so the edge goes to 0 and the anchor to 400.
        const double start = anchorAt - pivotAt * size * k;
        const double spare = size - size * k;
        const double kept = std::clamp(start, std::min(0.0, spare), std::max(0.0, spare));
        return kept + pivotAt * size * k;
    };
    anchor = QPointF(clampAxis(anchor->x(), pivot->x(), width()), clampAxis(anchor->y(), pivot->y(), height()));
}

void PinchableScrollRect::touchEvent(QTouchEvent* event)
{
    QList<QPointF> points;
    for (const QEventPoint& point : event->points()) {
        if (point.state() != QEventPoint::Released)
            points.append(point.position());
    }
    // Both the last and the new event must have one finger: when one of two lifts, the difference
    // could be the gap between the fingers. The comparison has to precede Touches, which replaces
    // the old points.
    if (points.size() == 1 && m_touches.size() == 1)
        Pan(points[0] - m_touches[0]);
    Touches(points);
    event->accept();
}

void PinchableScrollRect::mousePressEvent(QMouseEvent* event)
{
    m_panning = true;
    m_lastPan = event->position();
    Wake();
    event->accept();
}

void PinchableScrollRect::mouseMoveEvent(QMouseEvent* event)
{
    Pan(event->position() - m_lastPan);
    m_lastPan = event->position();
}

void PinchableScrollRect::mouseReleaseEvent(QMouseEvent* event)
{
    // No Wake is needed for the glide: Step keeps the frame updates on as long as `m_panning` is
    // true.
    m_panning = false;
    event->accept();
}

void PinchableScrollRect::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 for one notch of a common wheel; finer devices give fractions, such as 60 for
    // half a notch.
    Wheel(event->angleDelta().y() / 120.0, event->position());
    event->accept();
}

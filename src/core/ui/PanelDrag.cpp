/*
 * Moves a drawer between 0, where it is closed, and maxPosition, where it is open, and fades an
 * overlay in step. A change of position runs Follow, which clamps it, places the drawer and works
 * out how far it is from its current state. A drag goes through DragTo until Release either
 * switches the state or slides the drawer back. EnablePanel does not move the drawer: it sends the
 * target and the time with OnSuccessfulDrop. Until Prepare has run, Remeasure does nothing.
 */
#include "core/ui/PanelDrag.h"

#include "core/ui/ViewsLog.h"
#include "engine/Log.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

VELUNDA_LOG_CATEGORY(lcViews, "views")

PanelDrag::PanelDrag(QQuickItem* parent)
    : Component(parent)
{
    connect(this, &PanelDrag::positionChanged, this, &PanelDrag::Follow);
    // How far the drawer is from its state is measured from the state last set, so a new one measures anew.
    connect(this, &PanelDrag::isEnabledChanged, this, &PanelDrag::Follow);
}

void PanelDrag::setMainCanvas(QQuickItem* item)
{
    // The old canvas must no longer trigger Remeasure once another has taken its place.
    if (m_mainCanvas)
        disconnect(m_mainCanvas, nullptr, this, nullptr);
    m_mainCanvas = item;
    if (item) {
        connect(item, &QQuickItem::widthChanged, this, &PanelDrag::Remeasure);
        connect(item, &QQuickItem::heightChanged, this, &PanelDrag::Remeasure);
    }
    Q_EMIT referencesChanged();
}

void PanelDrag::setOverlayCanvas(GenericPanel* panel)
{
    m_overlay = panel;
    Q_EMIT referencesChanged();
}

void PanelDrag::setCurrentDragPanel(GenericPanel* panel)
{
    m_drawer = panel;
    Q_EMIT referencesChanged();
}

void PanelDrag::OnCreated()
{
    if (m_drawer)
        m_drawer->SetCanvas();
    if (m_overlay)
        m_overlay->SetCanvas();
}

void PanelDrag::OnStarted()
{
    Prepare();
}

double PanelDrag::Travel() const
{
    // With an index of 1, a width of 1080 and the Negative direction the travel is -1080. Without
    // a canvas it is 0, which Follow and Release treat as a drawer that cannot move.
    const double size = !m_mainCanvas ? 0 : *axis == X ? m_mainCanvas->width() : m_mainCanvas->height();
    return *maxPositionIndex * size * (*directions == Negative ? -1 : 1);
}

void PanelDrag::Prepare()
{
    m_prepared = true;
    maxPosition = Travel();
    if (m_drawer) {
        qCDebug(lcViews) << "currentDragPanel: " << m_drawer->Position();
        m_drawer->alpha = 0;
    }
    if (m_overlay) {
        m_overlay->SetOffset(QPointF());
        m_overlay->EnableCanvasProperties(false);
    }
    position = 0;
    // Called directly so that the drawer and overlay are placed even if position was 0 already.
    Follow();
}

void PanelDrag::EnablePanel(bool tog)
{
    // The time covers only the way left: a quarter of the way with a tweenTime of 0.4 leaves 0.3.
    // It must be read before isEnabled changes, because Follow then measures from the other end.
    const double timer = *tweenTime * (1 - std::clamp(*normalizedPosition, 0.0, 1.0));
    isEnabled = tog;
    canLock = tog;
    if (tog) {
        if (m_drawer)
            m_drawer->alpha = 1;
        Q_EMIT OnSuccessfulDrop(true, this, timer, *maxPosition);
    } else {
        if (m_overlay)
            m_overlay->blocksTouches = false;
        Q_EMIT OnSuccessfulDrop(false, this, timer, 0);
    }
}

void PanelDrag::Follow()
{
    // Follow writes position itself, which would call it again through the change signal; the flag
    // ends that loop.
    if (m_following)
        return;
    m_following = true;
    // The travel may be negative, and std::clamp needs its lower bound first.
    const double low = std::min(0.0, *maxPosition);
    const double high = std::max(0.0, *maxPosition);
    position = std::clamp(*position, low, high);
    if (m_drawer) {
        m_drawer->SetAnchoredPosition(*axis == X ? QPointF(*position, 0) : QPointF(0, *position));
        currentPosition = *position;
    }
    // A drawer without travel stands where it was set: nothing to divide by.
    if (*maxPosition != 0) {
        // The result is 0 at the end that matches the state and 1 at the opposite end. With
        // maxPosition -800 and position -200 it is 0.25 when closed and 0.75 when enabled; the
        // overlay's alpha is 0.25 either way.
        normalizedPosition =
            *isEnabled ? (*maxPosition - *currentPosition) / *maxPosition : *currentPosition / *maxPosition;
        if (m_overlay)
            m_overlay->alpha = *isEnabled ? 1 - std::abs(*normalizedPosition) : std::abs(*normalizedPosition);
    }
    m_following = false;
}

void PanelDrag::Remeasure()
{
    if (!m_prepared)
        return;
    const double before = *maxPosition;
    maxPosition = Travel();
    if (*maxPosition == before)
        return;
    // An open drawer keeps to its end: one on its way there heads for the new end in the time it had left.
    if (*isEnabled && !*isGrabbed) {
        // At rest the drawer jumps to the new end. A slide is redirected only if it was heading
        // for the old end; one bound elsewhere keeps its target.
        if (!IsSliding()) {
            position = *maxPosition;
        } else if (m_slideTarget == before) {
            const double left = std::max(0.0, (m_slideEnd - Clock::Elapsed()).count());
            // Slide takes the callback by value, so it holds its own copy while it replaces
            // m_slideDone.
            Slide(*maxPosition, left, m_slideDone);
        }
    }
    Follow();
}

bool PanelDrag::IsSliding() const
{
    return m_slide && m_slide->IsRunning();
}

void PanelDrag::Slide(double pos, double timer, std::function<void()> done)
{
    if (m_slide)
        m_slide->Stop();
    m_slideTarget = pos;
    // Without time left the drawer arrives at once, and the callback runs before Slide returns.
    if (timer <= 0) {
        m_slideDone = {};
        position = pos;
        if (done)
            done();
        return;
    }
    m_slideDone = std::move(done);
    m_slideEnd = Clock::Elapsed() + Seconds(timer);
    m_slide = Tween::Run(
        this, *position, pos, Seconds(timer), Curve::OutSine, [this](double at) { position = at; },
        [this] {
            // Taken out and cleared before the call, because the callback may start another slide
            // that stores its own.
            const auto arrived = std::move(m_slideDone);
            m_slideDone = {};
            if (arrived)
                arrived();
        });
}

void PanelDrag::DragBy(double delta)
{
    if (m_slide)
        m_slide->Stop();
    // A hand on the drawer cancels what was to happen on arrival.
    m_slideDone = {};
    position = *position + delta;
}

void PanelDrag::DragTo(double offset)
{
    // The first call of a drag stops any slide and fixes the starting point. The offset is the
    // whole way since then, not a step: grabbed at 300, offsets of 10 and then 25 give 310 and
    // 325.
    if (!*isGrabbed) {
        if (m_slide)
            m_slide->Stop();
        m_slideDone = {};
        isGrabbed = true;
        m_grabbedAt = *position;
        if (m_drawer)
            m_drawer->alpha = 1;
    }
    position = m_grabbedAt + offset;
}

QPointF PanelDrag::InUnitsOf(const QQuickItem* frame, QVector2D sceneTranslation)
{
    // The difference of two mapped points: the frame's position drops out.
    return frame->mapFromScene(sceneTranslation.toPointF()) - frame->mapFromScene(QPointF());
}

void PanelDrag::DragAlong(QVector2D sceneTranslation)
{
    const QPointF along = InUnitsOf(parentItem() ? parentItem() : this, sceneTranslation);
    // Scene y grows downwards and panel y upwards, hence the sign.
    DragTo(*axis == X ? along.x() : -along.y());
}

void PanelDrag::Release()
{
    if (!*isGrabbed)
        return;
    isGrabbed = false;
    // Read after the grab ends but before any state changes, so it is the share of the travel away
    // from the state the drawer had.
    const double moved = std::clamp(*normalizedPosition, 0.0, 1.0);
    if (*maxPosition != 0 && moved > *dropThreshold) {
        EnablePanel(!*isEnabled);
        return;
    }
    // Short of the threshold the drawer returns to the state it had, in the time that distance takes: it neither
    // opened nor closed, so nothing is announced. Returning closed, it is put away again.
    const bool open = *isEnabled;
    // The state is captured by value, so the callback acts on the one held at release. With a
    // tweenTime of 0.4, a tenth of the way takes 0.04 to return.
    Slide(open ? *maxPosition : 0, *tweenTime * moved, [this, open] {
        if (!open && m_drawer)
            m_drawer->alpha = 0;
    });
}

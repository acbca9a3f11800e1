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
    m_mainCanvas = item;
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

void PanelDrag::Prepare()
{
    const double size = !m_mainCanvas ? 0 : *axis == X ? m_mainCanvas->width() : m_mainCanvas->height();
    maxPosition = *maxPositionIndex * size * (*directions == Negative ? -1 : 1);
    if (m_drawer) {
        qCDebug(lcViews) << "currentDragPanel: " << m_drawer->Position();
        m_drawer->alpha = 0;
    }
    if (m_overlay) {
        m_overlay->SetOffset(QPointF());
        m_overlay->EnableCanvasProperties(false);
    }
    position = 0;
    Follow();
}

void PanelDrag::EnablePanel(bool tog)
{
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
    if (m_following)
        return;
    m_following = true;
    const double low = std::min(0.0, *maxPosition);
    const double high = std::max(0.0, *maxPosition);
    position = std::clamp(*position, low, high);
    if (m_drawer) {
        m_drawer->SetAnchoredPosition(*axis == X ? QPointF(*position, 0) : QPointF(0, *position));
        currentPosition = *position;
    }
    // A drawer without travel stands where it was set: nothing to divide by.
    if (*maxPosition != 0) {
        normalizedPosition =
            *isEnabled ? (*maxPosition - *currentPosition) / *maxPosition : *currentPosition / *maxPosition;
        if (m_overlay)
            m_overlay->alpha = *isEnabled ? 1 - std::abs(*normalizedPosition) : std::abs(*normalizedPosition);
    }
    m_following = false;
}

void PanelDrag::Slide(double pos, double timer)
{
    if (m_slide)
        m_slide->Stop();
    if (timer <= 0) {
        position = pos;
        return;
    }
    m_slide = Tween::Run(this, *position, pos, std::chrono::duration<double>(timer), Curve::OutSine,
                         [this](double at) { position = at; });
}

void PanelDrag::DragBy(double delta)
{
    if (m_slide)
        m_slide->Stop();
    position = *position + delta;
}

/*
 * Turns Qt's item notifications into the hook calls. Completion, scene changes and visibility
 * changes all end in UpdateActive, which acts only when the combined state flips. From there the
 * start and the frames are handed to Clock::After, and each callback checks the state again when
 * it runs.
 */
#include "engine/Component.h"

#include "engine/Clock.h"

Component::Component(QQuickItem* parent)
    : QQuickItem(parent)
{
}

Component::~Component() = default;

void Component::componentComplete()
{
    QQuickItem::componentComplete();
    m_created = true;
    OnCreated();
    UpdateActive();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        UpdateActive();
}

void Component::UpdateActive()
{
    const bool active = m_created && window() && isVisible();
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        OnDeactivated();
        return;
    }
    OnActivated();
    // The item may be deactivated before the callback runs; m_started then stays false and the
    // next activation asks again.
    if (!m_started && !m_startPending) {
        m_startPending = true;
        Clock::After(0s, this, [this] {
            m_startPending = false;
            if (m_started || !m_active)
                return;
            m_started = true;
            OnStarted();
            ScheduleFrame();
        });
    }
    ScheduleFrame();
}

void Component::SetFrameUpdates(bool on)
{
    m_frames = on;
    ScheduleFrame();
}

void Component::ScheduleFrame()
{
    if (!m_frames || !m_active || !m_started || m_framePending)
        return;
    // Keeps one frame request outstanding, however often this is called.
    m_framePending = true;
    Clock::After(Clock::FrameTime, this, [this] {
        m_framePending = false;
        if (!m_frames || !m_active)
            return;
        OnFrame();
        ScheduleFrame();
    });
}

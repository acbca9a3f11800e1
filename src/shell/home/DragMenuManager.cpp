#include "shell/home/DragMenuManager.h"

#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcMenu, "home.menu")

DragMenuManager::DragMenuManager(QQuickItem* parent)
    : Component(parent)
{
}

void DragMenuManager::setPanel(GenericPanel* panel)
{
    m_panel = panel;
    Q_EMIT referencesChanged();
}

void DragMenuManager::setPanelDrag(PanelDrag* drag)
{
    const bool subscribed = bool(m_drop);
    Subscribe(false);
    m_panelDrag = drag;
    if (subscribed || IsActive())
        Subscribe(true);
    Q_EMIT referencesChanged();
}

void DragMenuManager::OnCreated()
{
    if (m_panel)
        m_panel->SetCanvas();
}

void DragMenuManager::OnActivated()
{
    Subscribe(true);
}

void DragMenuManager::OnDeactivated()
{
    Subscribe(false);
}

void DragMenuManager::Subscribe(bool on)
{
    if (m_drop)
        disconnect(m_drop);
    m_drop = {};
    if (on && m_panelDrag)
        m_drop = connect(m_panelDrag, &PanelDrag::OnSuccessfulDrop, this, &DragMenuManager::EnablePanel);
}

void DragMenuManager::EnablePanel(bool tog, QQuickItem* r, double timer, double pos)
{
    qCDebug(lcMenu) << "Is Moving to " << pos;
    auto* handle = qobject_cast<PanelDrag*>(r);
    if (!handle)
        return;
    handle->Slide(pos, timer, [this, tog] {
        if (!tog && m_panel)
            m_panel->alpha = 0;
    });
}

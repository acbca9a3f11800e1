/*
 * Ties a panel to its drag handle: m_drop is given the handle and told to listen on activation and
 * to stop on deactivation, while EnablePanel slides a handle to a position.
 */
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
    m_drop.SetHandle(drag);
    Q_EMIT referencesChanged();
}

void DragMenuManager::OnCreated()
{
    if (m_panel)
        m_panel->SetCanvas();
}

void DragMenuManager::OnActivated()
{
    m_drop.Listen(true);
}

void DragMenuManager::OnDeactivated()
{
    m_drop.Listen(false);
}

void DragMenuManager::EnablePanel(bool tog, QQuickItem* r, double timer, double pos)
{
    qCDebug(lcMenu) << "Is Moving to " << pos;
    auto* handle = qobject_cast<PanelDrag*>(r);
    if (!handle)
        return;
    // Hiding is left to the callback given to Slide, and happens only when `tog` is false. The
    // panel is captured now, so a later setPanel does not redirect it.
    handle->Slide(pos, timer, [panel = m_panel, tog] {
        if (!tog && panel)
            panel->alpha = 0;
    });
}

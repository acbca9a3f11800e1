/*
 * Moves an item from its scene into the shared layer, keeps it at the layer's size and takes it
 * out when the scene goes. Attach is tried on completion and whenever the item enters a window,
 * since either may come first.
 */
#include "engine/Overlay.h"

#include "engine/Scenes.h"

Overlay::Overlay(QQuickItem* parent)
    : QQuickItem(parent)
{
}

Overlay::~Overlay() = default;

void Overlay::setLevel(double level)
{
    if (level == m_level)
        return;
    m_level = level;
    setZ(level);
    Q_EMIT levelChanged();
}

void Overlay::componentComplete()
{
    QQuickItem::componentComplete();
    setZ(m_level);
    m_home = parentItem();
    Attach();
}

void Overlay::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        Attach();
}

void Overlay::Attach()
{
    if (m_attached || m_detached || !isComponentComplete() || !window())
        return;
    Scenes* scenes = Scenes::Instance();
    QQuickItem* layer = scenes ? scenes->Layer() : nullptr;
    // Nothing is marked yet, so a later window change tries again.
    if (!layer)
        return;
    // Set before the move, which can call itemChange and so Attach again.
    m_attached = true;
    setParentItem(layer);
    setSize(layer->size());
    connect(layer, &QQuickItem::widthChanged, this, [this, layer] { setWidth(layer->width()); });
    connect(layer, &QQuickItem::heightChanged, this, [this, layer] { setHeight(layer->height()); });
}

void Overlay::DetachAll(QObject* sceneRoot)
{
    // Searches by QObject ownership, which setParentItem leaves alone, so overlays already moved
    // are found too.
    for (Overlay* overlay : sceneRoot->findChildren<Overlay*>()) {
        overlay->m_detached = true;
        overlay->setParentItem(nullptr);
    }
}

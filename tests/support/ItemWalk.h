#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <algorithm>
#include <functional>

/// Walks the items of a window as a user sees them: the journeys' driver and the benchmark's probe both find what
/// is on the screen this way.
namespace ItemWalk {

/// The item's opacity with that of every item it sits in.
inline double EffectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

/// Whether the item can be seen: visible, not faded out, not empty, and at least partly inside the window.
inline bool OnScreen(const QQuickItem* item, const QQuickWindow* window)
{
    if (!item->isVisible() || EffectiveOpacity(item) < 0.05 || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.intersects(QRectF(QPointF(0, 0), window->size()));
}

/// Visits the item and every visible item inside it, children in the order they are stacked (lowest first).
inline void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item->isVisible())
        return;
    visit(item);
    auto children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        Walk(child, visit);
}

} // namespace ItemWalk

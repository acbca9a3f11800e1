/*
 * The free functions measure an item by mapping points to the scene. PixelBox uses the first of
 * them in measure(), which runs on changes of its size, parent, window or window size, and of the
 * scale of any item on its parent chain.
 */
#include "PixelBox.h"

#include <QLineF>
#include <QQuickWindow>

#include <cmath>

QSizeF SizeOnScreen(const QQuickItem* item)
{
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    // The mapped length of one unit along an axis is its scale, whatever the turn: at scale 2, a
    // width of 100 gives 200.
    const qreal across = QLineF(origin, item->mapToScene(QPointF(1, 0))).length();
    const qreal down = QLineF(origin, item->mapToScene(QPointF(0, 1))).length();
    return {item->width() * across, item->height() * down};
}

qreal PixelsPerUnit(const QQuickItem* item)
{
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    return std::max(QLineF(origin, item->mapToScene(QPointF(1, 0))).length(),
                    QLineF(origin, item->mapToScene(QPointF(0, 1))).length());
}

qreal CanvasScale(const QQuickItem* item)
{
    const QQuickItem* top = item;
    const QQuickItem* root = item->window() ? item->window()->contentItem() : nullptr;
    // Stops just below the window's content item; with no window, it climbs to the topmost parent.
    while (top->parentItem() && top->parentItem() != root)
        top = top->parentItem();
    return top->scale();
}

PixelBox::PixelBox(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void PixelBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        measure();
}

void PixelBox::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged) {
        followAncestors();
        measure();
    }
    if (change != ItemSceneChange || !value.window)
        return;
    // The unique connection keeps a box that returns to the same window from being connected
    // twice.
    connect(value.window, &QWindow::widthChanged, this, &PixelBox::measure, Qt::UniqueConnection);
    connect(value.window, &QWindow::heightChanged, this, &PixelBox::measure, Qt::UniqueConnection);
    followAncestors();
    measure();
}

void PixelBox::followAncestors()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_ancestors))
        disconnect(connection);
    m_ancestors.clear();
    // Starts at the box itself, so its own scale counts too.
    for (QQuickItem* item = this; item; item = item->parentItem())
        m_ancestors << connect(item, &QQuickItem::scaleChanged, this, &PixelBox::measure);
}

void PixelBox::measure()
{
    const QSizeF onScreen = SizeOnScreen(this);
    const QSize pixels(static_cast<int>(std::ceil(onScreen.width())), static_cast<int>(std::ceil(onScreen.height())));
    // A change that leaves the rounded size alone is not announced: widths of 100.2 and 100.9 both
    // give 101.
    if (pixels == m_pixels)
        return;
    m_pixels = pixels;
    emit pixelsChanged();
}

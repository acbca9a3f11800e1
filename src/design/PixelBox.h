#pragma once

#include <QList>
#include <QQuickItem>
#include <QSize>
#include <QSizeF>

/// The size of an item on the screen, in window pixels: its size in canvas units through the scales of the
/// items it sits in. The length of its own axes counts, so a turned item needs no more pixels than a straight one.
QSizeF SizeOnScreen(const QQuickItem* item);

/// Window pixels to one canvas unit of the item as it stands now, along the longer of its two axes.
qreal PixelsPerUnit(const QQuickItem* item);

/// The scale of the canvas that the item sits in: that of the outermost item of its window (the app scales it to
/// the window's shorter side). The scales of the items within it, which pop-ups and presses animate, do not count.
qreal CanvasScale(const QQuickItem* item);

/// A box that knows how many window pixels it covers, for owners that decode a picture to fill it.
///
/// `pixels` follows the box's size, the window's and the scales of the items it sits in (the canvas is scaled to
/// the window's shorter side), rounded up to whole pixels.
class PixelBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSize pixels READ pixels NOTIFY pixelsChanged)

public:
    explicit PixelBox(QQuickItem* parent = nullptr);

    QSize pixels() const { return m_pixels; }

signals:
    void pixelsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void followAncestors();
    void measure();

    QSize m_pixels;
    QList<QMetaObject::Connection> m_ancestors;
};

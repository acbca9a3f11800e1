/*
 * Paints the desktop camera's sample picture at the item's current size, rounded to whole pixels;
 * an empty item stays blank.
 */
#include "device/SampleScene.h"

#include "device/DesktopCamera.h"

#include <QPainter>

SampleScene::SampleScene(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void SampleScene::paint(QPainter* painter)
{
    const QSize size = boundingRect().size().toSize();
    if (!size.isEmpty())
        painter->drawImage(QPoint(0, 0), DesktopCamera::SamplePicture(size));
}

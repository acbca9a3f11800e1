/*
 * Sets the picture and both flags before signalling, so that listeners to OnSetTexture read the
 * finished state.
 */
#include "core/photo/PhotoItem.h"

PhotoItem::PhotoItem(QObject* parent)
    : QObject(parent)
{
}

void PhotoItem::SetData(const QImage& t, bool up)
{
    tex = t;
    rawEnabled = true;
    canUpload = up;
    if (up)
        Q_EMIT OnSetTexture();
}

void PhotoItem::ClearData()
{
    tex = QImage();
    rawEnabled = false;
    canUpload = true;
}

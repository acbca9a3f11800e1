/*
 * Both ways a pick can end clear `picking` before emitting, so slots already see it as over.
 */
#include "device/GalleryPicker.h"

void GalleryPicker::cancel()
{
    if (!*picking)
        return;
    picking = false;
    Q_EMIT cancelled();
}

void GalleryPicker::finish(const QImage& picture, const QString& source)
{
    picking = false;
    if (picture.isNull())
        Q_EMIT failed(source);
    else
        Q_EMIT picked(picture, source);
}

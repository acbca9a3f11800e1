/*
 * Turns an offset along the panel's axis into the positions of its edges, either all of them
 * together or one pair at a time.
 */
#include "core/ui/GenericPanel.h"

GenericPanel::GenericPanel(QObject* parent)
    : QObject(parent)
{
}

GenericPanel::GenericPanel(Axis axis, QObject* parent)
    : QObject(parent)
{
    this->axis = axis;
}

void GenericPanel::EnableCanvasProperties(int which, bool tog)
{
    // 1 switches interactable and 0 switches blocksTouches; another value changes nothing.
    if (which == 1)
        interactable = tog;
    else if (which == 0)
        blocksTouches = tog;
}

QPointF GenericPanel::OffsetVector(double offset, int dir) const
{
    // On the Y axis an offset of 2000 with dir -1 gives (0, -2000).
    return *axis == X ? QPointF(dir * offset, 0) : QPointF(0, dir * offset);
}

void GenericPanel::SetOffset(QPointF v)
{
    minX = v.x();
    minY = v.y();
    maxX = v.x();
    maxY = v.y();
}

void GenericPanel::SetOffset(double offset, int dir)
{
    SetOffset(OffsetVector(offset, dir));
}

// Leaves the other pair of edges where it is, so the panel is resized until both halves hold the
// same vector.
void GenericPanel::SetHalfOffset(bool max, QPointF v)
{
    if (max) {
        maxX = v.x();
        maxY = v.y();
    } else {
        minX = v.x();
        minY = v.y();
    }
}

void GenericPanel::SetHalfOffset(bool max, double offset, int dir)
{
    SetHalfOffset(max, OffsetVector(offset, dir));
}

/*
 * Sizes a box by laying out everything below it first, then taking its implicit height or, without
 * one, the lowest edge of its visible children.
 */
#include "core/ui/FixerMultiFittierSizer.h"

#include <QtGlobal>

#include <algorithm>

FixerMultiFittierSizer::FixerMultiFittierSizer(QQuickItem* parent)
    : Component(parent)
{
}

void FixerMultiFittierSizer::setTarget(QQuickItem* item)
{
    m_target = item;
    Q_EMIT targetChanged();
}

namespace {

/// Lays out the boxes below `item` now, the innermost first, as the next frame would.
void LayOut(QQuickItem* item)
{
    // Children go first because a parent's size can depend on theirs.
    for (QQuickItem* child : item->childItems())
        LayOut(child);
    item->ensurePolished();
}

} // namespace

double FixerMultiFittierSizer::ContentHeight(QQuickItem* box)
{
    if (!box)
        return 0;
    LayOut(box);
    if (box->implicitHeight() > 0)
        return box->implicitHeight();
    // Starting at 0 makes an empty box measure 0; visible children at y 0 and 40 with heights 30
    // and 20 give 60.
    double bottom = 0;
    for (QQuickItem* child : box->childItems()) {
        if (child->isVisible())
            bottom = std::max(bottom, child->y() + child->height());
    }
    return bottom;
}

void FixerMultiFittierSizer::Apply()
{
    if (QQuickItem* box = target())
        box->setHeight(ContentHeight(box));
}

Routine FixerMultiFittierSizer::Fit()
{
    Apply();
    co_await NextFrame();
    // The target is looked up again, so one destroyed during the wait gives way to the parent
    // item.
    Apply();
}

/*
 * Holds a dropdown's open state, value and placeholder, and derives the arrow from the open state.
 * Opening is limited to one toggle per frame time, while closing takes effect at once.
 */
#include "core/input/DropdownEvent.h"

#include "engine/Clock.h"

DropdownEvent::DropdownEvent(QObject* parent)
    : QObject(parent)
{
    connect(this, &DropdownEvent::dropSpritesChanged, this, &DropdownEvent::ShowArrow);
}

DropdownEvent::~DropdownEvent() = default;

void DropdownEvent::ShowArrow()
{
    const qsizetype shown = *isDropOpen ? 1 : 0;
    // A list without an icon for this state leaves the arrow as it was.
    if (dropSprites->size() > shown)
        arrow = dropSprites->at(shown);
}

void DropdownEvent::OpenDrop()
{
    if (isFirstTime) {
        isFirstTime = false;
        return;
    }
    if (*isAnimating)
        return;
    // Further taps are ignored until the frame time has passed.
    isAnimating = true;
    isDropOpen = !*isDropOpen;
    ShowArrow();
    Clock::After(Clock::FrameTime, this, [this] { isAnimating = false; });
}

void DropdownEvent::TouchDrop()
{
    // Picking closes the list, so the arrow closes with it.
    CloseDrop();
    // Directly connected listeners run here, while `dummyTextShown` still has its old value.
    Q_EMIT OnSetValue();
    dummyTextShown = false;
}

void DropdownEvent::CloseDrop()
{
    if (!*isDropOpen)
        return;
    isDropOpen = false;
    ShowArrow();
}

void DropdownEvent::ResetValues()
{
    value = 0;
    dummyTextShown = true;
}

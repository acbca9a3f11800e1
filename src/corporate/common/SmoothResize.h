#pragma once

#include "engine/Clock.h"
#include "engine/Routine.h"

#include <functional>

/// Moves a height from `from` to `to` over `duration` seconds with smooth-step easing, a step each frame, and
/// sets `to` exactly at the end; it stops at once when `alive` turns false.
inline Routine SmoothResize(double from, double to, double duration, std::function<bool()> alive,
                            std::function<void(double)> apply)
{
    for (double t = 0; t < duration; t += Clock::FrameTime.count()) {
        if (!alive())
            co_return;
        const double k = t / duration;
        apply(from + (to - from) * k * k * (3 - 2 * k));
        co_await NextFrame();
    }
    if (alive())
        apply(to);
}

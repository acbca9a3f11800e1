/*
 * Shows and hides one shared cover by moving its panel between the off-screen offset and 0, and
 * turns a spinner while it is enabled.
 */
#include "core/ui/GenericLoading.h"

#include <cmath>

QPointer<GenericLoading> GenericLoading::instance;

GenericLoading::GenericLoading(QQuickItem* parent)
    : Component(parent)
{
}

GenericLoading::~GenericLoading() = default;

void GenericLoading::OnCreated()
{
    instance = this;
    panel.SetCanvas();
}

void GenericLoading::OnStarted()
{
    panel.Init(*offset);
    panel.SetOffset(*offset, 1);
}

void GenericLoading::EnableLoading(bool tog)
{
    // Enabling a cover that is already up keeps the first time, so ShownFor counts the whole
    // stretch.
    if (tog && !*isEnabled)
        m_shownAt = Clock::Elapsed();
    isEnabled = tog;
    panel.SetOffset(tog ? 0 : *offset, 1);
    panel.EnableCanvas(tog);
    if (tog)
        Turn();
}

Routine GenericLoading::Turn()
{
    while (*isEnabled) {
        // Scaling by the frame time keeps the speed independent of the frame rate; the remainder
        // keeps the angle below 360.
        spin = std::fmod(*spin + 80.0 * Clock::FrameTime.count(), 360.0);
        co_await NextFrame();
    }
}

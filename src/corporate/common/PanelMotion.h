#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Tween.h"

#include <QPointer>

#include <functional>

/// The two moves of the corporate pages' panels: a slide along x between the off-screen offset and 0, and a fade.
namespace PanelMotion {

/// Moves `panel` from where it stands to x = `to` in 0.5 s.
inline QPointer<Tween> SlideX(QObject* owner, GenericPanel* panel, double to, Curve curve,
                              std::function<void()> done = {})
{
    return Tween::Run(
        owner, *panel->minX, to, 0.5s, curve, [panel](double x) { panel->SetOffset(QPointF(x, 0)); }, std::move(done));
}

/// Fades `panel` from its alpha to `to`.
inline QPointer<Tween> Fade(QObject* owner, GenericPanel* panel, double to, Seconds duration, Curve curve,
                            std::function<void()> done = {})
{
    return Tween::Run(
        owner, *panel->alpha, to, duration, curve, [panel](double a) { panel->alpha = a; }, std::move(done));
}

} // namespace PanelMotion

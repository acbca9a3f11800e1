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

/// Shows a panel by sliding it in to x = 0 (out-sine), or slides it out to `offset` with `outCurve` and then
/// hides it; `done` runs when the slide ends.
inline QPointer<Tween> Slide(QObject* owner, GenericPanel* panel, bool tog, double offset, Curve outCurve,
                             std::function<void()> done)
{
    if (tog) {
        panel->alpha = 1;
        return SlideX(owner, panel, 0, Curve::OutSine, std::move(done));
    }
    return SlideX(owner, panel, offset, outCurve, [panel, done = std::move(done)] {
        if (done)
            done();
        panel->alpha = 0;
    });
}

} // namespace PanelMotion

/*
 * Runs a warning through its whole life in one coroutine: text in, fade and scale up, a hold, then
 * both back down.
 */
#include "recognition/wizard/AvisoPaso.h"

#include "engine/Tween.h"

namespace Reco {

AvisoPaso::AvisoPaso(QObject* parent)
    : QObject(parent)
{
}

Routine AvisoPaso::Mostrar(QString text, Seconds hold, std::function<void()> done)
{
    if (!text.isEmpty())
        texto = text;
    shown = true;
    if (m_fade)
        m_fade->Stop();
    if (m_scale)
        m_scale->Stop();
    const Tween::Apply fade = [this](double a) { alpha = a; };
    const Tween::Apply scale = [this](double s) { boxScale = s; };
    m_fade = Tween::Run(this, *alpha, 1, 0.5s, Curve::OutSine, fade);
    m_scale = Tween::Run(this, 0, 1, 0.5s, Curve::Spring, scale, {}, 0.3s);
    co_await Wait(hold);
    // Hung on the fade alone, so `shown` drops and `done` runs once per showing; ConfirmarManager
    // uses that to reopen its send gate.
    const std::function<void()> gone = [this, done] {
        shown = false;
        if (done)
            done();
    };
    m_fade = Tween::Run(this, 1, 0, 0.8s, Curve::OutSine, fade, gone, 0.3s);
    m_scale = Tween::Run(this, 1, 0, 0.8s, Curve::InBack, scale);
}

} // namespace Reco

#pragma once

#include "engine/Clock.h"
#include "engine/Routine.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <functional>

/// The curves that the app's animations use.
enum class Curve {
    Linear,
    OutSine, ///< sin(t·π/2): moves in and fades
    InSine,  ///< 1 − cos(t·π/2): moves out
    InOutSine,
    InBack,
    OutBack,
    InCirc,
    OutCirc,
    OutElastic,
    Spring, ///< the pop-up box's spring: overshoots slightly, settles at 1
};

QEasingCurve EasingFor(Curve curve);

/// The spring curve of the pop-up boxes, for t in [0, 1].
double SpringCurve(double t);

class QVariantAnimation;

/// A value that moves from one number to another over a time, on the app's clock, and ends with its owner.
///
///     Tween::Run(this, 1080, 0, 0.5s, Curve::OutSine, [this](double x) { offsetX = x; });
///     const Tween::Apply slide = [this](double x) { offsetX = x; };   // named first: see CONTRIBUTING.md
///     co_await Tween::Move(this, 1080, 0, 0.5s, Curve::OutSine, slide);
class Tween : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<void(double)>;

    /// Starts a tween after `delay`; `done` runs when it reaches its end (not when it is stopped).
    static QPointer<Tween> Run(QObject* owner, double from, double to, Seconds duration, Curve curve, Apply apply,
                               std::function<void()> done = {}, Seconds delay = 0s);

    /// Stops the tween where it stands; `done` does not run.
    void Stop();
    bool IsRunning() const;

    /// `co_await Tween::Move(...)`: a routine step that ends when the tween does.
    struct Move {
        Move(QObject* owner, double from, double to, Seconds duration, Curve curve, Apply apply, Seconds delay = 0s)
            : owner(owner)
            , from(from)
            , to(to)
            , duration(duration)
            , curve(curve)
            , apply(std::move(apply))
            , delay(delay)
        {
        }
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle caller);
        void await_resume() const noexcept {}
        ~Move();

        QObject* owner;
        double from, to;
        Seconds duration;
        Curve curve;
        Apply apply;
        Seconds delay;
        QPointer<Tween> tween;
    };

Q_SIGNALS:
    void finished();

private:
    Tween(QObject* owner, double from, double to, Seconds duration, Curve curve, Apply apply);
    void Begin();

    QVariantAnimation* m_animation;
    Apply m_apply;
    bool m_stopped = false;
};

/*
 * Runs a number from one value to another on a QVariantAnimation and hands each step to a
 * callback. Run creates the tween and calls Begin, at once or after the delay; a tween that ends
 * sets m_stopped, emits finished and deletes itself, while Stop does the same without the signal.
 * Move wraps Run for coroutines and resumes the caller on finished.
 */
#include "engine/Tween.h"

#include <QVariantAnimation>

#include <cmath>
#include <numbers>

double SpringCurve(double t)
{
    // The clamp also keeps the base of pow from going negative. The curve gives 0 at 0 and 1 at 1,
    // and passes its target on the way: at 0.5 it is (0.721 * 0.218 + 0.5) * 1.6, about 1.05.
    t = std::clamp(t, 0.0, 1.0);
    const double pi = std::numbers::pi;
    return (std::sin(t * pi * (0.2 + 2.5 * t * t * t)) * std::pow(1.0 - t, 2.2) + t) * (1.0 + 1.2 * (1.0 - t));
}

namespace {
qreal springEasing(qreal t)
{
    return SpringCurve(t);
}
} // namespace

QEasingCurve EasingFor(Curve curve)
{
    switch (curve) {
    case Curve::Linear:
        return QEasingCurve::Linear;
    case Curve::OutSine:
        return QEasingCurve::OutSine;
    case Curve::InSine:
        return QEasingCurve::InSine;
    case Curve::InOutSine:
        return QEasingCurve::InOutSine;
    case Curve::InBack:
        return QEasingCurve::InBack;
    case Curve::OutBack:
        return QEasingCurve::OutBack;
    case Curve::InCirc:
        return QEasingCurve::InCirc;
    case Curve::OutCirc:
        return QEasingCurve::OutCirc;
    case Curve::OutElastic:
        return QEasingCurve::OutElastic;
    case Curve::Spring: {
        QEasingCurve spring;
        spring.setCustomType(springEasing);
        return spring;
    }
    }
    return QEasingCurve::Linear;
}

Tween::Tween(QObject* owner, double from, double to, Seconds duration, Curve curve, Apply apply)
    : QObject(owner)
    , m_animation(new QVariantAnimation(this))
    , m_apply(std::move(apply))
{
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    // Rounded to whole milliseconds: 0.5 s gives 500, and 0.0004 s gives 0, which Begin treats as
    // no duration.
    m_animation->setDuration(static_cast<int>(std::lround(duration.count() * 1000)));
    m_animation->setEasingCurve(EasingFor(curve));
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!m_stopped)
            m_apply(value.toDouble());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_stopped)
            return;
        m_apply(m_animation->endValue().toDouble());
        // Set before the signal, so that a listener sees IsRunning() as false and a Stop() from
        // there does nothing.
        m_stopped = true;
        Q_EMIT finished();
        deleteLater();
    });
}

QPointer<Tween> Tween::Run(QObject* owner, double from, double to, Seconds duration, Curve curve, Apply apply,
                           std::function<void()> done, Seconds delay)
{
    auto* tween = new Tween(owner, from, to, duration, curve, std::move(apply));
    if (done)
        connect(tween, &Tween::finished, owner, std::move(done));
    if (delay > 0s)
        Clock::After(delay, tween, [tween] { tween->Begin(); });
    else
        tween->Begin();
    return tween;
}

void Tween::Begin()
{
    if (m_stopped)
        return;
    if (m_animation->duration() <= 0) {
        m_apply(m_animation->endValue().toDouble());
        // The value is applied at once but the end is announced later, because Move connects to
        // finished only after Run has returned.
        Clock::After(0s, this, [this] {
            m_stopped = true;
            Q_EMIT finished();
            deleteLater();
        });
        return;
    }
    m_apply(m_animation->startValue().toDouble());
    m_animation->start();
}

void Tween::Stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_animation->stop();
    deleteLater();
}

bool Tween::IsRunning() const
{
    return !m_stopped;
}

void Tween::Move::await_suspend(Routine::Handle caller)
{
    tween = Tween::Run(owner ? owner : caller.promise().Context(), from, to, duration, curve, apply, {}, delay);
    QObject::connect(tween, &Tween::finished, caller.promise().Context(), [caller] { caller.resume(); });
}

Tween::Move::~Move()
{
    // Reached also when a waiting coroutine is destroyed, where it keeps the tween from calling
    // `apply` any longer. After a normal end m_stopped is already set and Stop returns at once.
    if (tween)
        tween->Stop();
}

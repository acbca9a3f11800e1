/*
 * Ties a coroutine's frame to a guard parented to its owner, so the guard frees the frame whether
 * the routine ends or the owner goes first. Ending runs the callbacks, schedules the guard's
 * deletion, then hands control to the waiting routine.
 */
#include "engine/Routine.h"

#include <QCoreApplication>

namespace routine_detail {

Guard::Guard(QObject* owner, std::coroutine_handle<> frame)
    : QObject(owner)
    , m_frame(frame)
{
}

Guard::~Guard()
{
    // Destroying a suspended frame runs the destructors of its locals (an awaited request aborts, a tween
    // stops); a finished frame is only freed.
    if (m_frame)
        std::exchange(m_frame, {}).destroy();
}

void Guard::Finish()
{
    m_finished = true;
    deleteLater();
}

} // namespace routine_detail

Routine Routine::promise_type::get_return_object()
{
    if (!owner)
        owner = QCoreApplication::instance();
    guard = new routine_detail::Guard(owner, Handle::from_promise(*this));
    return Routine(completion);
}

std::coroutine_handle<> Routine::promise_type::Complete() noexcept
{
    completion->done = true;
    if (auto onDone = std::exchange(completion->onDone, {}))
        onDone();
    guard->Finish();
    // The returned handle is resumed straight from the final suspension, without a nested resume
    // call; the noop handle gives control back to whoever resumed this routine.
    if (auto waiter = std::exchange(completion->waiter, {}))
        return waiter;
    return std::noop_coroutine();
}

void Routine::Then(std::function<void()> action) const
{
    if (!m_completion || m_completion->done) {
        if (m_completion)
            action();
        return;
    }
    if (auto previous = std::move(m_completion->onDone))
        m_completion->onDone = [previous = std::move(previous), action = std::move(action)] {
            previous();
            action();
        };
    else
        m_completion->onDone = std::move(action);
}

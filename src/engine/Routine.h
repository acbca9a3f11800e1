#pragma once

#include "engine/Clock.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class Routine;

namespace routine_detail {

/// Lives as a child of a routine's owner: when the owner goes, the guard goes and takes the routine with it.
class Guard final : public QObject {
public:
    explicit Guard(QObject* owner, std::coroutine_handle<> frame);
    ~Guard() override;

    /// The routine ended by itself: its frame is freed with the guard, on the next turn of the event loop.
    void Finish();

private:
    std::coroutine_handle<> m_frame;
    bool m_finished = false;
};

/// What a routine's handle and whoever awaits it share, so that either may go first.
struct Completion {
    bool done = false;
    std::coroutine_handle<> waiter;
    std::function<void()> onDone;
};

template <class T>
concept QObjectPointer =
    std::is_pointer_v<std::remove_cvref_t<T>> && std::derived_from<std::remove_pointer_t<std::remove_cvref_t<T>>,
                                                                   QObject>;

template <class T>
concept QObjectReference = std::derived_from<std::remove_cvref_t<T>, QObject>;

/// The first QObject among a coroutine's arguments: `*this` for a member function, else the first argument
/// that is a QObject or points to one.
inline QObject* FindOwner()
{
    return nullptr;
}

template <class First, class... Rest>
QObject* FindOwner(First& first, Rest&... rest)
{
    if constexpr (QObjectReference<First>)
        return const_cast<QObject*>(static_cast<const QObject*>(&first));
    else if constexpr (QObjectPointer<First>)
        return const_cast<QObject*>(static_cast<const QObject*>(first));
    else
        return FindOwner(rest...);
}

} // namespace routine_detail

/// A coroutine that belongs to a QObject: a member function of it, or a function whose first QObject argument
/// is the owner. It starts at once, runs until its first wait, and is destroyed, never resumed, when its owner
/// goes. It can await time, a frame, a signal, a condition, a request, a tween or another routine.
///
///     Routine Section::Open(int id)   // arguments by value: the caller's may be gone at the next step
///     {
///         co_await Wait(0.5s);
///         const Reply reply = co_await Http::Get(url);
///         ...
///     }
class Routine {
public:
    struct promise_type {
        template <class... Args>
        explicit promise_type(Args&... args)
            : owner(routine_detail::FindOwner(args...))
        {
        }

        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept
                {
                    return self.promise().Complete();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> Complete() noexcept;

        /// The object that the routine belongs to; awaited steps use its guard as their context.
        QObject* Context() const { return guard; }

        QObject* owner;
        routine_detail::Guard* guard = nullptr;
        std::shared_ptr<routine_detail::Completion> completion = std::make_shared<routine_detail::Completion>();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;

    /// Whether the routine has run to its end (not merely been dropped with its owner).
    bool IsDone() const { return m_completion && m_completion->done; }

    /// Calls `action` when the routine ends by itself (at once if it already has).
    void Then(std::function<void()> action) const;

    /// Awaiting a routine resumes the awaiting one when it ends; if its owner goes first, never.
    struct Awaiter {
        std::shared_ptr<routine_detail::Completion> completion;
        std::coroutine_handle<> self;

        bool await_ready() const noexcept { return !completion || completion->done; }
        void await_suspend(std::coroutine_handle<> caller)
        {
            self = caller;
            completion->waiter = caller;
        }
        void await_resume() const noexcept {}
        Awaiter(std::shared_ptr<routine_detail::Completion> c)
            : completion(std::move(c))
        {
        }
        Awaiter(Awaiter&& other) noexcept
            : completion(std::move(other.completion))
            , self(std::exchange(other.self, {}))
        {
        }
        ~Awaiter()
        {
            if (completion && self && completion->waiter == self)
                completion->waiter = {};
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_completion}; }

private:
    explicit Routine(std::shared_ptr<routine_detail::Completion> completion)
        : m_completion(std::move(completion))
    {
    }

    std::shared_ptr<routine_detail::Completion> m_completion;
};

/// Base of the waits below: resumes the routine from a callback whose context is the routine's guard, so
/// that nothing runs once the owner has gone.
template <class Derived>
struct GuardedAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller)
    {
        context = caller.promise().Context();
        static_cast<Derived*>(this)->Start(context, [caller] { caller.resume(); });
    }
    void await_resume() const noexcept {}

    QObject* context = nullptr;
};

/// `co_await Wait(0.5s)`: resumes after the time on the app's clock.
struct Wait : GuardedAwaiter<Wait> {
    explicit Wait(Seconds delay)
        : delay(delay)
    {
    }
    void Start(QObject* context, std::function<void()> resume) const
    {
        Clock::After(delay, context, std::move(resume));
    }
    Seconds delay;
};

/// `co_await NextFrame()`: resumes one frame later.
struct NextFrame : Wait {
    NextFrame()
        : Wait(Clock::FrameTime)
    {
    }
};

/// `co_await Until(isReady)`, with `isReady` a named `std::function<bool()>`: checks once a frame, from this one on.
struct Until {
    explicit Until(std::function<bool()> condition)
        : condition(std::move(condition))
    {
    }
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle caller)
    {
        context = caller.promise().Context();
        Check(caller);
    }
    void await_resume() const noexcept {}

    std::function<bool()> condition;
    QObject* context = nullptr;

private:
    void Check(Routine::Handle caller)
    {
        Clock::After(Clock::FrameTime, context, [this, caller] {
            if (condition())
                caller.resume();
            else
                Check(caller);
        });
    }
};

/// `co_await Signal(object, &Class::changed)`: resumes at the next emission, or never if `object` goes.
template <class Sender, class Func>
struct Signal {
    Signal(const Sender* sender, Func signal)
        : sender(sender)
        , signal(signal)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller)
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(sender, signal, caller.promise().Context(), [connection, caller] {
            QObject::disconnect(*connection);
            caller.resume();
        });
    }
    void await_resume() const noexcept {}

    const Sender* sender;
    Func signal;
};

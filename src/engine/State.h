#pragma once

#include <QObject>
#include <QProperty>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// A value that views and derived values follow. Declare one with STATE or INPUT.
///
/// Assign to change it; read it as a plain value, with `*` where a conversion does not apply, or through `->`.
template <class T>
class State {
public:
    State(QObject* owner, std::function<void()> notify, T initial = T())
        : m_owner(owner)
        , m_value(std::move(initial))
        , m_notifier(m_value.addNotifier(std::move(notify)))
    {
    }

    State& operator=(T value)
    {
        m_value = std::move(value);
        return *this;
    }
    State& operator=(const State& other)
    {
        if (this != &other)
            *this = *other;
        return *this;
    }

    /// Changes the value in place and announces it once: `user.Edit([](User& u) { u.fono.clear(); })`.
    template <std::invocable<T&> Change>
    void Edit(Change&& change)
    {
        T copy = **this;
        change(copy);
        *this = std::move(copy);
    }

    decltype(auto) operator*() const { return m_value.value(); }
    operator typename QProperty<T>::parameter_type() const { return **this; }
    auto operator->() const
    {
        if constexpr (std::is_pointer_v<T>)
            return **this;
        else
            return &**this;
    }

    QObject* Owner() const { return m_owner; }

    /// The value for QML, which follows the change signal and must not be recorded as a dependency as well.
    T Peek() const { return m_value.valueBypassingBindings(); }

private:
    QObject* m_owner;
    QProperty<T> m_value;
    QPropertyNotifier m_notifier;
};

/// A value computed from states and rows, kept up to date as they change. Declare one with DERIVED.
template <class T>
class Derived {
public:
    Derived(std::function<void()> notify, std::function<T()> compute)
        : m_notify(std::move(notify))
        , m_compute(std::move(compute))
    {
    }

    T operator*() const { return m_compute(); }
    operator T() const { return **this; }

    /// The value for QML. Following starts at the first call, when every member that it reads exists.
    T Peek() const
    {
        if (!m_value.hasBinding()) {
            m_value.setBinding([this] { return m_compute(); });
            m_notifier = m_value.addNotifier(m_notify);
        }
        return m_value.valueBypassingBindings();
    }

private:
    std::function<void()> m_notify;
    std::function<T()> m_compute;
    mutable QProperty<T> m_value;
    mutable QPropertyNotifier m_notifier;
};

// Each macro declares a public member `name`, the QML property `name` and, where it can change, `nameChanged()`.

// clang-format off
#ifdef Q_MOC_RUN
#define VELUNDA_HIDDEN_FROM_MOC(...)
#else
#define VELUNDA_HIDDEN_FROM_MOC(...) __VA_ARGS__
#endif

#define VELUNDA_OBSERVABLE(Type, name) \
public: \
    Q_SIGNAL void name##Changed(); \
    VELUNDA_HIDDEN_FROM_MOC(Type name##Value() const { return name.Peek(); })

/// State that C++ writes and QML shows: `STATE(bool, isOpen)`, `STATE(int, page, 1)`.
#define STATE(Type, name, ...) \
    Q_PROPERTY(Type name READ name##Value NOTIFY name##Changed) \
    VELUNDA_OBSERVABLE(Type, name) \
    VELUNDA_HIDDEN_FROM_MOC(State<Type> name{this, [this] { Q_EMIT name##Changed(); } __VA_OPT__(, __VA_ARGS__)};)

/// State that QML may write too: what the user types, or a value that the scene sets.
#define INPUT(Type, name, ...) \
    Q_PROPERTY(Type name READ name##Value WRITE name##Assign NOTIFY name##Changed) \
    VELUNDA_OBSERVABLE(Type, name) \
    VELUNDA_HIDDEN_FROM_MOC(void name##Assign(Type value) { name = std::move(value); }) \
    VELUNDA_HIDDEN_FROM_MOC(State<Type> name{this, [this] { Q_EMIT name##Changed(); } __VA_OPT__(, __VA_ARGS__)};)

/// An expression over states and rows: `DERIVED(bool, canSend, !text->isEmpty() && !isSending)`.
/// Plain members that it reads are not followed.
#define DERIVED(Type, name, ...) \
    Q_PROPERTY(Type name READ name##Value NOTIFY name##Changed) \
    VELUNDA_OBSERVABLE(Type, name) \
    VELUNDA_HIDDEN_FROM_MOC(Derived<Type> name{[this] { Q_EMIT name##Changed(); }, \
                                               [this]() -> Type { return __VA_ARGS__; }};)

/// A collaborator held by value and visible to QML: `OWNED(GenericPanel, detail)`. It is constructed with the
/// further arguments, if any, followed by `this` as its parent.
#define OWNED(Type, name, ...) \
    Q_PROPERTY(Type* name READ name##Pointer CONSTANT) \
public: \
    VELUNDA_HIDDEN_FROM_MOC(Type* name##Pointer() { return &name; }) \
    VELUNDA_HIDDEN_FROM_MOC(Type name{__VA_ARGS__ __VA_OPT__(,) this};)
// clang-format on

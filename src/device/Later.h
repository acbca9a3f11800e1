#pragma once

#include "engine/Clock.h"

#include <QObject>

#include <functional>

/// Answers on the next turn of the event loop, as a phone's services do; nothing if `context` goes first.
inline void Later(QObject* context, std::function<void()> action)
{
    Clock::After(0s, context, std::move(action));
}

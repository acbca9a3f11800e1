#pragma once

#include "engine/State.h"

#include <QObject>
#include <QQmlEngine>

/// Which way up the device is held, and whether the app follows it.
class Orientation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    enum Way { Portrait, Landscape };
    Q_ENUM(Way)
private:
    /// How the device is held.
    STATE(Way, deviceWay, Portrait)
    /// How the app is shown: landscape while a screen holds it so, else the device's way when rotation is allowed,
    /// else portrait.
    DERIVED(Way, way, *landscapeLocked ? Landscape : *rotationAllowed ? *deviceWay : Portrait)
    DERIVED(bool, landscape, *way == Landscape)
    /// Set by the screens that may turn (the roster, videos); otherwise the app keeps portrait.
    INPUT(bool, rotationAllowed, false)
    /// Set by a screen that is shown in landscape whichever way the device is held (the roster).
    INPUT(bool, landscapeLocked, false)
public:
    using QObject::QObject;
    Q_INVOKABLE void allowRotation(bool allow) { rotationAllowed = allow; }
    Q_INVOKABLE void lockLandscape(bool lock) { landscapeLocked = lock; }
    /// A page's video went to full screen (`on`) or left it. A person turns the phone to watch; the desktop form
    /// turns it for them.
    Q_INVOKABLE virtual void videoFullScreen(bool on) { Q_UNUSED(on) }
};

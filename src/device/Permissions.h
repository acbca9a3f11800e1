#pragma once

#include <QObject>
#include <QQmlEngine>

/// What the device answers when the app asks for a runtime permission.
namespace DevicePermission {
Q_NAMESPACE
QML_ELEMENT
enum Kind { Camera, Gallery, Location, Notifications };
Q_ENUM_NS(Kind)
enum Answer { Granted, Denied, ShouldAsk };
Q_ENUM_NS(Answer)
} // namespace DevicePermission

/// Runtime permissions: asking answers later through `answered`.
class Permissions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using QObject::QObject;
    Q_INVOKABLE virtual void request(DevicePermission::Kind kind) = 0;
    Q_SIGNAL void answered(DevicePermission::Kind kind, DevicePermission::Answer answer);
};

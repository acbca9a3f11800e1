#pragma once

#include "engine/State.h"

#include <QObject>
#include <QQmlEngine>

/// A position on the earth in decimal degrees.
struct GeoPosition {
    Q_GADGET
    QML_VALUE_TYPE(geoPosition)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(bool fromSettings MEMBER fromSettings)
public:
    double latitude = 0;
    double longitude = 0;
    /// The system gave none in time: this is the configured position.
    bool fromSettings = false;
    bool operator==(const GeoPosition&) const = default;
};

/// The device's position, asked for once at a time.
class Location : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// The user has location switched on.
    STATE(bool, enabled, true)
    /// A request is under way.
    STATE(bool, locating, false)
public:
    using QObject::QObject;
    /// Asks for one fix: `found` or `failed` follows.
    Q_INVOKABLE virtual void request() = 0;
    Q_SIGNAL void found(const GeoPosition& position);
    Q_SIGNAL void failed();
};

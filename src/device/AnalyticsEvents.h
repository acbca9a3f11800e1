#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

/// The hosted service for usage events with at most one parameter.
class AnalyticsEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    enum class Readiness { Available, Unavailable };
    Q_ENUM(Readiness)

    using QObject::QObject;
    /// Checks whether the service can be used on this device; `readinessChecked` follows, always queued.
    virtual void checkReadiness() = 0;
    Q_INVOKABLE virtual void send(const QString& name) = 0;
    /// One parameter; a number is sent as its decimal text.
    Q_INVOKABLE virtual void send(const QString& name, const QString& parameter, const QVariant& value) = 0;
    Q_SIGNAL void readinessChecked(AnalyticsEvents::Readiness readiness);
};

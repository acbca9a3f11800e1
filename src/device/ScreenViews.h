#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

/// The hosted service that counts screen views by name.
class ScreenViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using QObject::QObject;
    Q_INVOKABLE virtual void send(const QString& screen) = 0;
};

#pragma once

#include "engine/State.h"

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QString>

/// The hosted push service as the app sees it: a subscription id for this device, notifications that arrive
/// while the app is in front (shown as a notice that can be tapped) and notifications that the user opens.
class PushClient : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// This device's push token once the service has given one; empty before. Never logged.
    STATE(QString, subscriptionId)
    STATE(bool, connected, false)
    /// The user has allowed notifications and given privacy consent.
    STATE(bool, consentGiven, false)
    /// The notice of the last notification that arrived in front, until it is tapped or dismissed.
    STATE(bool, noticeShown, false)
    STATE(QString, noticeTitle)
    STATE(QString, noticeMessage)
public:
    using QObject::QObject;

    /// Starts the client with the service's application id (from the settings when empty).
    virtual void start(const QString& appId = {}) = 0;
    /// Asks the user to allow notifications: `permissionAnswered` follows.
    Q_INVOKABLE virtual void requestPermission() = 0;
    Q_INVOKABLE void giveConsent() { consentGiven = true; }

    /// The notice was tapped: the notification counts as opened.
    Q_INVOKABLE void openNotice();
    Q_INVOKABLE void dismissNotice() { noticeShown = false; }

    Q_SIGNAL void permissionAnswered(bool granted);
    /// A notification arrived while the app was in front; its notice is shown.
    Q_SIGNAL void notificationReceived(const QString& title, const QString& message, const QJsonObject& data);
    /// The user opened a notification; `data` is what its sender attached (possibly empty).
    Q_SIGNAL void notificationOpened(const QString& title, const QString& message, const QJsonObject& data);

protected:
    /// A notification arrived: show its notice and tell the app.
    void receive(const QString& title, const QString& message, const QJsonObject& data);

private:
    QJsonObject m_noticeData;
};

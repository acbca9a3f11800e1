#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

/// Connects the app to the hosted push service: it asks to show notifications, uploads this device's push id
/// for each user who signs in, logs what arrives in front and turns an opened notification into a deep link for
/// the home screen. The first one made lives until the app ends; a later copy stays idle.
class PushServiceManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PushServiceManager(QQuickItem* parent = nullptr);
    ~PushServiceManager() override;

    /// The one live copy.
    static QPointer<PushServiceManager> get;
    /// This device's push id as last uploaded; empty until then. Never logged.
    QString userToken;

    /// Uploads this device's push id for the user who has just signed in; the sign-in waits for it. Without a
    /// push id yet, it is uploaded as soon as the service gives one.
    Routine SendUserToken(int userID);
    /// Asks the user to allow notifications; allowing them gives the service the user's privacy consent.
    Q_INVOKABLE void Promp();

    /// A notification arrived while the app is in front: it is logged and its notice shown.
    void onNotificationWillShow(const QString& title, const QString& message, const QJsonObject& data);
    /// The user opened a notification: its data, when it has any, becomes a deep link.
    void onNotificationOpened(const QString& title, const QString& message, const QJsonObject& data);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Upload(int userID, QString token);
    void SubscriptionChanged();
    void DeliverPendingLink();

    bool m_isLive = false;
    int m_waitingUser = -1;
    QString m_pendingLink;
};

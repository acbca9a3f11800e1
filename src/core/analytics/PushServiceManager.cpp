#include "core/analytics/PushServiceManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/MainManager.h"
#include "device/Device.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scenes.h"

#include <QJsonDocument>

VELUNDA_LOG_CATEGORY(lcPushService, "push")

QPointer<PushServiceManager> PushServiceManager::get;

PushServiceManager::PushServiceManager(QQuickItem* parent)
    : Component(parent)
{
}

PushServiceManager::~PushServiceManager() = default;

void PushServiceManager::OnCreated()
{
    if (get && get != this) {
        // Its scene was loaded again: the first copy goes on serving and this one stays idle until its scene goes.
        // It is not deleted here: the scene is still being built, and losing a part of it would fail the whole load.
        return;
    }
    get = this;
    m_isLive = true;
    // Outlive the scene that made it: the layer that shows every scene ends it with the window.
    if (Scenes* scenes = Scenes::Instance(); scenes && scenes->Layer())
        setParent(scenes->Layer());

    PushClient* push = Device::push();
    if (!push) {
        qCWarning(lcPushService) << "No push client";
        return;
    }
    push->start();
    connect(push, &PushClient::notificationReceived, this, &PushServiceManager::onNotificationWillShow);
    connect(push, &PushClient::notificationOpened, this, &PushServiceManager::onNotificationOpened);
    connect(push, &PushClient::subscriptionIdChanged, this, &PushServiceManager::SubscriptionChanged);
    if (Scenes* scenes = Scenes::Instance())
        connect(scenes, &Scenes::sceneActivated, this, &PushServiceManager::DeliverPendingLink);
}

void PushServiceManager::OnStarted()
{
    if (m_isLive)
        Promp();
}

void PushServiceManager::Promp()
{
    PushClient* push = Device::push();
    if (!push)
        return;
    connect(
        push, &PushClient::permissionAnswered, this,
        [push](bool granted) {
            qCDebug(lcPushService) << "Notifications allowed:" << granted;
            if (granted)
                push->giveConsent();
        },
        Qt::SingleShotConnection);
    push->requestPermission();
}

Routine PushServiceManager::SendUserToken(int userID)
{
    m_waitingUser = -1;
    PushClient* push = Device::push();
    const QString token = push ? *push->subscriptionId : QString();
    if (token.isEmpty()) {
        // An empty id would erase the user's push address on the server: send the real one when it comes.
        qCDebug(lcPushService) << "No push id yet for user" << userID << "; it is sent when the service gives one";
        m_waitingUser = userID;
        co_return;
    }
    co_await Upload(userID, token);
}

Routine PushServiceManager::Upload(int userID, QString token)
{
    userToken = token;
    Form form;
    form.add(u"is_test"_qs, PhpManager::TestFlag());
    form.add(u"id_usuario"_qs, userID);
    form.add(u"token"_qs, userToken);
    qCDebug(lcPushService) << "Sending the push id of user" << userID;
    const Reply reply = co_await Http::Post(PhpManager::PutTokenWebService(), form.encoded());
    if (reply.ok())
        Log::Reply(lcPushService, u"Push id stored: ", reply.body);
}

void PushServiceManager::SubscriptionChanged()
{
    PushClient* push = Device::push();
    if (m_waitingUser < 0 || !push || push->subscriptionId->isEmpty())
        return;
    const int userID = std::exchange(m_waitingUser, -1);
    Upload(userID, *push->subscriptionId);
}

void PushServiceManager::onNotificationWillShow(const QString& title, const QString& message, const QJsonObject& data)
{
    Q_UNUSED(title)
    qCDebug(lcPushService).noquote() << u"Notification received: "_qs + message;
    Log::Reply(lcPushService, u"Additional data: ", QJsonDocument(data).toJson(QJsonDocument::Compact));
}

void PushServiceManager::onNotificationOpened(const QString& title, const QString& message, const QJsonObject& data)
{
    if (data.isEmpty()) {
        qCDebug(lcPushService) << "[HandleNotificationOpened] Additional Data == null";
        return;
    }
    const QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    qCDebug(lcPushService).noquote() << u"Notification opened: "_qs + title + u" / "_qs + message;
    Log::Reply(lcPushService, u"Additional data: ", json);
    if (!MainManager::instance) {
        // No home screen is up (signed out, or still signing in): the next one takes it.
        m_pendingLink = json;
        return;
    }
    m_pendingLink.clear();
    MainManager::SetSectionShortcut(json, true);
}

void PushServiceManager::DeliverPendingLink()
{
    if (m_pendingLink.isEmpty() || !MainManager::instance)
        return;
    MainManager::SetSectionShortcut(std::exchange(m_pendingLink, {}), true);
}

/*
 * Sends usage events to the device's analytics client and logs each one. On start it asks the
 * client whether it can be used, and a good answer fills app and sends the first event. The static
 * Send overloads go through instance, which is set on creation, to the SendEvent overload with the
 * same parameters.
 */
#include "core/analytics/AnalyticsSettings.h"

#include "device/Device.h"
#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcAnalytics, "analytics")

QPointer<AnalyticsSettings> AnalyticsSettings::instance;

AnalyticsSettings::AnalyticsSettings(QQuickItem* parent)
    : Component(parent)
{
}

AnalyticsSettings::~AnalyticsSettings() = default;

// The newest copy takes over instance. As a QPointer it turns null when that copy is destroyed,
// which the static Send overloads test for.
void AnalyticsSettings::OnCreated()
{
    instance = this;
}

void AnalyticsSettings::OnStarted()
{
    // The connection below is made before checkReadiness is called, so even an answer given during
    // that call is caught. It is single-shot: a later answer does not send the event again.
    AnalyticsEvents* client = Device::analytics();
    if (!client) {
        qCWarning(lcAnalytics) << "No analytics client";
        return;
    }
    // The answer comes later and from elsewhere: take it on this object's own turn.
    connect(
        client, &AnalyticsEvents::readinessChecked, this,
        [this, client](AnalyticsEvents::Readiness readiness) {
            if (readiness != AnalyticsEvents::Readiness::Available) {
                qCWarning(lcAnalytics) << "Could not resolve all analytics dependencies:" << readiness;
                return;
            }
            // Set only after a good answer, so a null app means that none has come or that the
            // client is gone.
            app = client;
            SendEvent(QStringLiteral("menu"), QStringLiteral("login"), 0);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    client->checkReadiness();
}

// The client is fetched anew for each event and app is not consulted; without a client the event
// is only logged.
void AnalyticsSettings::SendEvent(const QString& name)
{
    qCDebug(lcAnalytics).noquote() << u"event "_qs + name;
    if (AnalyticsEvents* client = Device::analytics())
        client->send(name);
}

void AnalyticsSettings::SendEvent(const QString& name, const QString& paramName, int value)
{
    qCDebug(lcAnalytics).noquote() << u"event "_qs + name;
    if (AnalyticsEvents* client = Device::analytics())
        client->send(name, paramName, value);
}

void AnalyticsSettings::SendEvent(const QString& name, const QString& paramName, const QString& value)
{
    qCDebug(lcAnalytics).noquote() << u"event "_qs + name;
    if (AnalyticsEvents* client = Device::analytics())
        client->send(name, paramName, value);
}

void AnalyticsSettings::Send(const QString& name)
{
    if (instance)
        instance->SendEvent(name);
    else
        qCDebug(lcAnalytics).noquote() << u"event "_qs + name << "not sent: analytics is not up";
}

void AnalyticsSettings::Send(const QString& name, const QString& paramName, int value)
{
    if (instance)
        instance->SendEvent(name, paramName, value);
    else
        qCDebug(lcAnalytics).noquote() << u"event "_qs + name << "not sent: analytics is not up";
}

void AnalyticsSettings::Send(const QString& name, const QString& paramName, const QString& value)
{
    if (instance)
        instance->SendEvent(name, paramName, value);
    else
        qCDebug(lcAnalytics).noquote() << u"event "_qs + name << "not sent: analytics is not up";
}

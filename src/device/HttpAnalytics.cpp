/*
 * Turns usage events and screen views into small JSON posts. Each `send` builds an object and
 * passes it, with the sender's own network manager, to the static Post, which joins the path to
 * the configured address. A failed post only leaves a debug line.
 */
#include "device/HttpAnalytics.h"

#include "device/DeviceLog.h"
#include "engine/Settings.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const Setting<QString> analyticsAddress{"analytics.address", "http://127.0.0.1:8080",
                                        "Where usage events and screen views are sent"};

} // namespace

void HttpAnalytics::checkReadiness()
{
    // Nothing to set up on a desktop; the answer still comes later, as the hosted client's does.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT readinessChecked(Readiness::Available); }, Qt::QueuedConnection);
}

void HttpAnalytics::send(const QString& name)
{
    Post(m_network, QStringLiteral("/analytics/events"), QJsonObject{{"name", name}});
}

void HttpAnalytics::send(const QString& name, const QString& parameter, const QVariant& value)
{
    // The value travels as text: the number 3 is sent as "3", and a map as an empty string.
    const QJsonObject param{{"name", parameter}, {"value", value.toString()}};
    Post(m_network, QStringLiteral("/analytics/events"), QJsonObject{{"name", name}, {"parameter", param}});
}

void HttpAnalytics::Post(QNetworkAccessManager& network, const QString& path, const QJsonObject& body)
{
    QString base = *analyticsAddress;
    while (base.endsWith(u'/'))
        base.chop(1);
    QNetworkRequest request(QUrl(base + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        if (reply->error() != QNetworkReply::NoError)
            qCDebug(lcDevice) << "Analytics:" << reply->errorString();
        // The manager would otherwise keep finished replies until it is destroyed; deletion waits
        // because the reply's own signal is still running.
        reply->deleteLater();
    });
}

void HttpScreenViews::send(const QString& screen)
{
    HttpAnalytics::Post(m_network, QStringLiteral("/analytics/screens"), QJsonObject{{"name", screen}});
}

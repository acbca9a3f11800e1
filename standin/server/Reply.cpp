#include "server/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace StandIn {

namespace {
constexpr auto JsonType = "application/json; charset=utf-8";
}

Reply Reply::Json(const QJsonValue& value)
{
    QByteArray body;
    if (value.isObject())
        body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A document holds only an object or an array: wrap the value and take it out again.
        body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        body = body.mid(1, body.size() - 2);
    }
    return {200, body, JsonType};
}

Reply Reply::JsonText(const QByteArray& json)
{
    return {200, json, JsonType};
}

Reply Reply::Text(const QString& text)
{
    return {200, text.toUtf8(), "text/plain; charset=utf-8"};
}

Reply Reply::Html(const QString& html, int status)
{
    return {status, html.toUtf8(), "text/html; charset=utf-8"};
}

Reply Reply::Bytes(const QByteArray& body, const QByteArray& contentType)
{
    return {200, body, contentType};
}

Reply Reply::Status(int status)
{
    return {status, {}, "text/plain; charset=utf-8"};
}

} // namespace StandIn

#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace StandIn {

/// What a route answers: an HTTP status, a body and its content type.
struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";

    /// Compact JSON of an object, an array or a single value.
    static Reply Json(const QJsonValue& value);
    /// JSON text that was already built, for instance by SQLite.
    static Reply JsonText(const QByteArray& json);
    static Reply Text(const QString& text);
    static Reply Html(const QString& html, int status = 200);
    static Reply Bytes(const QByteArray& body, const QByteArray& contentType);
    /// A status with an empty body.
    static Reply Status(int status);
};

} // namespace StandIn

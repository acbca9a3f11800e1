#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace StandIn {

/// Names and values in the order in which they arrived.
using Fields = QList<QPair<QString, QString>>;

/// One request as a route sees it: the path below the base of the services, the decoded query and form.
struct Request {
    QString method; ///< "GET", "POST", ...
    QString path;   ///< "noticia/get_lista_noticias_v2.php", or "/..." for a path outside the services
    Fields query;
    Fields form;     ///< only for an application/x-www-form-urlencoded body
    QByteArray body; ///< exactly as received
    QUrl mediaBase;  ///< what mediaUrl() builds on
    /// Sends a notification to the devices of one push subscription; answers how many got it.
    std::function<int(const QString& subscription, const QString& title, const QString& message,
                      const QJsonObject& data)>
        push;

    /// The form field `name`, else the query item `name`; a null text when neither is there.
    QString value(const QString& name) const;
    bool has(const QString& name) const;
    /// value(name) as a whole number, when it is one.
    std::optional<qint64> number(const QString& name) const;

    /// The address at which the stand-in serves the media file `path` ("personas/7.png").
    QString mediaUrl(const QString& path) const;

    /// Decodes "a=1&b=x+y%C3%B1": "+" is a blank, %XX a byte of UTF-8, a name without "=" has an empty value.
    static Fields DecodeForm(const QByteArray& encoded);
};

} // namespace StandIn

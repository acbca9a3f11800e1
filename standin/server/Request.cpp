#include "server/Request.h"

namespace StandIn {

namespace {

std::optional<QString> find(const Fields& fields, const QString& name)
{
    for (const auto& [key, value] : fields) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QString decodeComponent(QByteArray text)
{
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace

QString Request::value(const QString& name) const
{
    if (auto found = find(form, name))
        return *found;
    return find(query, name).value_or(QString());
}

bool Request::has(const QString& name) const
{
    return find(form, name) || find(query, name);
}

std::optional<qint64> Request::number(const QString& name) const
{
    bool ok = false;
    const qint64 result = value(name).trimmed().toLongLong(&ok);
    return ok ? std::optional(result) : std::nullopt;
}

QString Request::mediaUrl(const QString& path) const
{
    return mediaBase.toString() + path;
}

Fields Request::DecodeForm(const QByteArray& encoded)
{
    Fields fields;
    for (const QByteArray& pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            fields.append({decodeComponent(pair), QString("")});
        else
            fields.append({decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1))});
    }
    return fields;
}

} // namespace StandIn

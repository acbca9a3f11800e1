#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringView>

/// Declares a logging category of the app, "velunda." followed by `name`, whose debug lines are silent unless
/// turned on (QT_LOGGING_RULES="velunda.news.debug=true"): `VELUNDA_LOG_CATEGORY(lcNews, "news")` in one .cpp,
/// `Q_DECLARE_LOGGING_CATEGORY(lcNews)` in a header where other files need it.
#define VELUNDA_LOG_CATEGORY(variable, name) Q_LOGGING_CATEGORY(variable, "velunda." name, QtInfoMsg)

/// Writing what the services send to the debug log without the secrets in it.
namespace Log {

/// `text` with the value of every key named "token" (in any letter case, at any depth, in arrays too) replaced
/// by "***". The text need not be valid JSON: a reply cut short or with junk around it is masked as well.
QString MaskTokens(QStringView text);

/// Writes `prefix` and the masked `text` as one debug line of `category`; does nothing when those are off.
void Reply(const QLoggingCategory& category, QStringView prefix, QStringView text);
void Reply(const QLoggingCategory& category, QStringView prefix, const QByteArray& utf8);

/// The same with the category as Q_LOGGING_CATEGORY declares it: `Log::Reply(lcNews, u"JSON: ", reply.body)`.
template <class Text>
void Reply(const QLoggingCategory& (*category)(), QStringView prefix, const Text& text)
{
    Reply(category(), prefix, text);
}

} // namespace Log

/*
 * Turns the texts the service sends into values that the wall's rows can show or open. The
 * functions keep no state between calls and don't call on the feed or the rows, so they can be
 * used in any order. Text that can't be read ends as an empty string, an invalid date or colour,
 * or a zero, and callers test for that instead of handling an error.
 */
#include "social/wall/MuroMarkup.h"

#include "core/data/DateValues.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

namespace MuroMarkup {

QString MarkLinks(const QString& text)
{
    // A link to the end of its line: two links on one line are one match, from the first tag to the last.
    static const QRegularExpression link(QStringLiteral(R"(<link="[^"]+">(.?)+</link>|<link="[^"]+"\s+>(.?)+</link>)"));
    QString marked = text;
    // The matches run over the untouched input while the look is added to a copy, so the added
    // text is never itself matched.
    QRegularExpressionMatchIterator matches = link.globalMatch(text);
    while (matches.hasNext()) {
        const QString found = matches.next().captured(0);
        marked.replace(found, u"<color=#4A9FDC><i><b>"_qs + found + u"</b></i></color>"_qs);
    }
    return marked;
}

QString LinkToOpen(const QString& link)
{
    static const QString https = QStringLiteral("https://");
    QString u = link;
    // The tests look anywhere in the text, not just at its start, and the first that fits decides.
    if (u.contains(https))
        return u;
    if (u.contains(u"http://"))
        return u.replace(u"http://"_qs, https);
    const QUrl url(u, QUrl::StrictMode);
    if (url.isValid() && !url.isRelative() && url.scheme() == u"http")
        return {};
    if (u.contains(u"http//"))
        return u.replace(u"http//"_qs, https);
    if (u.contains(u"https//"))
        return u.replace(u"https//"_qs, https);
    return https + u;
}

QDate ParseFecha(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // The standard forms go first. The date is taken as written in the text, with no conversion to
    // local time.
    for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::ISODate, Qt::RFC2822Date}) {
        const QDateTime at = QDateTime::fromString(t, format);
        if (at.isValid())
            return at.date();
    }
    static const char* const shapes[] = {"yyyy-MM-dd HH:mm:ss.zzz",
                                         "yyyy-MM-dd HH:mm:ss",
                                         "yyyy-MM-dd HH:mm",
                                         "yyyy-MM-dd",
                                         "dd-MM-yyyy HH:mm:ss",
                                         "dd-MM-yyyy",
                                         "dd/MM/yyyy HH:mm:ss",
                                         "dd/MM/yyyy HH:mm",
                                         "dd/MM/yyyy",
                                         "yyyy/MM/dd HH:mm:ss",
                                         "yyyy/MM/dd"};
    // The whole text must fit a shape. "05/03/2021" passes over the year-first shapes and is read
    // by "dd/MM/yyyy" as 5 March, never as 3 May.
    for (const char* shape : shapes) {
        const QDateTime at = QDateTime::fromString(t, QString::fromLatin1(shape));
        if (at.isValid())
            return at.date();
        const QDate day = QDate::fromString(t, QString::fromLatin1(shape));
        if (day.isValid())
            return day;
    }
    return {};
}

QString FechaTexto(const QString& text)
{
    const QDate day = ParseFecha(text);
    return day.isValid() ? DateValues::GetFechaComplete(day.day(), day.month(), day.year()) : QString();
}

// " 12 " gives 12. "1,200" gives 0, because toInt takes no group separators, and so does a number
// too large for an int.
int Count(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QColor BandColor(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    return QColor::fromString(text.trimmed());
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Empty parts are skipped, so double spaces don't use up one of the two words: "carla  ruiz soto"
// gives "CR". A single word gives one letter and an empty name gives none.
QString Initials(const QString& name)
{
    QString initials;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts).mid(0, 2))
        initials += word.left(1).toUpper();
    return initials;
}

} // namespace MuroMarkup

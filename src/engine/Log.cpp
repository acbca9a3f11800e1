#include "engine/Log.h"

namespace {

/// The end of the string literal that opens at `start`, just past its closing quote (or the end of the text),
/// and its content with the escapes that a key may use undone.
qsizetype EndOfString(QStringView text, qsizetype start, QString* content = nullptr)
{
    qsizetype i = start + 1;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'"')
            return i + 1;
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar escaped = text[i + 1];
            if (escaped == u'u' && i + 5 < text.size()) {
                bool ok = false;
                const ushort unit = text.mid(i + 2, 4).toUShort(&ok, 16);
                if (content && ok)
                    content->append(QChar(unit));
                i += ok ? 6 : 2;
                continue;
            }
            if (content)
                content->append(escaped);
            i += 2;
            continue;
        }
        if (content)
            content->append(c);
        ++i;
    }
    return text.size();
}

qsizetype SkipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

/// The end of the JSON value that starts at `start`: a string, an object or array with all that it nests, or a
/// bare word or number.
qsizetype EndOfValue(QStringView text, qsizetype start)
{
    if (start >= text.size())
        return start;
    const QChar first = text[start];
    if (first == u'"')
        return EndOfString(text, start);
    if (first == u'{' || first == u'[') {
        int depth = 0;
        qsizetype i = start;
        while (i < text.size()) {
            const QChar c = text[i];
            if (c == u'"') {
                i = EndOfString(text, i);
                continue;
            }
            if (c == u'{' || c == u'[')
                ++depth;
            else if ((c == u'}' || c == u']') && --depth == 0)
                return i + 1;
            ++i;
        }
        return text.size();
    }
    qsizetype i = start;
    while (i < text.size() && text[i] != u',' && text[i] != u'}' && text[i] != u']' && !text[i].isSpace())
        ++i;
    return i;
}

} // namespace

namespace Log {

QString MaskTokens(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'"') {
            ++i;
            continue;
        }
        QString key;
        const qsizetype afterKey = EndOfString(text, i, &key);
        const qsizetype colon = SkipBlanks(text, afterKey);
        if (colon < text.size() && text[colon] == u':' && key.compare(u"token", Qt::CaseInsensitive) == 0) {
            const qsizetype valueStart = SkipBlanks(text, colon + 1);
            const qsizetype valueEnd = EndOfValue(text, valueStart);
            out += text.mid(copied, valueStart - copied);
            out += u"\"***\"";
            copied = valueEnd;
            i = valueEnd;
        } else {
            i = afterKey;
        }
    }
    out += text.mid(copied);
    return out;
}

void Reply(const QLoggingCategory& category, QStringView prefix, QStringView text)
{
    if (category.isDebugEnabled())
        qCDebug(category).noquote().nospace() << prefix << MaskTokens(text);
}

void Reply(const QLoggingCategory& category, QStringView prefix, const QByteArray& utf8)
{
    if (category.isDebugEnabled())
        Reply(category, prefix, QString::fromUtf8(utf8));
}

} // namespace Log

/*
 * Recases a copy of the text in one pass; the ASCII range tests decide which letters may change.
 */
#include "core/data/TextConverters.h"

namespace {

bool isLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

TextConverters::TextConverters(QObject* parent)
    : QObject(parent)
{
}

QString TextConverters::ToUpperCaseFirstChar(const QString& text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        if (c == u' ')
            continue;
        // Only a blank starts a new word, so "ana-MARIA" becomes "Ana-maria".
        const bool startsWord = i == 0 || result[i - 1] == u' ';
        if (startsWord && isLower(c))
            result[i] = c.toUpper();
        else if (!startsWord && isUpper(c))
            result[i] = c.toLower();
    }
    return result;
}

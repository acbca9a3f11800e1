/*
 * Converts text and bytes without keeping state between calls, except for the texture format,
 * which the first request fixes. Base64 and hashing work on the UTF-8 of the text, while the
 * escape decoder and the two title splitters copy their input piece by piece into a new string.
 */
#include "core/data/DataConverters.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

DataConverters::DataConverters(QObject* parent)
    : QObject(parent)
{
}

QString DataConverters::EncodeBase64(const QString& text, int loop)
{
    QString result = text;
    // Two passes turn "a" into "YQ==" and then into "WVE9PQ=="; a loop of 0 or less returns the
    // text unchanged.
    for (int pass = 0; pass < loop; ++pass)
        result = EncodeBytesBase64(result.toUtf8());
    return result;
}

QString DataConverters::DecodeBase64(const QString& text, int loop)
{
    QString result = text;
    for (int pass = 0; pass < loop; ++pass) {
        const QByteArray input = result.toUtf8();
        // Qt also takes unpadded input; standard Base64 comes in whole groups of four.
        if (input.size() % 4 != 0)
            break;
        const auto decoded =
            QByteArray::fromBase64Encoding(input, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            break;
        result = QString::fromUtf8(decoded.decoded);
    }
    return result;
}

QString DataConverters::EncodeBytesBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QString DataConverters::EncodeSHA256(const QString& text, const QString& salt)
{
    const QByteArray hash = QCryptographicHash::hash((text + salt).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex()).toUpper();
}

QString DataConverters::DecodeUTF16(const QString& text)
{
    static const QRegularExpression escape(QStringLiteral(R"(\\U(?<Value>[a-zA-Z0-9]{8}))"));
    QString result;
    // End of the last escape replaced. A refused escape leaves it where it is, so its text is
    // copied with the next piece or with the tail.
    qsizetype written = 0;
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        bool isHex = false;
        const uint codePoint = match.capturedView(u"Value").toUInt(&isHex, 16);
        // A value that is no character (not hexadecimal, a surrogate, above the last plane) stays as written.
        if (!isHex || codePoint > 0x10FFFF || QChar::isSurrogate(codePoint))
            continue;
        result += QStringView(text).sliced(written, match.capturedStart() - written);
        const char32_t character = codePoint;
        result += QString::fromUcs4(&character, 1);
        written = match.capturedEnd();
    }
    result += QStringView(text).sliced(written);
    return result;
}

int DataConverters::GetTextureFormat(bool alpha)
{
    // The argument counts only here: once a first call with true has chosen 46, a later call with
    // false gets 46 too.
    if (!isFormatSet) {
        generalFormat = alpha ? Etc2RgbA1 : EtcRgb;
        isFormatSet = true;
    }
    return generalFormat;
}

QString DataConverters::GenerateNoticiaTitleSplitFinal(const QString& title)
{
    const qsizetype half = title.size() / 2;
    QString first;
    QString second;
    qsizetype used = 0;
    // While words join the first line, used + room stays equal to half. A word refused for lack of
    // room is longer than that room, so it lifts used past half and no later word can go back up.
    // "uno dos tres" has 12 characters, half 6: "uno" leaves room 3, "dos" fits and makes used 7,
    // and "tres" goes below.
    qsizetype room = half;
    const QStringList words = title.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // The first word always opens the bold line, however short the title.
        if (i == 0 || (used < half && room >= word.size() / 2)) {
            if (i > 0) {
                first += u' ';
                ++used;
                --room;
            }
            first += word;
            used += word.size();
            room -= word.size();
        } else {
            second += word + u' ';
            used += word.size() + 1;
        }
    }
    return QStringLiteral("<b>%1</b><br>%2").arg(first, second);
}

QString DataConverters::GenerateNoticiaTitle(const QString& title)
{
    const QStringList words = title.split(u' ');
    // Five words give 1, so the break and the end of the bold come after the second word; one word
    // gives -1, which no index matches.
    const qsizetype breakAfter = words.size() / 2 - 1;
    QString result = QStringLiteral("<b>");
    for (qsizetype i = 0; i < words.size(); ++i)
        result += words[i] + (i == breakAfter ? QStringLiteral("<br></b>") : QStringLiteral(" "));
    // A one-word title has no word to break after; its bold still has to end.
    if (breakAfter < 0)
        result += QStringLiteral("</b>");
    return result;
}

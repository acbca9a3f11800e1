/*
 * Builds URL-encoded form bodies and single query values. Both go through Encode, which works on
 * UTF-8 bytes and takes the text for a blank as its argument.
 */
#include "engine/Form.h"

#include <QLocale>

namespace {

QByteArray Encode(QStringView text, const char* blank)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        // Unsigned, since a byte such as 0xC3 would be negative as a signed char and index hex out
        // of range. Here it gives 12 and 3, so "ñ" (C3 B1) becomes %C3%B1.
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += blank;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

} // namespace

Form::Field::Field(QString k, double v)
    : Field(std::move(k), QString::number(v, 'g', QLocale::FloatingPointShortest))
{
}

QByteArray Form::encoded() const
{
    QByteArray out;
    for (const Field& field : m_fields) {
        if (!out.isEmpty())
            out += '&';
        out += Escape(field.key);
        out += '=';
        out += Escape(field.value);
    }
    return out;
}

QByteArray Form::Escape(QStringView text)
{
    return Encode(text, "+");
}

QString Form::QueryValue(QStringView text)
{
    return QString::fromLatin1(Encode(text, "%20"));
}

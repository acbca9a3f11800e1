/*
 * Converts between JSON and C++ fields in both directions, beneath the record templates. Parse
 * turns reply text into a QJsonValue, and a ReadValue overload chosen by the field's type then
 * converts one value, accepting numbers and flags that arrive as texts. The WriteValue overloads
 * append compact JSON to the caller's buffer and call each other for nested arrays and objects. A
 * failed read returns false and leaves its target as it was, which is how a field's default
 * survives a bad value. No state is kept between calls.
 */
#include "engine/Record.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <cmath>
#include <limits>

namespace Json::Detail {

namespace {

/// A JSON number or a text holding one, as a double; empty for anything else.
std::optional<double> NumberOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

// The limits are widened to qint64 for the comparison, so nothing wraps before the check:
// 3000000000 is empty for int and passes for qint64.
template <class Integer>
std::optional<Integer> InRange(qint64 number)
{
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return Integer(number);
}

/// A whole number that fits in `Integer`, from a JSON number or a text; empty otherwise.
template <class Integer>
std::optional<Integer> WholeNumberOf(const QJsonValue& value)
{
    if (value.isDouble()) {
        // toInteger gives its default for a fraction or a number beyond qint64: two defaults tell that apart.
        const qint64 number = value.toInteger(0);
        // 1.5 gives 0 and then 1, so it is refused; 7 gives 7 both times, and a real 0 gives 0
        // both times.
        if (number != value.toInteger(1))
            return std::nullopt;
        return InRange<Integer>(number);
    }
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    // The text is tried as an integer first because a double holds whole numbers exactly only up
    // to 2^53: "9007199254740993" would lose its last digit.
    const qint64 number = text.toLongLong(&ok);
    if (ok)
        return InRange<Integer>(number);
    // "12.0" or "1e3" are whole numbers too; the bounds below are powers of two, so they compare exactly.
    const std::optional<double> real = NumberOf(value);
    // -2^63 is itself a qint64 while 2^63 is one too many, hence "<" on one side and ">=" on the
    // other. Casting a double outside that range would be undefined behaviour.
    if (!real || std::trunc(*real) != *real || *real < -0x1p63 || *real >= 0x1p63)
        return std::nullopt;
    return InRange<Integer>(qint64(*real));
}

QByteArray NumberText(double value)
{
    // JSON has no form for an infinity or NaN.
    if (!std::isfinite(value))
        return "null";
    // Whole values below 1e15 are exact in a double and in qint64, so they are printed as plain
    // digits without an exponent: 1500000.0 gives "1500000".
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QByteArray::number(qint64(value));
    // The fewest digits that read back as the same double: 0.1 gives "0.1".
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QJsonValue Parse(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Undefined is neither an object nor an array, so Read and ReadList fail on it without needing
    // a separate error flag.
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Undefined);
}

// The field is assigned only after the whole conversion succeeded: 2.5, "12a" or a number beyond
// int leaves it alone.
bool ReadValue(const QJsonValue& value, int& out)
{
    const auto number = WholeNumberOf<int>(value);
    if (number)
        out = *number;
    return number.has_value();
}

bool ReadValue(const QJsonValue& value, qint64& out)
{
    const auto number = WholeNumberOf<qint64>(value);
    if (number)
        out = *number;
    return number.has_value();
}

bool ReadValue(const QJsonValue& value, double& out)
{
    const auto number = NumberOf(value);
    if (number)
        out = *number;
    return number.has_value();
}

bool ReadValue(const QJsonValue& value, bool& out)
{
    if (value.isBool()) {
        out = value.toBool();
        return true;
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Only 0 and 1 count as flags; a 2 is refused instead of being taken for true.
        if (number != 0 && number != 1)
            return false;
        out = number == 1;
        return true;
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1")
            out = true;
        else if (text.compare(u"false", Qt::CaseInsensitive) == 0 || text == u"0")
            out = false;
        else
            return false;
        return true;
    }
    return false;
}

bool ReadValue(const QJsonValue& value, QString& out)
{
    if (value.isString()) {
        out = value.toString();
        if (out.isNull())
            out = QStringView(u"").toString(); // present but empty: not the null of a missing text
        return true;
    }
    if (value.isDouble()) {
        const qint64 whole = value.toInteger(0);
        // Whole numbers go through qint64 so that long ids keep every digit; the two defaults
        // differ for a fraction, and 12.5 then becomes "12.5".
        out = whole == value.toInteger(1) ? QString::number(whole) : QString::fromLatin1(NumberText(value.toDouble()));
        return true;
    }
    if (value.isBool()) {
        out = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    }
    return false;
}

// Takes any kind of value. ReadObject skips null members before it calls this, but a null element
// of a QList of raw values does arrive here and stays null.
bool ReadValue(const QJsonValue& value, QJsonValue& out)
{
    out = value;
    return true;
}

bool ReadValue(const QJsonValue& value, QJsonObject& out)
{
    if (!value.isObject())
        return false;
    out = value.toObject();
    return true;
}

bool ReadValue(const QJsonValue& value, QJsonArray& out)
{
    if (!value.isArray())
        return false;
    out = value.toArray();
    return true;
}

void WriteValue(QByteArray& out, int value)
{
    out += QByteArray::number(value);
}

void WriteValue(QByteArray& out, qint64 value)
{
    out += QByteArray::number(value);
}

// An infinity or NaN is written as null, which ReadObject skips, so the field reads back as its
// default.
void WriteValue(QByteArray& out, double value)
{
    out += NumberText(value);
}

void WriteValue(QByteArray& out, bool value)
{
    out += value ? "true" : "false";
}

// A null text and an empty one both give a pair of quotes, so the difference between them is lost
// once written.
void WriteValue(QByteArray& out, const QString& value)
{
    static constexpr char hex[] = "0123456789abcdef";
    const auto escape = [&](char16_t unit) {
        out += "\\u";
        // Four hex digits, highest first: for 0x1F the shifts 12, 8, 4 and 0 give 0, 0, 1 and f.
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(unit >> shift) & 0xF];
    };
    out += '"';
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = value.at(i).unicode();
        // Each escaped case ends in continue, which advances the for loop, so only units without a
        // short escape reach the code below the switch.
        switch (unit) {
        case u'"':
            out += "\\\"";
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        case u'\b':
            out += "\\b";
            continue;
        case u'\f':
            out += "\\f";
            continue;
        default:
            break;
        }
        // Both halves of a pair must be converted together, as UTF-8 encodes the character and not
        // its halves. The extra step then keeps the low half from being handled again as a lone
        // one.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(value.at(i + 1).unicode())) {
            out += QStringView(value).mid(i, 2).toUtf8();
            ++i;
        } else if (unit < 0x20 || unit == 0x7F || unit == 0x2028 || unit == 0x2029 || QChar::isSurrogate(unit)) {
            escape(unit); // a lone half of a pair among them: it has no UTF-8 form
        } else if (unit < 0x80) {
            out += char(unit);
        } else {
            out += QStringView(&value.constData()[i], 1).toUtf8();
        }
    }
    out += '"';
}

void WriteValue(QByteArray& out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        WriteValue(out, value.toBool());
        break;
    case QJsonValue::Double:
        WriteValue(out, value.toDouble());
        break;
    case QJsonValue::String:
        WriteValue(out, value.toString());
        break;
    case QJsonValue::Array:
        WriteValue(out, value.toArray());
        break;
    case QJsonValue::Object:
        WriteValue(out, value.toObject());
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    }
}

// QJsonObject iterates its keys in sorted order, so that is the order written, unlike a record,
// whose fields keep their declaration order.
void WriteValue(QByteArray& out, const QJsonObject& value)
{
    out += '{';
    bool first = true;
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        if (!first)
            out += ',';
        first = false;
        // Keys go through the text overload as well, so that quotes and control characters in them
        // are escaped.
        WriteValue(out, it.key());
        out += ':';
        WriteValue(out, it.value());
    }
    out += '}';
}

void WriteValue(QByteArray& out, const QJsonArray& value)
{
    out += '[';
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (i > 0)
            out += ',';
        WriteValue(out, value.at(i));
    }
    out += ']';
}

} // namespace Json::Detail

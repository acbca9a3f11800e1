/*
 * Looks up Spanish names and builds or reads date texts. The name look-ups go through one
 * bounds-checked helper that answers InvalidId, while the two parsers first match the exact shape
 * of the text and then let QDate and QTime reject impossible values, returning nothing on failure.
 */
#include "core/data/DateValues.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <array>

namespace {

// Sunday is 0 here, whereas QDate::dayOfWeek gives 7 for it; such a number has to be taken modulo
// 7 first.
const std::array<QString, 7> days{
    QStringLiteral("Domingo"), QStringLiteral("Lunes"),   QStringLiteral("Martes"), QStringLiteral("Miércoles"),
    QStringLiteral("Jueves"),  QStringLiteral("Viernes"), QStringLiteral("Sábado"),
};

const std::array<QString, 12> months{
    QStringLiteral("Enero"),      QStringLiteral("Febrero"), QStringLiteral("Marzo"),     QStringLiteral("Abril"),
    QStringLiteral("Mayo"),       QStringLiteral("Junio"),   QStringLiteral("Julio"),     QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre"),
};

const std::array<QString, 12> shortMonths{
    QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Abr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dic"),
};

template <std::size_t N>
QString lookUp(const std::array<QString, N>& names, qint64 index)
{
    return index >= 0 && index < qint64(N) ? names[std::size_t(index)] : DateValues::InvalidId;
}

/// At least two digits, a leading zero below 10.
QString twoDigits(int value)
{
    // Widened before qAbs because the lowest int has no positive counterpart in int; -5 gives
    // "-05".
    const QString digits = QString::number(qAbs(qint64(value))).rightJustified(2, u'0');
    return value < 0 ? u'-' + digits : digits;
}

// Called with groups that match two or four ASCII digits, so the conversion cannot fail.
int number(const QRegularExpressionMatch& match, int group)
{
    return match.capturedView(group).toInt();
}

} // namespace

DateValues::DateValues(QObject* parent)
    : QObject(parent)
{
}

QString DateValues::GetDay(int id)
{
    return lookUp(days, id);
}

QString DateValues::GetMonth(int id)
{
    // Months count from 1: 12 reads entry 11, and 0 becomes -1, which the look-up refuses. The
    // subtraction is done in 64 bits so that the lowest int cannot overflow.
    return lookUp(months, qint64(id) - 1);
}

QString DateValues::GetMonthShort(int id)
{
    return lookUp(shortMonths, qint64(id) - 1);
}

QString DateValues::GetFechaComplete(int day, int month, int year)
{
    return GetFechaComplete(day, month) + QStringLiteral(" del ") + QString::number(year);
}

QString DateValues::GetFechaComplete(int day, int month)
{
    return twoDigits(day) + QStringLiteral(" de ") + GetMonth(month);
}

QString DateValues::GetFechaCompleteLine(int day, int month, int year)
{
    return twoDigits(day) + QStringLiteral(" - ") + twoDigits(month) + QStringLiteral(" - ") + QString::number(year);
}

std::optional<QDateTime> DateValues::ConvertFechaJSON(QStringView stamp)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})\.([0-9]{4})$)"));
    QString text = stamp.toString();
    // The Z becomes the fourth fraction digit: "00.123Z" turns into "00.1230", and 1230 / 10 below
    // gives 123 milliseconds.
    text.replace(u'T', u' ').replace(u'Z', u'0');
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(number(match, 1), number(match, 2), number(match, 3));
    // Four digits of fraction are tenths of a millisecond; the clock keeps whole milliseconds.
    const QTime time(number(match, 4), number(match, 5), number(match, 6), number(match, 7) / 10);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local(date, time);
    if (local.isValid())
        return local;
    // The clock skipped this time when summer time began: it is the moment that far past the jump.
    const QDateTime written(date, time, Qt::UTC);
    // With a standard offset of one hour and a jump from 02:00 to 03:00, 02:30 is first read as
    // UTC; less one hour it is 01:30 UTC, which is 03:30 in local summer time.
    return written.addSecs(-QTimeZone::systemTimeZone().standardTimeOffset(written)).toLocalTime();
}

std::optional<QString> DateValues::GetHourShort(QStringView hour)
{
    static const QRegularExpression shape(QStringLiteral(R"(^([0-9]{2}):([0-9]{2}):([0-9]{2})$)"));
    const QRegularExpressionMatch match = shape.match(hour);
    // The pattern alone would let "25:61:00" through; QTime refuses it. The seconds must be valid
    // too, although the result drops them.
    if (!match.hasMatch() || !QTime(number(match, 1), number(match, 2), number(match, 3)).isValid())
        return std::nullopt;
    return QStringLiteral("%1:%2 hrs").arg(match.captured(1), match.captured(2));
}

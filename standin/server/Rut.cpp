#include "server/Rut.h"

#include <QRegularExpression>

namespace StandIn {

QString Rut::CheckDigit(qint64 number)
{
    int sum = 0;
    int weight = 2;
    for (; number > 0; number /= 10) {
        sum += int(number % 10) * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int digit = 11 - sum % 11;
    return digit == 11 ? QString("0") : digit == 10 ? QString("K") : QString::number(digit);
}

std::optional<Rut> Rut::Parse(const QString& text)
{
    static const QRegularExpression shape("^([0-9]{1,9})-?([0-9K])$");
    QString compact = text.trimmed().toUpper();
    compact.remove('.');
    const QRegularExpressionMatch match = shape.match(compact);
    if (!match.hasMatch())
        return std::nullopt;
    QString number = match.captured(1);
    while (number.size() > 1 && number.startsWith('0'))
        number.remove(0, 1);
    return Rut{number, match.captured(2)};
}

bool Rut::isValid() const
{
    return CheckDigit(number.toLongLong()) == checkDigit;
}

QString Rut::formatted() const
{
    QString grouped = number;
    for (qsizetype at = grouped.size() - 3; at > 0; at -= 3)
        grouped.insert(at, '.');
    return grouped + '-' + checkDigit;
}

} // namespace StandIn

/*
 * Works out the check digit of a RUT, compares it with the one typed and lays out a typed RUT with
 * dots and dash. The functions keep no state between calls.
 */
#include "shell/login/Rut.h"

#include <QRegularExpression>

#include <limits>

QString Rut::Digito(int n)
{
    if (n == 0)
        return u"0"_qs;
    int sum = 0;
    int weight = 2;
    for (int rest = n; rest > 0; rest /= 10) {
        sum += (rest % 10) * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    // For 12345678 the digits from the right, weighted 2 to 7 and then 2 and 3, add up to 138; 138
    // % 11 is 6, so the digit is 5.
    const int r = 11 - sum % 11;
    if (r == 11)
        return u"0"_qs;
    if (r == 10)
        return u"K"_qs;
    return QString::number(r);
}

QString Rut::ValidaRut(const QString& text)
{
    QString s = text;
    s.remove(u'.');
    s = s.toUpper();
    static const QRegularExpression form(u"^([0-9]+-[0-9K])$"_qs);
    if (!form.match(s).hasMatch())
        return u"false"_qs;
    bool fits = false;
    const qlonglong number = s.left(s.indexOf(u'-')).toLongLong(&fits);
    if (!fits || number > std::numeric_limits<int>::max())
        return u"false"_qs;
    const QString d = Digito(int(number));
    if (s.right(1) == d)
        return u"true"_qs;
    return d == u"K" ? u"k"_qs : u"false"_qs;
}

QString Rut::Dotted(const QString& typed)
{
    QString f = typed;
    f.remove(u'.');
    f.remove(u'-');
    f.remove(u',');
    f = f.toUpper();
    if (f.size() < 8)
        return {};
    // Each insertion lengthens the text, so the later offsets count the marks already placed:
    // "123456789" becomes "12.3456789", "12.345.6789", then "12.345.678-9".
    f.insert(f.size() - 7, u'.');
    f.insert(f.size() - 4, u'.');
    f.insert(f.size() - 1, u'-');
    return f;
}

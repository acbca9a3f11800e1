#include "engine/Color.h"

#include <array>
#include <utility>

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

std::optional<QColor> Color::Parse(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'#')) {
        const QStringView digits = text.mid(1);
        const qsizetype size = digits.size();
        if (size != 3 && size != 4 && size != 6 && size != 8)
            return std::nullopt;
        std::array<int, 4> channels{0, 0, 0, 255};
        const bool shortForm = size <= 4;
        const qsizetype count = shortForm ? size : size / 2;
        for (qsizetype i = 0; i < count; ++i) {
            const int high = HexDigit(digits[shortForm ? i : 2 * i]);
            const int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            channels[i] = high * 16 + low;
        }
        return QColor(channels[0], channels[1], channels[2], channels[3]);
    }
    static const std::pair<QStringView, QRgb> names[] = {
        {u"black", 0x000000},  {u"blue", 0x0000FF}, {u"green", 0x00FF00}, {u"orange", 0xFF8000},
        {u"purple", 0xA020F0}, {u"red", 0xFF0000},  {u"white", 0xFFFFFF}, {u"yellow", 0xFFFF00},
    };
    for (const auto& [name, rgb] : names) {
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return QColor(rgb);
    }
    return std::nullopt;
}

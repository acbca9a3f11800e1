/*
 * Keeps each month button's state and hands it to the month grid through model roles. SetColors
 * derives an enabled and a disabled colour pair from one colour, and data() serves whichever pair
 * hasGallery selects. The setters change only the record, so a button already in the model has to
 * be changed through Edit, which also signals the row.
 */
#include "social/gallery/GaleriaMeses.h"

#include "core/data/DateValues.h"

#include <QRegularExpression>

namespace {
QColor WithAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}
} // namespace

void GaleriaMesButton::SetColors(const QColor& color, double aN, const QList<double>& aD)
{
    // value() yields 0 for a missing entry, so a short aD makes that disabled colour fully
    // transparent rather than reading out of range.
    normalColor = {color, WithAlpha(color, aN)};
    disabledColor = {WithAlpha(color, aD.value(0)), WithAlpha(color, aD.value(1))};
}

void GaleriaMesButton::SetMonth(int m)
{
    month = m;
    monthText = DateValues::GetMonth(m + 1);
}

void GaleriaMesButton::SetVisto(bool seen)
{
    if (!firstTimeVisto && hasVisto == seen)
        return;
    hasVisto = seen;
    firstTimeVisto = false;
}

void GaleriaMesButton::SetData(bool has)
{
    hasGallery = has;
}

QColor GaleriaMeses::ParseHtmlColor(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    const QString value = text.trimmed();
    QColor color;
    if (const QRegularExpressionMatch match = hex.match(value); match.hasMatch()) {
        QString digits = match.captured(1);
        // Each short digit is doubled: "#1af" becomes "11aaff".
        if (digits.size() == 3)
            digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
        const uint rgb = digits.left(6).toUInt(nullptr, 16);
        // The last pair is opacity: "11aaff80" gives 0x80 = 128; without it the colour is opaque.
        const int alpha = digits.size() == 8 ? digits.mid(6).toInt(nullptr, 16) : 255;
        color = QColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF, alpha);
    } else if (!value.startsWith(u'#')) {
        // Only names get here, because QColor would read eight hex digits with opacity first.
        color = QColor::fromString(value);
    }
    // The name "transparent" also ends here, as does "#00000000".
    if (!color.isValid() || color == QColor(0, 0, 0, 0))
        return {};
    return color;
}

QVariant GaleriaMeses::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= Count())
        return {};
    const GaleriaMesButton& button = m_rows.at(index.row());
    switch (role) {
    case Month:
        return button.month;
    case Name:
        return button.monthText;
    case HasGallery:
        return button.hasGallery;
    case IsNew:
        return button.ShowsNew();
    case Front:
        return button.Colors().frontColor;
    case Back:
        return button.Colors().backColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> GaleriaMeses::roleNames() const
{
    return {{Month, "month"}, {Name, "name"},   {HasGallery, "hasGallery"},
            {IsNew, "isNew"}, {Front, "front"}, {Back, "back"}};
}

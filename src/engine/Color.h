#pragma once

#include <QColor>
#include <QStringView>

#include <optional>

/// The app's one reading of colour texts, as the markup and the services write them.
class Color {
public:
    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the alpha comes last, unlike QColor's "#AARRGGBB"), or one
    /// of the names black, blue, green, orange, purple, red, white and yellow. Empty for anything else.
    static std::optional<QColor> Parse(QStringView text);
};

#pragma once

#include <QByteArray>
#include <QString>

namespace StandIn {

/// Flat portraits of the colleagues in the app's palette, drawn from a few traits that the id picks.
class Portrait {
public:
    /// A square SVG that reads well when cut to a circle. `genero` is "M" or "F".
    static QString Svg(int id, const QString& genero);
    /// `svg` rendered as PNG (or "jpg") with its longer side `size` pixels, or at its own size for 0.
    static QByteArray Render(const QByteArray& svg, int size, const char* format = "png");
};

} // namespace StandIn

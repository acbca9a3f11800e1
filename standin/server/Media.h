#pragma once

#include "server/Reply.h"

#include <QHash>
#include <QString>

#include <optional>

namespace StandIn {

class Db;

/// The pictures, pages and documents under /media/: the colleagues' portraits at "personas/<id>.png", and the
/// files that each area keeps in its media/ folder at "<area>/<file>". An SVG is also served as PNG or JPEG.
class Media {
public:
    static constexpr int PortraitSize = 256;

    /// The file at `path` (below /media/), or nothing.
    std::optional<Reply> serve(const QString& path, Db& db);

    static QByteArray ContentType(const QString& path);

private:
    std::optional<Reply> portrait(const QString& path, Db& db);
    std::optional<Reply> file(const QString& path);

    QHash<QString, QByteArray> m_rendered;
};

} // namespace StandIn

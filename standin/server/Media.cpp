/*
 * Finds the content for a media path, or gives nothing when there is none. serve() sends
 * "personas/" paths to a portrait drawn from a database row, and other paths to files in the
 * program's Qt resources. Both share m_rendered, which keeps pictures converted from SVG for the
 * life of the object, so each is rendered once per key.
 */
#include "server/Media.h"

#include "server/Db.h"
#include "server/Portrait.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace StandIn {

namespace {
// Where the build puts the files of standin/<area>/media/.
QString resourcePath(const QString& area, const QString& file)
{
    return QString(":/standin/%1/media/%2").arg(area, file);
}
} // namespace

std::optional<Reply> Media::serve(const QString& path, Db& db)
{
    // Refuses ".." only as a whole segment, so "a..b.png" still passes; a backslash is refused
    // anywhere.
    if (path.split('/').contains("..") || path.contains('\\'))
        return std::nullopt;
    // A portrait that is not found does not fall through to the resource files.
    if (path.startsWith("personas/"))
        return portrait(path, db);
    return file(path);
}

QByteArray Media::ContentType(const QString& path)
{
    // Only the last suffix counts, in any case: "plan.v2.PDF" is a pdf.
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QHash<QString, QByteArray> types{
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"svg", "image/svg+xml"},
        {"webp", "image/webp"},
        {"gif", "image/gif"},
        {"html", "text/html; charset=utf-8"},
        {"htm", "text/html; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"pdf", "application/pdf"},
        {"json", "application/json; charset=utf-8"},
        {"txt", "text/plain; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"mp4", "video/mp4"},
        {"webm", "video/webm"},
    };
    return types.value(suffix, "application/octet-stream");
}

std::optional<Reply> Media::portrait(const QString& path, Db& db)
{
    // Stricter than file(): lower-case suffixes only, and no "jpeg".
    static const QRegularExpression shape("^personas/([0-9]+)\\.(png|jpg|svg)$");
    const QRegularExpressionMatch match = shape.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    // Asked on every request, before the cache, so a person whose foto becomes NULL is no longer
    // served even if the picture was already rendered.
    const QVariantMap person =
        db.row("SELECT id, genero FROM personas WHERE id = ? AND foto IS NOT NULL", {match.captured(1).toLongLong()});
    if (person.isEmpty())
        return std::nullopt;
    const QByteArray svg = Portrait::Svg(person.value("id").toInt(), person.value("genero").toString()).toUtf8();
    const QString format = match.captured(2);
    if (format == "svg")
        return Reply::Bytes(svg, ContentType(path));
    // A changed genero makes a new key and so a new drawing, and the path keeps png and jpg apart.
    // file() uses bare paths as keys, but never sees a "personas/" path.
    const QString key = path + '\n' + person.value("genero").toString();
    if (!m_rendered.contains(key))
        m_rendered.insert(key, Portrait::Render(svg, PortraitSize, format.toLatin1().constData()));
    return Reply::Bytes(m_rendered.value(key), ContentType(path));
}

std::optional<Reply> Media::file(const QString& path)
{
    const qsizetype slash = path.indexOf('/');
    // No slash, or one at the start, means that no area is named.
    if (slash <= 0)
        return std::nullopt;
    const QString area = path.left(slash);
    const QString name = path.mid(slash + 1);

    // A stored file wins over a drawing of the same name.
    QFile exact(resourcePath(area, name));
    if (exact.open(QIODevice::ReadOnly))
        return Reply::Bytes(exact.readAll(), ContentType(path));

    // A picture that the area drew as SVG.
    const QFileInfo info(name);
    const QString suffix = info.suffix().toLower();
    if (suffix != "png" && suffix != "jpg" && suffix != "jpeg")
        return std::nullopt;
    // Drops only the last suffix and keeps the folder: "icons/sun.big.png" looks for
    // "icons/sun.big.svg". QFileInfo gives "." as the path of a name without a folder.
    const QString base = info.path() == "." ? info.completeBaseName() : info.path() + '/' + info.completeBaseName();
    QFile drawing(resourcePath(area, base + ".svg"));
    if (!drawing.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The drawing is read and rendered on the first request only. The key is the path as asked, so
    // ".jpg" and ".jpeg" are stored separately though both render as jpg.
    if (!m_rendered.contains(path)) {
        const QByteArray format = suffix == "png" ? "png" : "jpg";
        m_rendered.insert(path, Portrait::Render(drawing.readAll(), 0, format.constData()));
    }
    return Reply::Bytes(m_rendered.value(path), ContentType(path));
}

} // namespace StandIn

#include "SlicedPictureNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>

namespace {

/// Whether every pixel in `rect` of a picture with an alpha (not premultiplied) is opaque, as a PNG decodes that
/// has an alpha it does not use.
bool Opaque(const QImage& picture, QRect rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + rect.x();
        if (!std::all_of(line, line + rect.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

QImage SlicedPictureNode::Window(const QImage& picture, QRect rect)
{
    // An opaque picture's pixels hold a full alpha, so they read as premultiplied ones. The texture then has an
    // alpha, as the painted picture had: the software renderer never takes it for opaque and leaves undrawn what
    // lies beneath it, which would show stale pixels where its edges fall between two pixels of the screen.
    if (rect.isEmpty() || !picture.rect().contains(rect))
        return {};
    const QImage::Format format = picture.format();
    const bool premultiplied = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
        || (format == QImage::Format_ARGB32 && Opaque(picture, rect));
    if (!premultiplied)
        return {};
    auto* kept = new QImage(picture);
    const uchar* first = kept->constScanLine(rect.y()) + qsizetype(rect.x()) * 4;
    return QImage(
        first, rect.width(), rect.height(), kept->bytesPerLine(), QImage::Format_ARGB32_Premultiplied,
        [](void* info) { delete static_cast<QImage*>(info); }, kept);
}

SlicedPictureNode::SlicedPictureNode(QQuickWindow* window, const QImage& picture, const QImage& corners, QSize corner,
                                     QSizeF box)
{
    const int w = picture.width();
    const int h = picture.height();
    const int cw = corner.width();
    const int ch = corner.height();
    const bool hasCorners = cw > 0 && ch > 0;
    m_picture = window->createTextureFromImage(picture);
    if (hasCorners)
        m_corners = window->createTextureFromImage(corners);

    // The middle from side to side, the bands between the corners above and below it, then the corners.
    struct Part {
        QRect at;
        QPoint from;
        bool corner;
    };
    const std::array<Part, Count> parts{
        Part{QRect(0, ch, w, h - 2 * ch), QPoint(0, ch), false},
        Part{QRect(cw, 0, w - 2 * cw, ch), QPoint(cw, 0), false},
        Part{QRect(cw, h - ch, w - 2 * cw, ch), QPoint(cw, h - ch), false},
        Part{QRect(0, 0, cw, ch), QPoint(0, 0), true},
        Part{QRect(w - cw, 0, cw, ch), QPoint(cw, 0), true},
        Part{QRect(0, h - ch, cw, ch), QPoint(0, ch), true},
        Part{QRect(w - cw, h - ch, cw, ch), QPoint(cw, ch), true},
    };
    const qreal sx = box.width() / w;
    const qreal sy = box.height() / h;
    for (size_t k = 0; k < Count; ++k) {
        const Part& part = parts[k];
        if (part.at.isEmpty() || (part.corner && !hasCorners))
            continue;
        QSGImageNode* node = window->createImageNode();
        node->setOwnsTexture(false);
        node->setTexture(part.corner ? m_corners : m_picture);
        node->setSourceRect(QRectF(part.from, part.at.size()));
        node->setRect(QRectF(part.at.x() * sx, part.at.y() * sy, part.at.width() * sx, part.at.height() * sy));
        appendChildNode(node);
        m_parts[k] = node;
    }
}

SlicedPictureNode::~SlicedPictureNode()
{
    // The parts draw from the textures: they go first.
    removeAllChildNodes();
    for (QSGImageNode* part : m_parts)
        delete part;
    delete m_picture;
    delete m_corners;
}

void SlicedPictureNode::SetFiltering(QSGTexture::Filtering filtering)
{
    for (QSGImageNode* part : m_parts) {
        if (part)
            part->setFiltering(filtering);
    }
}

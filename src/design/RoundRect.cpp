#include "RoundRect.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <array>
#include <cmath>

namespace {

/// What a corner picture shows: one picture serves every box that draws the same.
struct CornerKey {
    QQuickWindow* window = nullptr;
    int radius = 0; ///< in device pixels
    int border = 0; ///< in device pixels
    QRgb fill = 0;
    QRgb line = 0;

    friend bool operator==(const CornerKey&, const CornerKey&) = default;
    friend size_t qHash(const CornerKey& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.window, k.radius, k.border, k.fill, k.line);
    }
};

/// The corner pictures in use, each with the number of boxes that draw it. Read and written while the scene
/// graph is synchronised, which may be on a render thread of each window.
struct CornerCache {
    struct Entry {
        QSGTexture* texture = nullptr;
        int users = 0;
    };
    QMutex mutex;
    QHash<CornerKey, Entry> entries;

    static CornerCache& Instance()
    {
        static CornerCache cache;
        return cache;
    }

    QSGTexture* Take(const CornerKey& key)
    {
        QMutexLocker lock(&mutex);
        Entry& entry = entries[key];
        if (!entry.texture)
            entry.texture = key.window->createTextureFromImage(Paint(key));
        ++entry.users;
        return entry.texture;
    }

    void Give(const CornerKey& key)
    {
        QMutexLocker lock(&mutex);
        const auto it = entries.find(key);
        if (it == entries.end() || --it->users > 0)
            return;
        delete it->texture;
        entries.erase(it);
    }

    /// A disc of twice the radius across, in the border's colour with the fill inside it; each quarter is a corner.
    static QImage Paint(const CornerKey& key)
    {
        const int side = 2 * key.radius;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF outer(0, 0, side, side);
        if (key.border > 0) {
            painter.setBrush(QColor::fromRgba(key.line));
            painter.drawEllipse(outer);
        }
        if (key.border < key.radius) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setBrush(QColor::fromRgba(key.fill));
            const qreal inset = key.border;
            painter.drawEllipse(outer.adjusted(inset, inset, -inset, -inset));
        }
        return image;
    }
};

/// The box's nodes: the fill's three bands, the border's four sides and, with a radius, the four corners.
class RoundNode : public QSGNode {
public:
    explicit RoundNode(QQuickWindow* w)
        : window(w)
    {
        for (QSGRectangleNode*& node : bands) {
            node = w->createRectangleNode();
            appendChildNode(node);
        }
        for (QSGRectangleNode*& node : sides) {
            node = w->createRectangleNode();
            appendChildNode(node);
        }
    }
    ~RoundNode() override
    {
        if (texture)
            CornerCache::Instance().Give(current);
    }

    /// Draws the corners from the picture for `key`, or drops them for a box without a radius. The picture in use
    /// is let go only once the corners show the next one.
    void Use(const CornerKey& key, const std::array<QRectF, 4>& targets)
    {
        QSGTexture* previous = texture;
        const CornerKey before = current;
        if (!texture || !(key == current)) {
            texture = key.radius > 0 ? CornerCache::Instance().Take(key) : nullptr;
            current = key;
        }
        if (!texture) {
            for (QSGImageNode*& corner : corners) {
                delete corner;
                corner = nullptr;
            }
        } else {
            const qreal c = key.radius;
            const std::array<QRectF, 4> sources{QRectF(0, 0, c, c), QRectF(c, 0, c, c), QRectF(0, c, c, c),
                                                QRectF(c, c, c, c)};
            for (size_t k = 0; k < corners.size(); ++k) {
                if (!corners[k]) {
                    corners[k] = window->createImageNode();
                    corners[k]->setOwnsTexture(false);
                    corners[k]->setFiltering(QSGTexture::Linear);
                    appendChildNode(corners[k]);
                }
                corners[k]->setTexture(texture);
                corners[k]->setSourceRect(sources[k]);
                corners[k]->setRect(targets[k]);
            }
        }
        if (previous && previous != texture)
            CornerCache::Instance().Give(before);
    }

    QQuickWindow* window = nullptr;
    std::array<QSGRectangleNode*, 3> bands{};
    std::array<QSGRectangleNode*, 4> sides{};
    std::array<QSGImageNode*, 4> corners{};
    CornerKey current;
    QSGTexture* texture = nullptr;
};

} // namespace

void RoundBorder::setWidth(qreal width)
{
    if (m_width == width)
        return;
    m_width = width;
    emit changed();
}

void RoundBorder::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit changed();
}

RoundRect::RoundRect(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_border, &RoundBorder::changed, this, &QQuickItem::update);
}

void RoundRect::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void RoundRect::setRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void RoundRect::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* RoundRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const qreal w = width();
    const qreal h = height();
    const bool hasBorder = m_border.width() > 0 && m_border.color().alpha() > 0;
    if (w <= 0 || h <= 0 || (m_color.alpha() == 0 && !hasBorder)) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<RoundNode*>(old);
    if (!node)
        node = new RoundNode(window());

    // As a Rectangle does: the radius is at most half the shorter side, the border at most half of either.
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const int radiusPx = int(std::floor(std::min({m_radius, w / 2, h / 2}) * dpr));
    const qreal r = radiusPx / dpr;
    const qreal b = hasBorder ? std::min({m_border.width(), w / 2, h / 2}) : 0;
    const int borderPx = std::min(int(std::lround(b * dpr)), radiusPx);
    const QColor line = hasBorder ? m_border.color() : QColor(Qt::transparent);

    // The fill, inside the border and clear of the corners: a band between the top corners, the middle from side
    // to side, a band between the bottom corners. None overlaps another, so a see-through fill stays even.
    const qreal top = std::max(r, b);
    const std::array<QRectF, 3> bands{QRectF(r, b, w - 2 * r, top - b), QRectF(b, top, w - 2 * b, h - 2 * top),
                                      QRectF(r, h - top, w - 2 * r, top - b)};
    for (size_t k = 0; k < bands.size(); ++k) {
        node->bands[k]->setRect(bands[k].isValid() ? bands[k] : QRectF());
        node->bands[k]->setColor(m_color);
    }
    const std::array<QRectF, 4> sides{QRectF(r, 0, w - 2 * r, b), QRectF(r, h - b, w - 2 * r, b),
                                      QRectF(0, r, b, h - 2 * r), QRectF(w - b, r, b, h - 2 * r)};
    for (size_t k = 0; k < sides.size(); ++k) {
        node->sides[k]->setRect(sides[k].isValid() ? sides[k] : QRectF());
        node->sides[k]->setColor(line);
    }
    const std::array<QRectF, 4> corners{QRectF(0, 0, r, r), QRectF(w - r, 0, r, r), QRectF(0, h - r, r, r),
                                        QRectF(w - r, h - r, r, r)};
    node->Use(CornerKey{window(), radiusPx, borderPx, m_color.rgba(), line.rgba()}, corners);
    return node;
}

#include "RoundRect.h"

#include "PixelBox.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

#include <array>
#include <cmath>

namespace {

/// What a corner picture shows: one picture serves every box that draws the same.
struct CornerKey {
    QQuickWindow* window = nullptr;
    int radius = 0;   ///< in device pixels
    qreal border = 0; ///< in device pixels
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

    /// Paints the picture that `RoundCornersPicture` describes.
    static QImage Paint(const CornerKey& key)
    {
        const int side = 2 * key.radius;
        QImage image(side + 3, std::max(side, 1), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(side + 1, 0, 1, image.height()), QColor::fromRgba(key.line));
        painter.fillRect(QRect(side + 2, 0, 1, image.height()), QColor::fromRgba(key.fill));
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF outer(0, 0, side, side);
        if (key.border > 0) {
            painter.setBrush(QColor::fromRgba(key.line));
            painter.drawEllipse(outer);
        }
        if (key.border < key.radius) {
            painter.setBrush(QColor::fromRgba(key.fill));
            const qreal inset = key.border;
            painter.drawEllipse(outer.adjusted(inset, inset, -inset, -inset));
        }
        painter.end();
        for (int y = 0; side > 0 && y < image.height(); ++y)
            image.setPixel(side, y, image.pixel(side - 1, y));
        // An image that has been painted on keeps its paint engine and the engine's buffers for as long as its pixels
        // live, and the texture shares them: it takes a copy that was never painted on.
        return image.copy();
    }
};

/// The box's nodes, all drawn from its picture: of the fill's three bands, the border's four sides and the four
/// corners, those that the box shows (a disc has only corners, a box with no border no sides). The straight parts
/// stretch one pixel of the picture: being see-through pictures rather than opaque fills, they never hide what lies
/// beneath from the software renderer, which would leave stale pixels there when their edges fall between two pixels
/// of the screen.
///
/// The parts go in with the node, before it is in the scene graph; a box that comes to show another set of parts gets
/// a new node. The software renderer places a node that comes later under a plain node such as this one by the
/// window's own axes, not by the item's: the home's highlight band, grown past its two ends, drew its middle across
/// the header, at its canvas units taken as pixels.
class RoundNode : public QSGNode {
public:
    static constexpr size_t Straight = 7;
    static constexpr size_t Count = 11;
    using Targets = std::array<QRectF, Count>;

    /// The parts that the box shows, one bit each.
    static unsigned Shown(const Targets& targets)
    {
        unsigned shown = 0;
        for (size_t k = 0; k < Count; ++k) {
            if (targets[k].isValid())
                shown |= 1U << k;
        }
        return shown;
    }

    RoundNode(QQuickWindow* window, unsigned which)
        : shown(which)
    {
        for (size_t k = 0; k < Count; ++k) {
            if (!(which & (1U << k)))
                continue;
            parts[k] = window->createImageNode();
            parts[k]->setOwnsTexture(false);
            parts[k]->setFiltering(k < Straight ? QSGTexture::Nearest : QSGTexture::Linear);
        }
    }
    ~RoundNode() override
    {
        // The parts hold the picture: they go before it is let go.
        removeAllChildNodes();
        for (QSGImageNode* part : parts)
            delete part;
        if (texture)
            CornerCache::Instance().Give(current);
    }

    /// Draws the box from the picture for `key`; the picture in use is let go once the parts show the next one.
    void Use(const CornerKey& key, const Targets& targets)
    {
        QSGTexture* previous = texture;
        const CornerKey before = current;
        if (!texture || !(key == current)) {
            texture = CornerCache::Instance().Take(key);
            current = key;
        }
        const qreal c = key.radius;
        // The middle of a column's first pixel: a screen pixel whose centre falls on a straight part's edge still
        // reads that column, not the one beside it.
        const QRectF line(2 * c + 1.25, 0.25, 0.5, 0.5);
        const QRectF fill(2 * c + 2.25, 0.25, 0.5, 0.5);
        const Targets sources{fill,
                              fill,
                              fill,
                              line,
                              line,
                              line,
                              line,
                              QRectF(0, 0, c, c),
                              QRectF(c, 0, c, c),
                              QRectF(0, c, c, c),
                              QRectF(c, c, c, c)};
        for (size_t k = 0; k < Count; ++k) {
            QSGImageNode* part = parts[k];
            if (!part)
                continue;
            if (part->texture() != texture)
                part->setTexture(texture);
            part->setSourceRect(sources[k]);
            part->setRect(targets[k]);
            if (!part->parent())
                appendChildNode(part);
        }
        if (previous && previous != texture)
            CornerCache::Instance().Give(before);
    }

    const unsigned shown;
    std::array<QSGImageNode*, Count> parts{};
    CornerKey current;
    QSGTexture* texture = nullptr;
};

} // namespace

QImage RoundCornersPicture(int radius, qreal border, QRgb fill, QRgb line)
{
    return CornerCache::Paint(CornerKey{nullptr, radius, border, fill, line});
}

void RoundBorder::setWidth(qreal width)
{
    if (m_set && m_width == width)
        return;
    m_width = width;
    m_set = true;
    emit changed();
}

void RoundBorder::setColor(const QColor& color)
{
    if (m_set && m_color == color)
        return;
    m_color = color;
    m_set = true;
    emit changed();
}

RoundRect::RoundRect(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_border, &RoundBorder::changed, this, &QQuickItem::update);
}

void RoundRect::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The corners are drawn at the window's pixels, which follow the window's size through the canvas's scale.
    if (change == ItemSceneChange && value.window) {
        connect(value.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    }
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
    const bool hasBorder = m_border.shown();
    // The corners are drawn at the pixels they cover on the screen, as the box stands now, but never coarser than
    // the canvas's own scale: a box first drawn while a pop-up grows in is not left blurred once it stands.
    const qreal pixels = std::max(PixelsPerUnit(this), CanvasScale(this)) * window()->effectiveDevicePixelRatio();
    if (w <= 0 || h <= 0 || pixels <= 0 || (m_color.alpha() == 0 && !hasBorder)) {
        delete old;
        return nullptr;
    }

    // As a Rectangle does: the radius is at most half the shorter side, the border at most half of either.
    const int radiusPx = int(std::floor(std::min({m_radius, w / 2, h / 2}) * pixels));
    const qreal r = radiusPx / pixels;
    const qreal b = hasBorder ? std::min({m_border.width(), w / 2, h / 2}) : 0;
    const qreal borderPx = std::min(b * pixels, qreal(radiusPx));
    const QColor line = hasBorder ? m_border.color() : QColor(Qt::transparent);

    // The fill, inside the border and clear of the corners: a band between the top corners, the middle from side
    // to side, a band between the bottom corners; then the border's sides and the corners. None overlaps another,
    // so a see-through fill stays even.
    const qreal top = std::max(r, b);
    const RoundNode::Targets parts{QRectF(r, b, w - 2 * r, top - b),
                                   QRectF(b, top, w - 2 * b, h - 2 * top),
                                   QRectF(r, h - top, w - 2 * r, top - b),
                                   QRectF(r, 0, w - 2 * r, b),
                                   QRectF(r, h - b, w - 2 * r, b),
                                   QRectF(0, r, b, h - 2 * r),
                                   QRectF(w - b, r, b, h - 2 * r),
                                   QRectF(0, 0, r, r),
                                   QRectF(w - r, 0, r, r),
                                   QRectF(0, h - r, r, r),
                                   QRectF(w - r, h - r, r, r)};
    const unsigned shown = RoundNode::Shown(parts);
    auto* node = static_cast<RoundNode*>(old);
    auto* drawn = node && node->shown == shown ? node : new RoundNode(window(), shown);
    drawn->Use(CornerKey{window(), radiusPx, borderPx, m_color.rgba(), line.rgba()}, parts);
    if (drawn != node)
        delete node;
    return drawn;
}

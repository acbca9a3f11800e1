#include "RoundImage.h"

#include "PixelBox.h"
#include "SlicedPictureNode.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>

Q_LOGGING_CATEGORY(lcRoundImage, "velunda.design.roundimage", QtInfoMsg)

namespace {

/// How long a scale stands still before the picture is painted at its new size.
constexpr Seconds SettleTime = 0.2s;

/// The file behind a packaged or local picture; downloads go through the app's picture loader instead.
QString LocalPath(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

} // namespace

RoundImage::RoundImage(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RoundImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone changes nothing that is painted.
    if (newGeometry.size() == oldGeometry.size())
        return;
    followScale();
    repaint();
}

void RoundImage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged) {
        followAncestors();
        return;
    }
    if (change == ItemVisibleHasChanged) {
        if (value.boolValue) {
            setFlag(ItemHasContents, true);
            if (m_repaintWhenShown)
                repaint();
        } else {
            // A hidden item keeps its node, and the node its texture (a pop-up put away, a menu closed): the
            // drawing goes with the next frame and is painted again when it shows.
            update();
            setFlag(ItemHasContents, false);
            m_repaintWhenShown = true;
        }
    }
    if (change != ItemSceneChange || !value.window)
        return;
    // The canvas is scaled to the window: paint at the size on the screen, not at the size in canvas units.
    connect(value.window, &QWindow::widthChanged, this, &RoundImage::followScale, Qt::UniqueConnection);
    connect(value.window, &QWindow::heightChanged, this, &RoundImage::followScale, Qt::UniqueConnection);
    followAncestors();
    followScale();
    repaint();
}

void RoundImage::repaint()
{
    // A hidden picture waits until it shows.
    m_dirty = true;
    m_repaintWhenShown = !isVisible();
    if (!m_repaintWhenShown)
        update();
}

void RoundImage::followAncestors()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_ancestors))
        disconnect(connection);
    m_ancestors.clear();
    for (QQuickItem* item = this; item; item = item->parentItem())
        m_ancestors << connect(item, &QQuickItem::scaleChanged, this, &RoundImage::scaleMoved);
}

QSize RoundImage::sizeOnScreen() const
{
    return SizeOnScreen(this).toSize();
}

void RoundImage::followScale()
{
    // A window that only turns keeps the canvas's scale: the picture is painted again only when its size on the
    // screen changes.
    const QSize onScreen = sizeOnScreen();
    if (!onScreen.isEmpty() && onScreen != m_pixels) {
        m_pixels = onScreen;
        repaint();
    }
}

void RoundImage::scaleMoved()
{
    // A scale that animates moves on every frame; painting a drawing again each time would cost a decode a
    // frame. A grow by a quarter or more is painted at once, a shrink keeps the larger picture for the while, and
    // the exact size waits until the scale has stood still.
    m_lastScaleChange = Clock::Elapsed();
    update();
    const QSize onScreen = sizeOnScreen();
    const QSize now = m_pixels;
    if (!onScreen.isEmpty()
        && (now.isEmpty() || onScreen.width() > now.width() * 1.25 || onScreen.height() > now.height() * 1.25)) {
        m_pixels = onScreen;
        repaint();
    }
    if (!m_settling) {
        m_settling = true;
        Clock::After(SettleTime, this, [this] { settleScale(); });
    }
}

void RoundImage::settleScale()
{
    const Seconds still = Clock::Elapsed() - m_lastScaleChange;
    if (still < SettleTime) {
        // Checked again no sooner than a frame on: a wait that rounds to nothing would come due at once, for ever.
        const Seconds rest = std::max<Seconds>(SettleTime - still, Clock::FrameTime);
        Clock::After(rest, this, [this] { settleScale(); });
        return;
    }
    m_settling = false;
    // Standing still, the picture is painted at its size on the screen: pixel for pixel, neither soft nor wasted.
    followScale();
    update();
}

void RoundImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    load();
    emit sourceChanged();
}

void RoundImage::setImage(const QImage& image)
{
    const bool wasReady = isReady();
    m_image = image;
    emit imageChanged();
    if (wasReady != isReady())
        emit readyChanged();
    repaint();
}

void RoundImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    repaint();
}

void RoundImage::setCropX(qreal crop)
{
    setCrop(m_cropX, crop);
}

void RoundImage::setCropY(qreal crop)
{
    setCrop(m_cropY, crop);
}

void RoundImage::setCrop(qreal& field, qreal crop)
{
    crop = std::clamp(crop, 0.0, 1.0);
    if (qFuzzyCompare(field, crop))
        return;
    field = crop;
    emit cropChanged();
    repaint();
}

void RoundImage::load()
{
    const bool wasReady = isReady();
    // Only the file's header is read here: the pixels are decoded when the picture is painted.
    m_readable = false;
    if (!m_source.isEmpty() && LocalPath(m_source).isEmpty()) {
        qCWarning(lcRoundImage) << "not a local picture:" << m_source;
    } else if (!m_source.isEmpty()) {
        QImageReader reader(LocalPath(m_source));
        m_readable = reader.canRead();
        if (!m_readable)
            qCWarning(lcRoundImage) << "cannot read" << m_source << reader.errorString();
    }
    if (wasReady != isReady())
        emit readyChanged();
    repaint();
}

QImage RoundImage::decode(QSize box) const
{
    // Decode at the size shown: a drawing is rendered sharp, a large photo is not kept at full size.
    QImageReader reader(LocalPath(m_source));
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty())
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatioByExpanding));
    QImage picture;
    if (!reader.read(&picture))
        qCWarning(lcRoundImage) << "cannot read" << m_source << reader.errorString();
    return picture;
}

QImage RoundImage::compose(const QImage& picture) const
{
    const QRectF box = boundingRect();
    // Crop the picture to the box's aspect, at the chosen place.
    const QSizeF cut = QSizeF(box.size()).scaled(picture.size(), Qt::KeepAspectRatio);
    const QRectF from(QPointF((picture.width() - cut.width()) * m_cropX, (picture.height() - cut.height()) * m_cropY),
                      cut);
    const QImage fitted =
        picture.copy(from.toAlignedRect()).scaled(m_pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return paint(fitted, QRect(QPoint(), m_pixels));
}

QRect RoundImage::shownPixels(QSize picture) const
{
    // A picture decoded to fill the box at its pixels is cut to the box's aspect within a pixel of them: shown pixel
    // for pixel, it needs no scaling, only the crop.
    const QSizeF cut = boundingRect().size().scaled(picture, Qt::KeepAspectRatio);
    const QSize spare = picture - m_pixels;
    if (std::abs(cut.width() - m_pixels.width()) >= 1 || std::abs(cut.height() - m_pixels.height()) >= 1
        || spare.width() < 0 || spare.height() < 0)
        return {};
    return {QPoint(qRound(spare.width() * m_cropX), qRound(spare.height() * m_cropY)), m_pixels};
}

QSize RoundImage::cornerPixels() const
{
    // The outline's corners are at most half of each side, as the painter path makes them; a pixel beyond each
    // corner's curve is taken with it.
    const QRectF box = boundingRect();
    const qreal rx = std::min(m_radius, box.width() / 2) * m_pixels.width() / box.width();
    const qreal ry = std::min(m_radius, box.height() / 2) * m_pixels.height() / box.height();
    if (rx <= 0 || ry <= 0)
        return {};
    return {int(std::ceil(rx)) + 1, int(std::ceil(ry)) + 1};
}

QImage RoundImage::paint(const QImage& fitted, QRect region) const
{
    const QRectF box = boundingRect();
    QImage out(region.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);

    QPainterPath outline;
    if (m_radius < 0)
        outline.addEllipse(box);
    else
        outline.addRoundedRect(box, m_radius, m_radius);

    // Filling the outline with the picture gives smooth edges, which a clip path would not.
    // The painter is scaled from the box to the picture's pixels; the brush is drawn at those pixels.
    QBrush brush(fitted);
    brush.setTransform(QTransform::fromScale(box.width() / m_pixels.width(), box.height() / m_pixels.height()));
    QPainter painter(&out);
    if (!region.topLeft().isNull())
        painter.translate(-region.topLeft());
    painter.scale(m_pixels.width() / box.width(), m_pixels.height() / box.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(outline);
    return out;
}

QImage RoundImage::paintCorners(const QImage& fitted, QSize corner) const
{
    // The four corners of the picture painted whole, side by side: the top ones above the bottom ones.
    QImage corners(corner * 2, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&corners);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int right = m_pixels.width() - corner.width();
    const int bottom = m_pixels.height() - corner.height();
    for (const QPoint place : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QPoint at(place.x() * right, place.y() * bottom);
        painter.drawImage(QPoint(place.x() * corner.width(), place.y() * corner.height()),
                          paint(fitted, QRect(at, corner)));
    }
    painter.end();
    // A picture that has been painted on keeps its paint engine while it lives: the texture takes a clean copy.
    return corners.copy();
}

SlicedPictureNode* RoundImage::sliced(const QImage& picture)
{
    // Only a picture that the app hands over lives on beside the drawing: a file is decoded for the painting alone.
    if (m_image.isNull() || m_radius < 0)
        return nullptr;
    const QImage fitted = SlicedPictureNode::Window(picture, shownPixels(picture.size()));
    const QSize corner = cornerPixels();
    if (fitted.isNull() || 2 * corner.width() > m_pixels.width() || 2 * corner.height() > m_pixels.height())
        return nullptr;
    const QImage corners = corner.isEmpty() ? QImage() : paintCorners(fitted, corner);
    return new SlicedPictureNode(window(), fitted, corners, corner, boundingRect().size());
}

QSGNode* RoundImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!m_pixels.isValid() || m_pixels.isEmpty())
        m_pixels = boundingRect().size().toSize();
    if (boundingRect().isEmpty() || m_pixels.isEmpty() || (m_image.isNull() && !m_readable)) {
        delete old;
        return nullptr;
    }
    // Drawn pixel for pixel while its size stands still, smoothly while a scale moves it.
    const auto filtering = sizeOnScreen() == m_pixels ? QSGTexture::Nearest : QSGTexture::Linear;
    if (old && !m_dirty) {
        if (auto* parts = dynamic_cast<SlicedPictureNode*>(old)) {
            parts->SetFiltering(filtering);
        } else {
            auto* node = static_cast<QSGImageNode*>(old);
            node->setRect(boundingRect());
            node->setFiltering(filtering);
        }
        return old;
    }
    // The file is decoded for this painting only; the painted picture lives on in the texture alone.
    const QImage picture = m_image.isNull() ? decode(m_pixels) : m_image;
    m_dirty = false;
    if (picture.isNull()) {
        delete old;
        return nullptr;
    }
    // A picture handed over at the size shown is drawn from its own pixels, not from a painted copy.
    if (SlicedPictureNode* parts = sliced(picture)) {
        delete old;
        parts->SetFiltering(filtering);
        return parts;
    }
    auto* node = dynamic_cast<QSGImageNode*>(old);
    if (!node) {
        delete old;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
    }
    node->setFiltering(filtering);
    node->setTexture(window()->createTextureFromImage(compose(picture)));
    node->setRect(boundingRect());
    return node;
}

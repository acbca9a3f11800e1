#pragma once

#include "engine/Clock.h"

#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QUrl>

class SlicedPictureNode;

/// A picture cut to a circle (or to a rounded box), drawn by the software renderer as well as by the GPU.
///
/// It shows `image` when the app hands one over, else the local file or resource at `source`, cropped to fill.
/// It paints at its size on the screen, following the window, its own scale and the scales of the items it sits
/// in; a picture whose scale animates is painted again when the scale stands still (and at once when it has
/// grown by a quarter), not on every frame.
///
/// The file is decoded only while the picture shows, and only for the painting: what is kept is the painted
/// picture, once, in the renderer's texture. A hidden picture keeps neither. A rounded picture handed over at the
/// size it is shown (decoded to fill the box's pixels) is drawn from its own pixels, cropped but not scaled, with
/// only its corners painted: no second picture of its size is kept beside it.
class RoundImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal cropX READ cropX WRITE setCropX NOTIFY cropChanged)
    Q_PROPERTY(qreal cropY READ cropY WRITE setCropY NOTIFY cropChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit RoundImage(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    /// The size of the picture handed over in `image`, empty without one.
    QSize imageSize() const { return m_image.size(); }
    /// The corner radius; below zero (the default) the picture is a circle or an ellipse.
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    /// Where the crop falls when the picture is wider (cropX) or taller (cropY) than the box: 0 start, 1 end.
    qreal cropX() const { return m_cropX; }
    void setCropX(qreal crop);
    qreal cropY() const { return m_cropY; }
    void setCropY(qreal crop);
    bool isReady() const { return !m_image.isNull() || m_readable; }
    /// The size it is painted at, in window pixels.
    QSize pixels() const { return m_pixels; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

signals:
    void sourceChanged();
    void imageChanged();
    void radiusChanged();
    void cropChanged();
    void readyChanged();

private:
    void load();
    QImage decode(QSize box) const;
    QImage compose(const QImage& picture) const;
    QImage paint(const QImage& fitted, QRect region) const;
    QImage paintCorners(const QImage& fitted, QSize corner) const;
    QRect shownPixels(QSize picture) const;
    QSize cornerPixels() const;
    SlicedPictureNode* sliced(const QImage& picture);
    void followScale();
    void followAncestors();
    void scaleMoved();
    void settleScale();
    QSize sizeOnScreen() const;
    void repaint();
    void setCrop(qreal& field, qreal crop);

    QUrl m_source;
    QImage m_image;
    bool m_readable = false; ///< the file at `source` is a picture
    QSize m_pixels;
    bool m_dirty = true; ///< the texture no longer shows what it should
    bool m_repaintWhenShown = false;
    qreal m_radius = -1;
    qreal m_cropX = 0.5;
    qreal m_cropY = 0.5;
    QList<QMetaObject::Connection> m_ancestors;
    Seconds m_lastScaleChange{};
    bool m_settling = false;
};

#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// The picture that the boxes of one look share, at the window's pixels: a disc of twice the radius across, in the
/// border's colour with the fill inside it (each quarter is a corner), a copy of its last column, then a column of
/// the border's colour and one of the fill's, which the straight parts stretch.
///
/// A box that ends between two pixels of the screen has its corners sampled between two pixels of the picture at
/// their edges: the copy makes the right corners' outer edge read as the picture's own edges read (as the graphics
/// chip repeats a picture's edge), where the border's column beside it would show as a faint line.
QImage RoundCornersPicture(int radius, qreal border, QRgb fill, QRgb line);

/// The outline of a `RoundRect`: its width and colour, drawn inside the box as a `Rectangle`'s border is. As there,
/// a box has no outline until its width or its colour is set; the colour alone gives an outline 1 wide.
class RoundBorder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    using QObject::QObject;

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    /// Whether the outline is drawn: it was asked for, and it has a width and a colour that shows.
    bool shown() const { return m_set && m_width > 0 && m_color.alpha() > 0; }

signals:
    void changed();

private:
    qreal m_width = 1;
    QColor m_color = Qt::black;
    bool m_set = false;
};

/// A filled box with rounded corners and an optional border, the same to see as a `Rectangle` with a radius.
///
/// Every box of one radius, fill and border shares a single small picture of its corners in the window, drawn at
/// the window's pixels; the straight parts are plain fills. A `Rectangle` with a radius drawn by the software renderer
/// keeps a picture of its own corners each, at the size in canvas units: hundreds of them on the home screen.
class RoundRect : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(RoundBorder* border READ border CONSTANT)

public:
    explicit RoundRect(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    RoundBorder* border() { return &m_border; }

signals:
    void colorChanged();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QColor m_color = Qt::white;
    qreal m_radius = 0;
    RoundBorder m_border;
};

/*
 * Paints a copy of the picture at most 2048 pixels on a side, while the full-size picture, its
 * position and its zoom stay in the cropper. Input runs in a loop: the handlers call Pan and
 * ZoomAt, the cropper changes its state and signals pictureChanged, and Refresh then renews the
 * copy if needed and asks for a repaint. The view writes its own size into the cropper, which
 * derives from it the frame that paint reads back. Mouse and touch handlers share m_last, the
 * point that the next move is measured from.
 */
#include "core/photo/CropView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kPreviewSide = 2048;
const QColor kDim(0x04, 0x2C, 0x33, 0x99); // the theme's scrim
const QColor kFrame(0xFF, 0xFF, 0xFF);
constexpr double kFrameWidth = 6;

} // namespace

CropView::CropView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFlag(ItemHasContents, false);
}

void CropView::setCropper(CustomCropper* cropper)
{
    if (m_cropper == cropper)
        return;
    if (m_cropper)
        disconnect(m_cropper, nullptr, this, nullptr);
    m_cropper = cropper;
    if (cropper) {
        connect(cropper, &CustomCropper::pictureChanged, this, &CropView::Refresh);
        // Handed over here as well, because geometryChange runs only when the size changes.
        cropper->viewSize = size();
    }
    Refresh();
    Q_EMIT cropperChanged();
}

void CropView::Refresh()
{
    if (!m_cropper || !*m_cropper->isOpen) {
        m_preview = QImage();
        m_previewTurns = -1;
    } else if (m_previewTurns != *m_cropper->turns || m_preview.isNull()) {
        // Smooth scaling is costly, so it happens once per turn, and pans and zooms reuse the
        // copy: 4000 x 3000 pixels become 2048 x 1536.
        const QImage& picture = m_cropper->Picture();
        m_preview = std::max(picture.width(), picture.height()) > kPreviewSide
            ? picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture;
        m_previewTurns = *m_cropper->turns;
    }
    // With no picture there is nothing to draw, and a painted item keeps a backing picture of its whole size (and
    // the renderer a copy of it) even while hidden: the view has contents only while the cropper is open.
    if (!m_preview.isNull()) {
        setFlag(ItemHasContents, true);
        update();
    } else if (flags() & ItemHasContents) {
        update(); // so that the next frame takes the drawing away
        setFlag(ItemHasContents, false);
    }
}

void CropView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A new size makes an open cropper start again from its initial zoom and position.
    if (m_cropper)
        m_cropper->viewSize = newGeometry.size();
}

void CropView::paint(QPainter* painter)
{
    if (!m_cropper || m_preview.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = *m_cropper->selection;
    QPainterPath shape;
    if (*m_cropper->ovalSelection)
        shape.addEllipse(frame);
    else
        shape.addRect(frame);
    painter->fillPath(shape, Qt::white); // behind the picture, where it does not reach
    // PictureRect comes from the full-size picture, so drawing into it stretches the smaller copy
    // to the right place.
    painter->drawImage(m_cropper->PictureRect(), m_preview);

    QPainterPath outside;
    outside.addRect(QRectF(QPointF(0, 0), size()));
    painter->fillPath(outside.subtracted(shape), kDim);
    // Drawn last: half of the 6-unit line lies outside the shape, where the dimming would cover
    // it.
    painter->setPen(QPen(kFrame, kFrameWidth));
    painter->drawPath(shape);
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    m_last = event->position();
    event->accept();
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_cropper)
        m_cropper->Pan(event->position() - m_last);
    m_last = event->position();
    event->accept();
}

void CropView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CropView::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120, a factor of 1.1; two notches back give 1.1 to the power -2, about
    // 0.83, so equal turns in and out cancel.
    if (m_cropper)
        m_cropper->ZoomAt(std::pow(1.1, event->angleDelta().y() / 120.0), event->position());
    event->accept();
}

void CropView::touchEvent(QTouchEvent* event)
{
    event->accept();
    if (!m_cropper)
        return;
    const auto& points = event->points();
    if (points.size() < 2) {
        m_pinch = 0;
        if (points.size() == 1) {
            const QPointF at = points.first().position();
            // A fresh press has no earlier point to measure from and only sets m_last.
            if (points.first().state() != QEventPoint::Pressed)
                m_cropper->Pan(at - m_last);
            m_last = at;
        }
        return;
    }
    const QPointF a = points.at(0).position();
    const QPointF b = points.at(1).position();
    const double distance = std::hypot(a.x() - b.x(), a.y() - b.y());
    const QPointF middle = (a + b) / 2;
    // The first event with two fingers finds m_pinch at 0 and only records the distance. After
    // that, fingers going from 200 to 300 units apart zoom by 1.5.
    if (m_pinch > 0 && distance > 0) {
        m_cropper->ZoomAt(distance / m_pinch, middle);
        m_cropper->Pan(middle - m_last);
    }
    m_pinch = distance;
    m_last = middle;
}

#pragma once

#include "core/photo/CustomCropper.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

/// Draws the cropper's picture under its frame, dims what lies outside the frame, and turns drags, the wheel
/// and two-finger pinches into the cropper's moves and zooms.
class CropView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomCropper* cropper READ cropper WRITE setCropper NOTIFY cropperChanged)

public:
    explicit CropView(QQuickItem* parent = nullptr);

    CustomCropper* cropper() const { return m_cropper; }
    void setCropper(CustomCropper* cropper);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void cropperChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void Refresh();

    QPointer<CustomCropper> m_cropper;
    /// A smaller copy of the picture for drawing.
    QImage m_preview;
    int m_previewTurns = -1;
    QPointF m_last;
    double m_pinch = 0;
};

#pragma once

#include "core/photo/PhotoItem.h"
#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

/// The cropper screen: the picture under a frame of fixed proportions that the user moves, zooms and turns;
/// confirming puts the cropped picture into the photo slot that asked for it.
///
/// The picture is held turned and at full size; `zoom` is canvas units per picture pixel and `center` the
/// picture point under the middle of the frame.
class CustomCropper : public Component {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel)
    /// The frame is an oval, and the cropped picture transparent outside it.
    INPUT(bool, ovalSelection, false)
    /// The picture starts zoomed to fill the frame and cannot be made smaller than it.
    INPUT(bool, autoZoom, true)
    /// Width ÷ height of the crop; 1 when the scene gives 0 or less, kept between 0.1 and 1000.
    INPUT(double, ratio, 1)
    /// The size of the area that shows the picture, in canvas units.
    INPUT(QSizeF, viewSize)
    STATE(bool, isOpen, false)
    /// Quarter turns clockwise applied to the picture since it arrived.
    STATE(int, turns, 0)
    STATE(double, zoom, 1)
    STATE(QPointF, center)
    /// The frame within the view.
    DERIVED(QRectF, selection, SelectionIn(*viewSize, *ratio))

public:
    explicit CustomCropper(QQuickItem* parent = nullptr);
    ~CustomCropper() override;

    static QPointer<CustomCropper> instance;

    /// Opens the cropper for `t`, to deliver a picture `width` pixels wide to `slot`; dropped while it is open.
    Q_INVOKABLE void Crop(const QImage& t, PhotoItem* slot, int width);
    /// Turns the picture 90° clockwise.
    Q_INVOKABLE void Rotate();
    /// Delivers the crop to the slot and closes.
    Q_INVOKABLE void Confirm();
    /// Closes without touching the slot.
    Q_INVOKABLE void Cancel();
    /// Moves the picture under the frame by a distance in canvas units.
    Q_INVOKABLE void Pan(QPointF viewDelta);
    /// Zooms by `factor`, keeping the picture point under `viewPoint` in place.
    Q_INVOKABLE void ZoomAt(double factor, QPointF viewPoint);

    /// The picture as turned, at full size.
    const QImage& Picture() const { return m_picture; }
    /// The size of the picture that `Confirm` delivers.
    QSize ResultSize() const;
    /// What lies in the frame now, at `ResultSize()`: white behind the picture, transparent outside an oval.
    QImage Result() const;
    /// Where the picture lies in the view.
    QRectF PictureRect() const;

    static QRectF SelectionIn(QSizeF view, double ratio);

Q_SIGNALS:
    /// The shown picture or its place changed.
    void pictureChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Open(QImage t, QPointer<PhotoItem> slot, int width);
    void Reset();
    void Clamp();
    double MinZoom() const;
    void Close();

    QImage m_picture;
    QPointer<PhotoItem> m_slot;
    int m_width = 512;
    bool m_opening = false;
    bool m_started = false;
};

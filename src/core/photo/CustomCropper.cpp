/*
 * Keeps a picture, a zoom and a centre point, and from them computes both where the picture is
 * shown and what the crop contains. Crop starts Open, which takes the picture over on the next
 * frame; Pan and ZoomAt then change the state and pass it through Clamp, and Confirm renders the
 * result, closes and delivers it. Rotating or resizing the view goes through Reset instead, which
 * drops the user's zoom and position. The frame is derived from the view size and ratio, so it
 * stays put while the picture moves beneath it.
 */
#include "core/photo/CustomCropper.h"

#include "engine/Log.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

VELUNDA_LOG_CATEGORY(lcCropper, "photo.cropper")

namespace {

constexpr double kMargin = 48;
constexpr double kMaxZoomOverCover = 10;

} // namespace

QPointer<CustomCropper> CustomCropper::instance;

CustomCropper::CustomCropper(QQuickItem* parent)
    : Component(parent)
{
    connect(this, &CustomCropper::ratioChanged, this, [this] {
        // Before the start the value is left alone, since OnStarted must still see 0 or less to
        // turn it into 1 and not 0.1.
        if (m_started)
            ratio = std::clamp(*ratio, 0.1, 1000.0);
    });
    // The frame depends on the view size, so the old zoom and centre no longer fit it.
    connect(this, &CustomCropper::viewSizeChanged, this, [this] {
        if (*isOpen)
            Reset();
    });
    for (auto signal : {&CustomCropper::zoomChanged, &CustomCropper::centerChanged, &CustomCropper::turnsChanged,
                        &CustomCropper::isOpenChanged, &CustomCropper::ovalSelectionChanged})
        connect(this, signal, this, &CustomCropper::pictureChanged);
}

CustomCropper::~CustomCropper() = default;

void CustomCropper::OnCreated()
{
    instance = this;
}

void CustomCropper::OnStarted()
{
    if (*ratio <= 0)
        ratio = 1;
    m_started = true;
    ratio = std::clamp(*ratio, 0.1, 1000.0);
    panel.Init();
    panel.EnableCanvasProperties(false);
}

QRectF CustomCropper::SelectionIn(QSizeF view, double ratio)
{
    if (view.isEmpty() || ratio <= 0)
        return {};
    // The largest frame of this ratio that leaves the margin on both sides. A 1000 x 800 view at
    // ratio 1 gives min(904, 704) = 704, placed at (148, 48). The lower bound of 1 keeps the width
    // positive in a view smaller than its margins.
    const double width = std::max(1.0, std::min(view.width() - 2 * kMargin, (view.height() - 2 * kMargin) * ratio));
    const double height = width / ratio;
    return {(view.width() - width) / 2, (view.height() - height) / 2, width, height};
}

void CustomCropper::Crop(const QImage& t, PhotoItem* slot, int width)
{
    // m_opening covers the wait for the next frame, when isOpen is still false and a second call
    // would start another Open.
    if (*isOpen || m_opening) {
        qCDebug(lcCropper) << "A crop is under way; this one is dropped";
        return;
    }
    if (t.isNull())
        return;
    m_opening = true;
    Open(t, slot, width);
}

// The picture and slot are parameters by value because the routine outlives the call to Crop; the
// slot may be destroyed during the wait, which the QPointer notices.
Routine CustomCropper::Open(QImage t, QPointer<PhotoItem> slot, int width)
{
    co_await NextFrame();
    m_opening = false;
    m_slot = slot;
    m_width = width > 0 ? width : 512;
    m_picture = t.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    turns = 0;
    isOpen = true;
    panel.EnableCanvas(true);
    panel.EnableCanvasProperties(true);
    // The camera of the phones this was first made for delivered its pictures on their side.
    Rotate();
}

void CustomCropper::Rotate()
{
    if (!*isOpen || m_picture.isNull())
        return;
    // The pixels are turned before the turn count changes, because CropView renews its copy when
    // it sees a new count and must find the turned picture by then.
    m_picture = m_picture.transformed(QTransform().rotate(90));
    turns = (*turns + 1) % 4;
    Reset();
}

double CustomCropper::MinZoom() const
{
    const QRectF frame = *selection;
    if (m_picture.isNull() || frame.isEmpty())
        return 1;
    const double wide = frame.width() / m_picture.width();
    const double high = frame.height() / m_picture.height();
    // The larger factor fills the frame, the smaller one fits the whole picture in. For 4000 x
    // 3000 pixels in a 704 x 704 frame these are about 0.235 and 0.176.
    return *autoZoom ? std::max(wide, high) : std::min(wide, high);
}

void CustomCropper::Reset()
{
    zoom = MinZoom();
    center = QPointF(m_picture.width() / 2.0, m_picture.height() / 2.0);
    Q_EMIT pictureChanged();
}

void CustomCropper::Clamp()
{
    const QRectF frame = *selection;
    if (m_picture.isNull() || frame.isEmpty())
        return;
    const double cover = std::max(frame.width() / m_picture.width(), frame.height() / m_picture.height());
    // Zoom comes first, as the limits for the centre depend on it. MinZoom never exceeds the cover
    // factor, so the range is valid.
    zoom = std::clamp(*zoom, MinZoom(), cover * kMaxZoomOverCover);
    const auto keep = [](double c, double half, double length) {
        // Half the frame, in picture pixels, must fit on each side of the centre: 4000 pixels at
        // zoom 0.5 under a 704-unit frame allow 704 to 3296. A picture shorter than the frame is
        // centred.
        return length >= 2 * half ? std::clamp(c, half, length - half) : length / 2;
    };
    center = QPointF(keep(center->x(), frame.width() / 2 / *zoom, m_picture.width()),
                     keep(center->y(), frame.height() / 2 / *zoom, m_picture.height()));
}

void CustomCropper::Pan(QPointF viewDelta)
{
    if (!*isOpen)
        return;
    // Dragging right moves the centre left in the picture; 100 units at zoom 0.5 are 200 pixels.
    center = *center - viewDelta / *zoom;
    Clamp();
}

void CustomCropper::ZoomAt(double factor, QPointF viewPoint)
{
    if (!*isOpen || factor <= 0)
        return;
    const QRectF frame = *selection;
    const QPointF under = *center + (viewPoint - frame.center()) / *zoom;
    zoom = *zoom * factor;
    // The zoom is limited before the centre is computed from it; otherwise the picture would drift
    // when zooming on at a limit. The second Clamp may still shift the held point near an edge.
    Clamp();
    center = under - (viewPoint - frame.center()) / *zoom;
    Clamp();
}

QRectF CustomCropper::PictureRect() const
{
    const QRectF frame = *selection;
    // A picture point p is shown at the frame's middle plus (p - center) * zoom; this is that
    // place for p = (0, 0).
    const QPointF topLeft = frame.center() - *center * *zoom;
    return {topLeft, QSizeF(m_picture.width() * *zoom, m_picture.height() * *zoom)};
}

QSize CustomCropper::ResultSize() const
{
    // The height is cut towards zero, but a picture needs at least one row.
    return {m_width, std::max(1, static_cast<int>(m_width / *ratio))};
}

QImage CustomCropper::Result() const
{
    const QRectF frame = *selection;
    if (m_picture.isNull() || frame.isEmpty())
        return {};
    const QSize size = ResultSize();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    if (*ovalSelection) {
        QPainterPath oval;
        oval.addEllipse(whole);
        painter.setClipPath(oval);
    }
    painter.fillRect(whole, Qt::white);
    // From picture pixels to result pixels: the frame's picture area fills the result.
    const double scale = size.width() / (frame.width() / *zoom);
    const QPointF origin = *center - QPointF(frame.width(), frame.height()) / 2 / *zoom;
    // The height has its own scale because ResultSize rounds it down: 512 pixels at ratio 1.5 give
    // 341 rows, which the frame's area must still fill. The translation after it is in picture
    // pixels.
    painter.scale(scale, size.height() / (frame.height() / *zoom));
    painter.translate(-origin);
    painter.drawImage(QPointF(0, 0), m_picture);
    painter.end();
    return result;
}

void CustomCropper::Confirm()
{
    if (!*isOpen)
        return;
    // The picture and the slot are taken first, since Close clears both. Delivery follows Close,
    // so whoever reacts to the new picture finds the cropper closed.
    const QImage cropped = Result();
    QPointer<PhotoItem> slot = m_slot;
    Close();
    if (slot && !cropped.isNull())
        slot->SetData(cropped, true);
}

void CustomCropper::Cancel()
{
    Close();
}

void CustomCropper::Close()
{
    isOpen = false;
    m_slot = nullptr;
    m_picture = QImage();
    panel.EnableCanvas(false);
    panel.EnableCanvasProperties(false);
}

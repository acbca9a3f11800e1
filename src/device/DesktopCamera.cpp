/*
 * Runs a camera that photographs a painted scene until the live view reports a real one. `open`
 * counts one sample camera; `capture` then either asks the live view for a still, which returns
 * through `deliver`, or paints one itself, and both ways end in `captured`. Each signal is sent
 * only while `active` holds, so a picture that arrives after `close` is dropped.
 */
#include "device/DesktopCamera.h"

#include "device/Later.h"
#include "engine/Clock.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

void DesktopCamera::open()
{
    if (*active)
        return;
    m_realCameras = 0;
    cameraCount = 1; // the sample camera, until the live view finds real ones
    active = true;
    Later(this, [this] {
        if (*active)
            Q_EMIT opened();
    });
}

void DesktopCamera::close()
{
    active = false;
    m_realCameras = 0;
}

void DesktopCamera::capture()
{
    if (!*active || *cameraCount == 0)
        return;
    if (m_realCameras > 0) {
        Q_EMIT captureRequested();
        return;
    }
    Later(this, [this] {
        if (*active)
            Q_EMIT captured(SamplePicture());
    });
}

// A count of 0 or -1 leaves `cameraCount` as it was, 1 after `open`, so `capture` paints the
// sample scene instead of refusing.
void DesktopCamera::reportCameras(int count)
{
    m_realCameras = std::max(0, count);
    if (m_realCameras > 0)
        cameraCount = m_realCameras;
}

void DesktopCamera::deliver(const QImage& picture)
{
    if (*active && !picture.isNull())
        Q_EMIT captured(picture);
}

QImage DesktopCamera::SamplePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x9c, 0xc9, 0xe6));
    sky.setColorAt(1, QColor(0xf0, 0xc2, 0x7b));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe0, 0x8a));
    painter.drawEllipse(QPointF(w * 0.72, h * 0.22), w * 0.09, w * 0.09);
    QPainterPath hills;
    hills.moveTo(0, h * 0.72);
    hills.lineTo(w * 0.3, h * 0.5);
    hills.lineTo(w * 0.55, h * 0.64);
    hills.lineTo(w * 0.8, h * 0.46);
    hills.lineTo(w, h * 0.6);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    painter.setBrush(QColor(0x6b, 0x4a, 0x32));
    painter.drawPath(hills);
    // A time stamp, so that two pictures differ.
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // At the default height of 1440 the text is 1440 / 24 = 60 pixels high; below 288 it stays at
    // 12.
    font.setPixelSize(std::max(12, size.height() / 24));
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -size.height() / 20), Qt::AlignHCenter | Qt::AlignBottom,
                     Clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
    return picture;
}

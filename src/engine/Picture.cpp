/*
 * Converts between encoded picture bytes and QImage, with an empty result when reading or writing
 * fails. Decode scales while reading, then cuts to the middle for Cover, then rounds, so the oval
 * fits the final size.
 */
#include "engine/Picture.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Picture {

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QImage opaque = image;
    // JPEG has no alpha, so see-through parts are laid on white. The block ends the painter before
    // the writer reads the image.
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(opaque))
        return {};
    return bytes;
}

QImage Decode(const QByteArray& bytes, QSize size, Fit fit, bool round)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);

    // The reader scales before it turns the picture upright, so the sizes are worked out upright and handed
    // over turned back.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QSize own = reader.size();
    // The 90-degree bit is also set for 270 degrees, so both sideways cases swap the sides.
    if (turned)
        own.transpose();
    QSize scaled = own;
    if (own.isValid() && !size.isEmpty()) {
        // A 4000x3000 picture for 200x200 becomes 266x200 with Cover and 200x150 otherwise. One of
        // 100x50 would have to grow, so it keeps its own size.
        scaled = own.scaled(size, fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        if (scaled.width() > own.width() || scaled.height() > own.height())
            scaled = own;
        reader.setScaledSize(turned ? scaled.transposed() : scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (fit == Fit::Cover && !size.isEmpty()) {
        // From 266x200 this cuts 200x200 starting at x = 33; bounding it to the image keeps a
        // smaller picture from being padded.
        const QSize cut = size.boundedTo(image.size());
        image = image.copy(QRect(QPoint((image.width() - cut.width()) / 2, (image.height() - cut.height()) / 2), cut));
    }
    if (round) {
        // Needs an alpha format, as the corners outside the ellipse stay transparent; a picture
        // that is not square gives an oval.
        QImage oval(image.size(), QImage::Format_ARGB32_Premultiplied);
        oval.fill(Qt::transparent);
        QPainter painter(&oval);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addEllipse(QRectF(oval.rect()));
        painter.setClipPath(path);
        painter.drawImage(0, 0, image);
        image = oval;
    }
    return image;
}

} // namespace Picture

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

/// Photos encoded for upload and downloaded pictures decoded at the size shown. Pure functions: they touch no
/// shared state, so they may run on any thread.
namespace Picture {

/// How a picture meets the size that it is shown at.
enum class Fit {
    Inside, ///< the whole picture, as large as fits
    Cover,  ///< the size filled exactly, the picture's overhang cut off evenly
};

/// The image as JPEG at `quality` (0 to 100, clamped); transparency is laid on white. Empty for a null image.
QByteArray EncodeJpeg(const QImage& image, int quality);

/// Decodes a picture (JPEG, PNG, GIF...) turned upright as its camera recorded it and scaled down to `size`;
/// never scaled up, and at its own size when `size` is empty. `round` cuts it to the ellipse that fills it, with
/// the corners transparent. A null image for bytes that are no picture, or too large a one.
QImage Decode(const QByteArray& bytes, QSize size = {}, Fit fit = Fit::Inside, bool round = false);

} // namespace Picture

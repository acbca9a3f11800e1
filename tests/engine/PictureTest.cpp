/*
 * Checks the encoding of pictures to JPEG and their decoding at a wanted size. Pictures are
 * painted in memory by Photo, turned to bytes by Png or EncodeJpeg, and read back through Decode.
 * Since the encoding loses detail and scaling blends pixels, colours are compared within a
 * tolerance, while sizes must match exactly.
 */
#include "engine/Picture.h"
#include "support/Printers.h"

#include <QBuffer>

namespace {

/// A photo-like picture: a gradient with some detail, which JPEG cannot keep exactly.
QImage Photo(int width, int height)
{
    // Red grows with x and green with y, so a decoded pixel tells which part of the picture it
    // came from.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * y) % 256));
    }
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(Picture, JpegShrinksWithQualityAndDecodesBack)
{
    const QImage photo = Photo(320, 240);
    const QByteArray high = Picture::EncodeJpeg(photo, 95);
    const QByteArray low = Picture::EncodeJpeg(photo, 20);
    ASSERT_FALSE(low.isEmpty());
    EXPECT_TRUE(high.startsWith("\xFF\xD8\xFF"));
    EXPECT_LT(low.size() * 2, high.size());
    // A quality above 100 counts as 100 instead of failing.
    EXPECT_EQ(Picture::EncodeJpeg(photo, 500), Picture::EncodeJpeg(photo, 100));

    const QImage back = Picture::Decode(high);
    ASSERT_EQ(back.size(), photo.size());
    const QColor center = back.pixelColor(160, 120);
    // The middle of the gradient is 160 * 255 / 320 = 127, and 120 * 255 / 240 = 127 for green.
    EXPECT_NEAR(center.red(), 127, 12);
    EXPECT_NEAR(center.green(), 127, 12);

    EXPECT_TRUE(Picture::EncodeJpeg(QImage(), 80).isEmpty());
}

TEST(Picture, JpegLaysTransparencyOnWhite)
{
    QImage clear(16, 16, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QImage back = Picture::Decode(Picture::EncodeJpeg(clear, 90));
    // JPEG has no alpha; clear pixels laid on black would give a grey near 0.
    EXPECT_GT(qGray(back.pixel(8, 8)), 245);
}

TEST(Picture, DecodesAtTheSizeShown)
{
    const QByteArray wide = Png(Photo(400, 200));
    // A picture is never enlarged. For 1000x100 with Cover, the 400x200 source keeps its width and
    // is cut to 100 rows.
    const struct {
        QSize size;
        Picture::Fit fit;
        QSize decoded;
    } cases[] = {
        {{100, 100}, Picture::Fit::Inside, {100, 50}},
        {{100, 100}, Picture::Fit::Cover, {100, 100}},
        {{1000, 1000}, Picture::Fit::Inside, {400, 200}},
        {{1000, 100}, Picture::Fit::Cover, {400, 100}},
        {{}, Picture::Fit::Cover, {400, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Picture::Decode(wide, c.size, c.fit).size(), c.decoded) << c.size.width() << "x" << c.size.height();

    // Cover keeps the middle of the picture.
    const QImage middle = Picture::Decode(wide, {50, 50}, Picture::Fit::Cover);
    // The source shrinks to 100x50 and columns 25 to 74 remain, so pixel 25 comes from source
    // column 200, whose red is 127. Keeping the left edge would give about 63.
    EXPECT_NEAR(qRed(middle.pixel(25, 25)), 127, 16);
}

TEST(Picture, RoundPicturesHaveClearCorners)
{
    const QImage round = Picture::Decode(Png(Photo(64, 64)), {32, 32}, Picture::Fit::Cover, true);
    ASSERT_EQ(round.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(round.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(round.pixel(16, 16)), 255);
}

TEST(Picture, BytesThatAreNoPictureGiveNone)
{
    // The last two are a JPEG's first four bytes and a PNG cut after its header, before any
    // pixels.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("garbage"), QByteArray("\xFF\xD8\xFF\xE0", 4), Png(Photo(8, 8)).left(40)})
        EXPECT_TRUE(Picture::Decode(bytes, {10, 10}).isNull());
}

/*
 * Searches a list of known pictures by address and fetches pictures through PictureDownload. The
 * two are separate: a fetch neither consults nor extends the list.
 */
#include "core/download/ImageManager.h"

#include "core/download/PictureDownload.h"
#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcImages, "download.images")

ImageManager::ImageManager(QQuickItem* parent)
    : Component(parent)
{
}

ImageManager::~ImageManager() = default;

void ImageManager::GetImageFromUrl(const QString& url, std::function<void(const QImage&)> onEnd)
{
    Q_UNUSED(onEnd)
    ValidateImageExist(url);
}

bool ImageManager::ValidateImageExist(const QString& url) const
{
    return std::any_of(images.begin(), images.end(), [&](const ImageObject& image) { return image.url == url; });
}

Routine ImageManager::DownloadImage(QString url)
{
    // The empty size asks for the picture at its own size. A success stays in PictureDownload's
    // cache, within its limit, under these same settings.
    const PictureDownload::PictureReply picture =
        co_await PictureDownload::Get(url, {}, Picture::Fit::Inside, false, 15s);
    if (!picture.ok())
        qCDebug(lcImages).noquote() << picture.errorText;
}

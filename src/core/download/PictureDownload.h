#pragma once

#include "engine/Http.h"
#include "engine/Picture.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <coroutine>
#include <memory>
#include <optional>

/// Pictures from the web services, decoded off the main thread at the size they are shown and kept in a bounded
/// memory cache. A download ends, with nothing delivered, when the routine that awaits it goes (its row went).
///
///     const PictureReply picture = co_await PictureDownload::Get(url, QSize(480, 480), Picture::Fit::Cover);
///     if (picture.ok()) avatar = picture.image;
class PictureDownload {
public:
    /// The picture, or what went wrong: a failed request, or bytes that are no picture (`error` None, no image).
    struct PictureReply {
        QImage image;
        Reply::Error error = Reply::Error::None;
        QString errorText;
        bool ok() const { return !image.isNull(); }
    };

    class Load;

    /// Awaiting it gives the PictureReply; destroying it ends the download.
    class Request {
    public:
        Request(Request&&) noexcept;
        ~Request();

        bool await_ready() const;
        void await_suspend(Routine::Handle caller);
        PictureReply await_resume();

    private:
        friend class PictureDownload;
        Request(std::unique_ptr<Load> load, std::optional<PictureReply> cached);

        std::unique_ptr<Load> m_load;
        std::optional<PictureReply> m_cached;
    };

    /// Downloads `url` and decodes it to fit `size` (at its own size when empty); see Picture::Decode.
    static Request Get(const QString& url, QSize size = {}, Picture::Fit fit = Picture::Fit::Inside, bool round = false,
                       std::optional<Seconds> timeout = {});

    /// Empties the memory cache.
    static void ClearCache();
    /// Pictures in the cache.
    static int CachedCount();
};

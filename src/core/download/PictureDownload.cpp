/*
 * Serves pictures from a memory cache or by download. Get tries the cache first; on a miss it
 * creates a Load, which downloads, decodes on a pool thread, caches the picture and calls Finish.
 * The Request is what the caller awaits: it is ready at once with a cached picture, otherwise it
 * leaves the caller's handle in the Load for Finish to resume. The Request owns the Load, so
 * dropping it early also drops the result.
 */
#include "core/download/PictureDownload.h"

#include "engine/Log.h"

#include <QCache>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

VELUNDA_LOG_CATEGORY(lcPictures, "download.pictures")

namespace {

/// At most about 64 MB of decoded pictures; a picture costs its size in kilobytes.
QCache<QString, QImage>& Cache()
{
    // Costs are in kilobytes: a 480x480 picture at 4 bytes per pixel costs 900, so 72 of them fit.
    // Beyond that the least recently used go first.
    static QCache<QString, QImage> cache(64 * 1024);
    return cache;
}

QString CacheKey(const QString& url, QSize size, Picture::Fit fit, bool round)
{
    // Size, fit and rounding are part of the key because the cached picture is already decoded
    // with them: cover at 480x480 without rounding ends in "|480x480|1|0".
    return QStringLiteral("%1|%2x%3|%4|%5")
        .arg(url)
        .arg(size.width())
        .arg(size.height())
        .arg(fit == Picture::Fit::Cover ? 1 : 0)
        .arg(round ? 1 : 0);
}

} // namespace

/// One download and decode; it belongs to the request that awaits it and ends with it.
class PictureDownload::Load final : public QObject {
public:
    Load(QString url, QSize size, Picture::Fit fit, bool round, std::optional<Seconds> timeout)
    {
        Run(std::move(url), size, fit, round, timeout);
    }

    PictureReply result;
    bool done = false;
    std::coroutine_handle<> caller;
    QPointer<QObject> callerContext;

private:
    Routine Run(QString url, QSize size, Picture::Fit fit, bool round, std::optional<Seconds> timeout)
    {
        const Reply reply = co_await Http::Get(url, timeout, Http::Body::Media);
        if (reply.failed()) {
            // A reply can be `ok` and still count as failed; it is then reported as a transport
            // error, so `error` is not None here.
            result.error = reply.ok() ? Reply::Error::Transport : reply.error;
            result.errorText = reply.ok() ? QStringLiteral("Empty reply") : reply.errorText;
            qCDebug(lcPictures).noquote() << "Picture" << url << "failed:" << result.errorText;
            Finish();
            co_return;
        }
        // As a child of this load the watcher goes with it, and a decode still running then has
        // nobody to report to.
        auto* watcher = new QFutureWatcher<QImage>(this);
        const QString key = CacheKey(url, size, fit, round);
        // Connected before setFuture, so that even a decode that ends at once is noticed.
        QObject::connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key] {
            result.image = watcher->result();
            // The cache owns its own QImage, which shares the pixels with the result, and may
            // delete it at once if it exceeds the whole limit. The minimum cost of 1 keeps
            // pictures under 1 KB from counting as free.
            if (!result.image.isNull())
                Cache().insert(key, new QImage(result.image),
                               std::max<qsizetype>(1, result.image.sizeInBytes() / 1024));
            else
                result.errorText = QStringLiteral("Not a picture");
            Finish();
        });
        watcher->setFuture(QtConcurrent::run(&Picture::Decode, reply.body, size, fit, round));
    }

    void Finish()
    {
        // Set first, so a caller that awaits only after this point does not suspend. The exchange
        // empties `caller`, so the handle is resumed once.
        done = true;
        // Resumed on a later turn of the event loop: the awaiting routine may destroy this load at once.
        if (caller && callerContext)
            Clock::After(0s, callerContext, [handle = std::exchange(caller, {})] { handle.resume(); });
    }
};

PictureDownload::Request::Request(std::unique_ptr<Load> load, std::optional<PictureReply> cached)
    : m_load(std::move(load))
    , m_cached(std::move(cached))
{
}

PictureDownload::Request::Request(Request&&) noexcept = default;
PictureDownload::Request::~Request() = default;

bool PictureDownload::Request::await_ready() const
{
    return m_cached.has_value() || (m_load && m_load->done);
}

void PictureDownload::Request::await_suspend(Routine::Handle caller)
{
    // Reached only when await_ready was false, so there is no cached reply and `m_load` is set.
    m_load->caller = caller;
    m_load->callerContext = caller.promise().Context();
}

PictureDownload::PictureReply PictureDownload::Request::await_resume()
{
    if (m_cached)
        return std::move(*m_cached);
    // The result is moved out, so a request is to be awaited once.
    return std::move(m_load->result);
}

PictureDownload::Request PictureDownload::Get(const QString& url, QSize size, Picture::Fit fit, bool round,
                                              std::optional<Seconds> timeout)
{
    if (const QImage* cached = Cache().object(CacheKey(url, size, fit, round))) {
        PictureReply hit;
        // Copied, because the cache's pointer lasts only until the entry is evicted.
        hit.image = *cached;
        return Request(nullptr, hit);
    }
    // Requests under way are not shared: two equal ones that both miss the cache download twice.
    return Request(std::make_unique<Load>(url, size, fit, round, timeout), std::nullopt);
}

void PictureDownload::ClearCache()
{
    Cache().clear();
}

int PictureDownload::CachedCount()
{
    return static_cast<int>(Cache().count());
}

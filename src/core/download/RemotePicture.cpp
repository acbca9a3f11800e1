/*
 * Keeps a picture in step with its settings. A change schedules one Restart for a later turn of
 * the event loop, which drops the previous fetch and starts Fetch with copies of the current
 * settings; Fetch then writes the outcome into the shown state.
 */
#include "core/download/RemotePicture.h"

#include "core/download/PictureDownload.h"

RemotePicture::RemotePicture(QObject* parent)
    : QObject(parent)
{
    for (auto signal : {&RemotePicture::urlChanged, &RemotePicture::sizeChanged, &RemotePicture::coverChanged,
                        &RemotePicture::roundChanged})
        connect(this, signal, this, [this] {
            // Settings that arrive together start one download.
            if (m_pending)
                return;
            m_pending = true;
            Clock::After(0s, this, [this] {
                m_pending = false;
                Restart();
            });
        });
}

RemotePicture::~RemotePicture() = default;

void RemotePicture::Restart()
{
    // Comes before the check for an empty address, so that an old download cannot refill a picture
    // just cleared.
    delete m_fetch; // ends the download under way
    failed = false;
    if (url->isEmpty()) {
        image = QImage();
        loading = false;
        return;
    }
    m_fetch = new QObject(this);
    loading = true;
    Fetch(m_fetch, this, *url, *size, *cover, *round);
}

Routine RemotePicture::Fetch(QObject* owner, QPointer<RemotePicture> picture, QString url, QSize size, bool cover,
                             bool round)
{
    Q_UNUSED(owner)
    const auto fit = cover ? Picture::Fit::Cover : Picture::Fit::Inside;
    const PictureDownload::PictureReply reply = co_await PictureDownload::Get(url, size, fit, round);
    // The picture may have been destroyed during the wait.
    if (!picture)
        co_return;
    picture->loading = false;
    picture->failed = !reply.ok();
    // After a failure the previous image stays, with `failed` set beside it.
    if (reply.ok())
        picture->image = reply.image;
}

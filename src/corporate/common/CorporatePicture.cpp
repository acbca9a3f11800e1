/*
 * Resolves a content path, downloads the picture and hands the decoded image, or a null one, to
 * the callback.
 */
#include "corporate/common/CorporatePicture.h"

#include "corporate/common/CorporateMedia.h"
#include "engine/Http.h"
#include "engine/Picture.h"

// The path and callback are taken by value because they must outlive the caller's arguments across
// the wait.
Routine LoadCorporatePicture(QObject* owner, QString path, std::function<void(QImage)> done)
{
    Q_UNUSED(owner)
    const QString url = CorporateMedia::Resolve(path);
    if (url.isEmpty()) {
        done(QImage());
        co_return;
    }
    const Reply reply = co_await Http::Get(url, {}, Http::Body::Media);
    done(reply.ok() ? Picture::Decode(reply.body, QSize(1080, 1080)) : QImage());
}

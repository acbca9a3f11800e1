/*
 * Downloads the wall's pictures and keeps them by row index, in one list for round pictures and
 * one for photos. A request passes only if its slot is unfilled and no download for it is under
 * way; Fetch then waits for the picture, stores it and reports the index. Clear starts a new
 * generation, by which downloads from before it are recognised and dropped.
 */
#include "recognition/wall/ReconImageCache.h"

#include "core/download/PictureDownload.h"

namespace Reco {

namespace {
// The getters return references, so a missing slot needs an object that outlives the call.
const ReconImageCache::Slot empty;
}

ReconImageCache::ReconImageCache(std::function<void(int)> changed, QObject* parent)
    : QObject(parent)
    , m_changed(std::move(changed))
{
}

// The reference may point into the list, so it must not be held across a new picture or Clear.
const ReconImageCache::Slot& ReconImageCache::Avatar(int index) const
{
    return index >= 0 && index < spriteObjArray2.size() ? spriteObjArray2[index] : empty;
}

const ReconImageCache::Slot& ReconImageCache::Descripcion(int index) const
{
    return index >= 0 && index < spriteObjArrayDesc.size() ? spriteObjArrayDesc[index] : empty;
}

void ReconImageCache::GetImagen2(int index, const QString& url)
{
    if (index < 0 || url.isEmpty() || Avatar(index).filled || m_avatarLoading.contains(index))
        return;
    // Marked before Fetch starts, because Fetch removes the mark when it ends.
    m_avatarLoading.insert(index);
    Fetch(Kind::Avatar, index, url, m_generation);
}

void ReconImageCache::GetImagenDesc(int index, const QString& url)
{
    if (index < 0 || url.isEmpty() || Descripcion(index).filled || m_descLoading.contains(index))
        return;
    m_descLoading.insert(index);
    Fetch(Kind::Descripcion, index, url, m_generation);
}

void ReconImageCache::Clear()
{
    // Older downloads then return before touching the lists or the marks, which may already belong
    // to new requests for the same rows.
    ++m_generation;
    spriteObjArray2.clear();
    spriteObjArrayDesc.clear();
    m_avatarLoading.clear();
    m_descLoading.clear();
}

// Takes the address by value, since the coroutine outlives the call that started it.
Routine ReconImageCache::Fetch(Kind kind, int index, QString url, int generation)
{
    const bool avatar = kind == Kind::Avatar;
    const QSize size = avatar ? QSize(avatarSize, avatarSize) : QSize(photoWidth, photoWidth);
    const Picture::Fit fit = avatar ? Picture::Fit::Cover : Picture::Fit::Inside;
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, size, fit);
    if (generation != m_generation)
        co_return; // the wall was reloaded since: the picture belongs to another row
    // A failed download keeps the placeholder; the slot is filled so that it is not asked again.
    Put(avatar ? spriteObjArray2 : spriteObjArrayDesc, index, Slot{true, picture.ok() ? picture.image : QImage()});
    (avatar ? m_avatarLoading : m_descLoading).remove(index);
    // Called last, because the listener reads the new slot back from the cache.
    if (m_changed)
        m_changed(index);
}

void ReconImageCache::Put(QList<Slot>& list, int index, Slot slot)
{
    // Pictures arrive in any order, so the gap is padded with unfilled slots: index 7 in a list of
    // 3 grows it to 8.
    while (list.size() <= index)
        list.append(Slot{});
    list[index] = std::move(slot);
}

} // namespace Reco

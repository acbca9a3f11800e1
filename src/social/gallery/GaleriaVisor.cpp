/*
 * Runs a full-screen photo viewer in which two panels swap the roles of shown and waiting. Opening
 * a photo slides the viewer in, and the end of that slide calls ChangeMedia(0), which starts the
 * load. Touches pull the shown photo sideways; on release Swipe reads its edges and signals a
 * step, and ChangeMedia swaps the panels, slides both and loads the new photo. isDragPhoto is
 * raised while a photo slides in and keeps touches from pulling or stepping photos. Loading and
 * saving are routines that wait frame by frame, so they look their gallery item up again after
 * each wait.
 */
#include "social/gallery/GaleriaVisor.h"

#include "core/ui/PanelWarning.h"
#include "social/gallery/GaleriaManager.h"
#include "social/gallery/GalleryDownloadImage.h"

#include <QLineF>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGallery)

GaleriaImageObject::GaleriaImageObject(GaleriaVisor* manager, QObject* parent)
    : QObject(parent)
    , manager(manager)
{
}

void GaleriaImageObject::ResetDrag()
{
    if (*photoDrag)
        photoDrag->DefaultZoom();
}

void GaleriaImageObject::ResetPhotoRect()
{
    overscroll = 0;
}

void GaleriaImageObject::SetTextureToPanel(const QImage& texture)
{
    photo = texture;
    // The cast keeps the fraction, so 1200 by 900 gives 1.33 and not 1. An image without height
    // counts as square, which avoids a division by zero.
    aspect = texture.height() > 0 ? double(texture.width()) / texture.height() : 1.0;
}

// Scales the fitted photo about originX, measured from the left of the photo box. A square photo
// at scale 1 without pan gives 50 and 1030; at scale 2 about 490 it gives 50 + 490 - 980 = -440
// and 1520. A photo of aspect 0.5 is 490 wide and gives 295 and 785.
std::pair<double, double> GaleriaImageObject::Edges() const
{
    const double size = GaleriaVisor::photoSize;
    const double fitted = *aspect >= 1 ? size : size * *aspect;
    double scale = 1;
    double contentX = 0;
    double originX = size / 2;
    if (PinchableScrollRect* view = *photoDrag) {
        scale = *view->scale;
        contentX = *view->contentX;
        originX = *view->originX;
    }
    const double boxLeft = *mainX + (GaleriaVisor::screenWidth - size) / 2 + *overscroll;
    const auto shown = [&](double local) { return boxLeft + contentX + originX + (local - originX) * scale; };
    return {shown((size - fitted) / 2), shown((size + fitted) / 2)};
}

// Clears the panel, asks the manager for the picture if needed, then polls the item once a frame
// until it stops loading. Zoom stays disabled until a picture is in place, so a failed load leaves
// it off.
Routine GaleriaImageObject::GetImage(int index)
{
    // The number tells this call from a later one on the same panel. The flag alone would not do:
    // a cancel followed by a new GetImage raises it again before the old loop has looked.
    const int load = ++m_load;
    if (*photoDrag)
        photoDrag->DisableZoom(true);
    photoShown = false;
    photo = QImage();
    tex = QImage();
    failed = false;
    isLoadingMedia = true;
    EnableLoading(true);
    EnableDrag(true);

    GaleriaManager* section = manager->manager;
    const int token = section->GalleryToken();
    const GaleriaObject::GalleryItem* item = section->Item(index);
    if (!item) {
        isLoadingMedia = false;
        co_return;
    }
    // A picture that failed before is asked for again: failures are not kept.
    if (!item->isLoadingImage && item->tex.isNull())
        section->LoadTexture(index);
    for (;;) {
        // The item is fetched again on each pass because the gallery may have changed during the
        // wait; a different token means the index now belongs to another gallery.
        item = token == section->GalleryToken() ? section->Item(index) : nullptr;
        if (!item || load != m_load)
            co_return;
        // CancelLoadImage lowers this flag; the routine notices it on its next pass. The manager's
        // own download is not touched.
        if (!isLoadingMedia) {
            qCDebug(lcGallery) << "Canceling Load";
            co_return;
        }
        if (!item->isLoadingImage)
            break;
        // Six degrees a frame make a full turn in 60 frames; 354 + 6 wraps to 0.
        spin = std::fmod(*spin + 6, 360.0);
        co_await NextFrame();
    }
    isLoadingMedia = false;
    EnableLoading(false);
    if (item->tex.isNull()) {
        failed = true;
        co_return;
    }
    tex = item->tex;
    SetTextureToPanel(tex);
    photoShown = true;
    if (*photoDrag) {
        photoDrag->DefaultZoom();
        photoDrag->DisableZoom(false);
    }
}

GaleriaVisor::GaleriaVisor(GaleriaManager* manager, QObject* parent)
    : QObject(parent)
    , manager(manager)
    , galeriaObj{&foto0, &foto1}
{
    foto0.manager = this;
    foto1.manager = this;
    // Both signals lead to the same slot, and the sign they carry picks the direction. The
    // connection is direct, so ChangeMedia has already run when the emit in Swipe returns.
    connect(this, &GaleriaVisor::OnSwipeLeft, this, &GaleriaVisor::ChangeMedia);
    connect(this, &GaleriaVisor::OnSwipeRight, this, &GaleriaVisor::ChangeMedia);
}

void GaleriaVisor::SetUp()
{
    dragRatio = 1;
    foto0.mainX = 0;
    foto1.mainX = manager->baseOffsetX;
    foto0.EnableDrag(false);
    foto1.EnableDrag(false);
    mediaPanel.alpha = 0;
    mediaPanel.SetOffset(QPointF(manager->baseOffsetX, 0));
    downloadY = -downloadPanelHeight;
}

void GaleriaVisor::OpenMedia(int i)
{
    mediaID = i;
    // Even photos open in foto0 and odd ones in foto1; photo 3 gives {1, 0}. The two entries must
    // stay different, or one panel would be both shown and waiting.
    currentGaleriaObj[0] = i % 2 == 0 ? 0 : 1;
    currentGaleriaObj[1] = 1 - currentGaleriaObj[0];
    for (GaleriaImageObject* record : galeriaObj) {
        record->ResetDrag();
        record->ResetPhotoRect();
        record->photoShown = false;
        record->failed = false;
        record->EnableLoading(true);
    }
    Shown()->mainX = 0;
    Other()->mainX = manager->baseOffsetX;
    ShowTitle();
    EnableMedia(true);
}

void GaleriaVisor::ShowTitle()
{
    const GaleriaObject::GalleryItem* item = manager->Item(*mediaID);
    mediaTitleText = item ? item->title : QString();
    counterText = QStringLiteral("%1 de %2").arg(*mediaID + 1).arg(manager->ItemCount());
}

void GaleriaVisor::EnableMedia(bool tog)
{
    if (tog) {
        if (*isMediaOpen)
            return;
        isMediaOpen = true;
        isDragPhoto = true;
        mediaPanel.alpha = 1;
        // Stopping the earlier slide keeps two tweens from driving the same position when the
        // viewer is closed while opening, or the reverse.
        if (m_panelTween)
            m_panelTween->Stop();
        m_panelTween = Tween::Run(
            this, mediaPanel.Position(), 0, 0.5s, Curve::OutSine, [this](double x) { mediaPanel.SetPosition(x); },
            [this] {
                // The load starts only once the viewer is in place. A step of 0 keeps the panels
                // where they are and just refreshes the title and loads the photo.
                ChangeMedia(0);
                manager->currentGalleryPanel.alpha = 0;
                isDragPhoto = false;
            });
        return;
    }
    isMediaOpen = false;
    foto0.EnableDrag(false);
    foto1.EnableDrag(false);
    Cancel();
    // The gallery behind becomes visible before the slide out begins, since the leaving viewer
    // uncovers it.
    manager->currentGalleryPanel.alpha = 1;
    if (m_panelTween)
        m_panelTween->Stop();
    m_panelTween = Tween::Run(
        this, mediaPanel.Position(), manager->baseOffsetX, 0.5s, Curve::InSine,
        [this](double x) { mediaPanel.SetPosition(x); },
        [this] {
            mediaPanel.alpha = 0;
            isDragPhoto = false;
        });
}

void GaleriaVisor::Cancel()
{
    Shown()->CancelLoadImage();
}

void GaleriaVisor::ChangeMedia(int index)
{
    const int count = manager->ItemCount();
    const int target = *mediaID + index;
    qCDebug(lcGallery).noquote() << u"count: %1 index: %2 target: %3"_qs.arg(count).arg(index).arg(target);
    // The ends do not wrap: with 12 photos, a step of +1 from index 11 targets 12 and is refused
    // with nothing changed. An empty gallery refuses every step.
    if (target < 0 || target >= count) {
        qCDebug(lcGallery) << "return ChangeMedia";
        return;
    }
    // Must come before the swap below, after which Shown() names the incoming panel and the old
    // load would go on.
    Shown()->CancelLoadImage();
    mediaID = target;
    ShowTitle();
    if (index != 0) {
        isDragPhoto = true;
        // Both entries move by the step and wrap within 0 and 1, so {0, 1} becomes {1, 0} for +1
        // and for -1 alike.
        for (int& which : currentGaleriaObj) {
            which += index;
            if (which > 1)
                which = 0;
            else if (which < 0)
                which = 1;
        }
        GaleriaImageObject* shown = Shown();
        GaleriaImageObject* other = Other();
        const double offset = manager->baseOffsetX;
        // With +1 the new photo enters from the right while the old one leaves to the left; -1
        // mirrors this.
        shown->mainX = offset * index;
        Tween::Run(
            shown, *shown->mainX, 0, 0.5s, Curve::OutSine, [shown](double x) { shown->mainX = x; },
            [this] { isDragPhoto = false; });
        other->ResetDrag();
        // The leaving photo keeps its overscroll until it is away, so that it does not jump as the
        // slide starts.
        Tween::Run(
            other, *other->mainX, offset * -index, 0.5s, Curve::OutSine, [other](double x) { other->mainX = x; },
            [other] { other->ResetPhotoRect(); });
    }
    // Both are switched off first because GetImage switches dragging on again for the shown panel
    // alone.
    foto0.EnableDrag(false);
    foto1.EnableDrag(false);
    Shown()->GetImage(*mediaID);
}

void GaleriaVisor::TouchBegan(QPointF at)
{
    if (!*isMediaOpen)
        return;
    m_touching = true;
    m_startPos = at;
    m_touchPos = at;
    // A spring-back still running would write overscroll against the finger.
    if (m_springBack)
        m_springBack->Stop();
    PinchableScrollRect* view = *Shown()->photoDrag;
    m_anchorStart = view ? view->anchor->x() : 0;
}

void GaleriaVisor::TouchMoved(QPointF at)
{
    if (!m_touching || *isDragPhoto)
        return;
    m_touchPos = at;
    GaleriaImageObject* shown = Shown();
    PinchableScrollRect* view = *shown->photoDrag;
    // What the view did not pan, the photo follows in part, so that it can be pulled past its edge.
    const double panned = view ? view->anchor->x() - m_anchorStart : 0;
    const bool pinching = view && *view->_isPinching;
    // If the finger travels 100 and the view pans 40 of it, the photo is pulled 0.6 * 60 = 36.
    shown->overscroll = pinching ? 0.0 : overscrollFollow * ((at.x() - m_startPos.x()) - panned);
}

void GaleriaVisor::TouchEnded(QPointF at)
{
    if (!m_touching)
        return;
    m_touching = false;
    // Swipe comes before the spring-back because the edges it measures include the overscroll. It
    // may also swap the panels, so Shown() is read afterwards.
    Swipe(at);
    GaleriaImageObject* shown = Shown();
    for (GaleriaImageObject* record : galeriaObj) {
        // A panel that is sliding away is skipped: ChangeMedia clears its overscroll when the
        // slide ends.
        if (*record->overscroll == 0 || (record != shown && *isDragPhoto))
            continue;
        m_springBack = Tween::Run(record, *record->overscroll, 0, 0.25s, Curve::OutSine,
                                  [record](double x) { record->overscroll = x; });
    }
}

void GaleriaVisor::Swipe(QPointF at)
{
    m_currentSwipe = at - m_startPos;
    const double length = QLineF(QPointF(), m_currentSwipe).length();
    // Short, mostly vertical or exactly diagonal swipes do nothing, nor do those made during a
    // slide.
    if (length < swipeThreshold || length == 0 || std::abs(m_currentSwipe.x()) <= std::abs(m_currentSwipe.y())
        || *isDragPhoto)
        return;
    const double centre = screenWidth / 2;
    const auto [left, right] = Shown()->Edges();
    const double der = right - markerInset;
    const double izq = left + markerInset;
    // With a ratio of 1 the right edge must lie left of 540 + 100 + 180 = 820. A square photo at
    // rest ends at 1030, so it needs a pull of more than 210, which is over 350 of finger travel
    // when the view does not pan.
    if (der < centre + dragRatio * dragRange) {
        qCDebug(lcGallery) << "SwipeLeft";
        Q_EMIT OnSwipeLeft(1);
        // After a step this resets the incoming photo; at the end of the gallery it resets the one
        // that stayed.
        Shown()->ResetDrag();
    }
    // The flag is read again because a step taken just above has raised it, and one swipe must not
    // step twice.
    if (!*isDragPhoto && izq > centre - dragRatio * dragRange) {
        qCDebug(lcGallery) << "Swipe Right";
        Q_EMIT OnSwipeRight(-1);
        Shown()->ResetDrag();
    }
}

void GaleriaVisor::EnableDownload(bool tog)
{
    // canDownload stays off from the start of a download until the panel has slid out again, so a
    // second one cannot begin in between.
    if (*isDownload == tog || (tog && !*canDownload))
        return;
    isDownload = tog;
    if (m_downloadTween)
        m_downloadTween->Stop();
    if (tog) {
        downloadText = QStringLiteral("Descargando ...");
        downloadDone = false;
        canDownload = false;
        m_downloadTween = Tween::Run(this, *downloadY, 0, 0.25s, Curve::OutSine, [this](double y) { downloadY = y; });
        // Comes last because DownloadImage can fail before its first wait and call
        // EnableDownload(false), which needs isDownload set and the opening tween stored to
        // reverse it.
        DownloadImage();
        return;
    }
    m_downloadTween = Tween::Run(
        this, *downloadY, -downloadPanelHeight, 0.25s, Curve::OutSine, [this](double y) { downloadY = y; },
        [this] { canDownload = true; });
}

Routine GaleriaVisor::DownloadImage()
{
    // The index is kept from the start, so stepping to another photo during the wait does not
    // change which one is saved.
    const int id = *mediaID;
    const int token = manager->GalleryToken();
    downloadText = QStringLiteral("Descargando...");
    // The picture may not have been asked for yet (the viewer is still sliding in), or it failed before.
    const GaleriaObject::GalleryItem* item = manager->Item(id);
    if (item && !item->isLoadingImage && item->tex.isNull())
        manager->LoadTexture(id);
    for (;;) {
        item = token == manager->GalleryToken() ? manager->Item(id) : nullptr;
        if (!item || !item->isLoadingImage)
            break;
        co_await NextFrame();
    }
    const bool available = item && !item->tex.isNull();
    qCDebug(lcGallery) << "Is texture available? " << available;
    if (!available) {
        Warn();
        EnableDownload(false);
        co_return;
    }
    if (!GalleryDownloadImage::instance) {
        Warn();
        EnableDownload(false);
        co_return;
    }
    // Picture, id and title are copied before the wait on the album, during which the gallery may
    // change and the item go away.
    const QImage picture = item->tex;
    const int idImagen = item->id_imagen;
    const QString galeria = *manager->galleryTitleText;
    auto written = std::make_shared<std::optional<bool>>();
    const Routine saving =
        GalleryDownloadImage::instance->SaveImage(picture, idImagen, galeria, QStringLiteral("Velunda"), written);
    co_await saving;
    // An answer that was never filled in counts as a failure.
    if (written->value_or(false)) {
        DownloadComplete();
        co_return;
    }
    Warn();
    EnableDownload(false);
}

void GaleriaVisor::DownloadComplete()
{
    downloadText = QStringLiteral("¡Descarga exitosa!");
    downloadDone = true;
    DelayCloseDownload();
}

Routine GaleriaVisor::DelayCloseDownload()
{
    // Leaves the success text readable for a second before the panel slides away.
    co_await Wait(1s);
    EnableDownload(false);
}

void GaleriaVisor::Warn()
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente."),
                                                  true, false, false);
}

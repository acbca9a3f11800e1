/*
 * Drives a paged news list and the detail panel that slides over it. Requests leave through the
 * host with a mode, and replies return through `SetJSON`: modes 0 and 1 add rows, mode 2 fills the
 * detail. A tapped row, a step and a preselected item share one path: `LoadNoticiaDetalle`,
 * `Detail`, the pictures if the format has them, then `UpdateContent`, which shows the text or the
 * video layer. A serial raised with each detail request discards late results, and the state flags
 * keep taps, steps and the back key from overlapping.
 */
#include "news/common/NoticiasFeed.h"

#include "core/data/DataConverters.h"
#include "core/data/DateValues.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "device/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/RichText.h"
#include "engine/Tween.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcNews, "news")

namespace {

/// The size at which list and header pictures are kept: the picture box of a news card.
constexpr QSize CardPicture(984, 372);

// An invalid date gives a blank instead of the 0 that `QDate::day` would return; 2024-03-07 gives
// "7", without a leading zero.
QString DayText(QDate date)
{
    return date.isValid() ? QString::number(date.day()) : QString();
}

// The validity check keeps month 0, which an invalid `QDate` reports, away from the month lookup.
QString MonthText(QDate date)
{
    return date.isValid() ? DateValues::GetMonthShort(date.month()) : QString();
}

} // namespace

NoticiasFeed::NoticiasFeed(Host* host, int tipo, QObject* parent)
    : QObject(parent)
    , wsMode(tipo)
    , m_host(host)
{
    // The panel starts transparent and parked at `baseOffsetX`, the position from which the first
    // `EnableNoticia` slides it in.
    noticiaPanel.alpha = 0;
    noticiaPanel.SetOffset(baseOffsetX, 1);
    bodyLinks.baseSize = 42;
    bodyLinks.color = QColor(0x10, 0x26, 0x2A);
    connect(&bodyLinks, &OpenHyperLink::OnOpenLink, this, &NoticiasFeed::OpenURL);
    connect(Device::orientation(), &Orientation::deviceWayChanged, this, &NoticiasFeed::FollowOrientation);
}

NoticiasFeed::~NoticiasFeed()
{
    // The permission to rotate belongs to the device, not to this object, so a feed destroyed with
    // its video open must give it back.
    if (canRotate)
        Device::orientation()->allowRotation(false);
}

QList<NoticiaObject::NoticiaItem> NoticiasFeed::Items(const QList<NoticiaObject::NotListaData>& page)
{
    QList<NoticiaObject::NoticiaItem> items;
    for (const NoticiaObject::NotListaData& data : page) {
        NoticiaObject::NoticiaItem item;
        item.data = data;
        items.append(item);
    }
    // Both conversions run before the page joins the list, so a row never appears there without
    // its title and date fields worked out.
    ConvertTitle(items);
    ConvertDate(items);
    return items;
}

void NoticiasFeed::ConvertTitle(QList<NoticiaObject::NoticiaItem>& items)
{
    for (NoticiaObject::NoticiaItem& item : items) {
        // The order matters: the styled HTML is made from the split title, not from the raw one.
        item.tituloConvert = DataConverters::GenerateNoticiaTitleSplitFinal(item.data.titulo);
        item.tituloHtml = RichText::ToStyled(item.tituloConvert).html;
    }
}

void NoticiasFeed::ConvertDate(QList<NoticiaObject::NoticiaItem>& items)
{
    // Only the exact pattern is accepted. Other text leaves an invalid date, which `DayText` and
    // `MonthText` later turn into blanks.
    for (NoticiaObject::NoticiaItem& item : items)
        item.fechaConvert = QDate::fromString(item.data.fecha, u"yyyy-MM-dd");
}

void NoticiasFeed::LoadStartData(int userId)
{
    userID = userId;
    Form form;
    form.add(u"is_test"_qs, PhpManager::TestFlag());
    // A `uid` of 0 asks for the first page; `ReloadNoticias` posts the last id held in its place.
    form.add(u"uid"_qs, 0);
    form.add(u"limite"_qs, listLimit);
    form.add(u"id_usuario"_qs, userID);
    form.add(u"tipo"_qs, wsMode);
    m_host->Request(PhpManager::GetNoticiasWebService(0), form, 0);
}

void NoticiasFeed::ClearPreselection()
{
    hasNoticiaSelectedFromOutside = false;
}

void NoticiasFeed::SetJSON(const QString& json, int mode)
{
    switch (mode) {
    case 0:
        FirstPage(json);
        break;
    case 1:
        FollowingPage(json);
        break;
    case 2:
        Detail(json);
        break;
    default:
        qCDebug(lcNews) << "Wrong mode ERROR";
    }
}

void NoticiasFeed::FirstPage(const QString& json)
{
    const auto page = Json::Read<NoticiaObject::MainListNotData>(json);
    if (!page) {
        qCDebug(lcNews) << "The first page of news cannot be read";
        m_host->Unreadable(0);
        return;
    }
    lista.AddNoticias(Items(page->Noticias));
    currentLimit = lista.LastId();
    // Remembers that the ids are used up: with a last id of 1 or less, `ReloadNoticias` refuses to
    // ask for another page.
    hasBeenSet = hasBeenSet || currentLimit < 2;
    if (!IsPreselected())
        m_host->FirstPageShown();
    // A short page marks the end. With a limit of 8, 5 items stop the paging, while exactly 8
    // leave it open and the next request finds out.
    if (page->Noticias.size() < listLimit) {
        qCDebug(lcNews) << "End noticia";
        stopCargaNoticias = true;
    }
    // Raised only after the rows are in, because `UpdateContent` waits for this flag and then
    // looks the preselected item up in the list.
    hasLoadedStartNoticias = true;
}

void NoticiasFeed::OnGetItemByIndex(int index)
{
    if (!lista.Has(index))
        return;
    // Asks ahead of the end: with 8 rows loaded, showing index 6 or 7 requests the next page.
    // `cargarNoticias` holds off repeats as more rows are shown, until a page arrives or fails, or
    // a list picture comes in.
    if (index >= lista.Count() - 2 && !cargarNoticias) {
        ReloadNoticias();
        cargarNoticias = true;
    }
    // The slot is given once and then kept, so a row has the same colour when it is scrolled back
    // into view. Slots run 0, 1, 2, 0 in the order in which rows are first shown.
    if (lista.At(index).interval < 0) {
        lista.SetInterval(index, colorInterval);
        colorInterval = (colorInterval + 1) % 3;
    }
    if (lista.At(index).textura.isNull())
        GetImagen(index, false);
}

// Returns true only when a request was really posted; `WaitForNextPage` relies on that to know
// whether a reply will come. One page at most is in flight, since a second request would post the
// same last id.
bool NoticiasFeed::ReloadNoticias()
{
    if (*stopCargaNoticias || isReloadingNoticia || (hasBeenSet && currentLimit <= 1))
        return false;
    isReloadingNoticia = true;
    qCDebug(lcNews) << "Reloading Noticias";
    hasBeenSet = true;
    // The loading sign is for a user waiting on "next"; paging caused by scrolling stays silent.
    if (m_nextWaitsForPage)
        m_host->ShowLoading(true);
    qCDebug(lcNews) << "currentLimit:" << currentLimit;
    Form form;
    form.add(u"is_test"_qs, PhpManager::TestFlag());
    form.add(u"uid"_qs, currentLimit);
    form.add(u"limite"_qs, listLimit);
    form.add(u"id_usuario"_qs, userID);
    form.add(u"tipo"_qs, wsMode);
    m_host->Request(PhpManager::GetNoticiasWebService(0), form, 1);
    return true;
}

void NoticiasFeed::FollowingPage(const QString& json)
{
    isReloadingNoticia = false;
    qsizetype added = 0;
    // A reply without this key means that no items are left. One that has the key but cannot be
    // parsed counts as an empty page, so it ends the paging too, as 0 is below the limit.
    if (json.contains(u"Noticias")) {
        qCDebug(lcNews) << "quedan noticias";
        const auto page = Json::Read<NoticiaObject::TempListNotData>(json);
        const QList<NoticiaObject::NotListaData> items = page ? page->Noticias : QList<NoticiaObject::NotListaData>();
        added = items.size();
        lista.AddNoticias(Items(items));
        currentLimit = lista.LastId();
        cargarNoticias = false;
        if (added < listLimit) {
            qCDebug(lcNews) << "End noticia";
            stopCargaNoticias = true;
        }
    } else {
        qCDebug(lcNews) << "no hay noticias";
        stopCargaNoticias = true;
    }
    // Only a "next" that waits for this page steps onto it; scrolling to the end leaves the open item alone.
    if (!m_nextWaitsForPage)
        return;
    m_nextWaitsForPage = false;
    // Steps on only if the page brought the item; otherwise the faded-out detail has to be brought
    // back, or the panel would stay empty.
    if (added > 0 && lista.Has(*currentNoticiaIndex + 1))
        LoadNoticiaOpen(1);
    else
        RestoreCurrent();
}

// Downloads a row's picture, either for the list or, with `isOpen`, for an item being stepped onto
// whose detail request waits for it. Only list calls are dropped when the same row is already
// downloading: an opening call must run to its end, because it carries the rest of the step.
Routine NoticiasFeed::GetImagen(int i, bool isOpen)
{
    if (isOpen)
        m_host->ShowLoading(true);
    else if (m_downloading.contains(i))
        co_return;
    m_downloading.insert(i);
    const QString url = lista.At(i).data.imagen;
    // Decoded off the main thread, at the size of a card.
    const PictureDownload::PictureReply reply = co_await PictureDownload::Get(url, CardPicture, Picture::Fit::Cover);
    // Taken out before the result is checked, so a picture that failed is tried again the next
    // time its row is shown.
    m_downloading.remove(i);
    const QImage picture = reply.image;
    if (!reply.ok()) {
        qCDebug(lcNews).noquote() << u"Picture failed: "_qs + url + u' ' + reply.errorText;
        if (isOpen) {
            m_host->ShowLoading(false);
            m_host->Warn(ProblemText);
            // The old layer has already faded out and the new detail was never requested, so the
            // whole panel closes. The changing flag is cleared by hand because no `FadeLayerIn`
            // will follow to do it.
            EnableNoticia(false, false);
            isNoticiaOpenChanging = false;
        }
        co_return;
    }
    lista.SetTextura(i, picture);
    // The index is compared again because the open item may have changed during the download; the
    // picture is then kept in the list but does not touch the header.
    if (isOpen && i == *currentNoticiaIndex) {
        header = picture;
        UpdateTitleOpenNoticia();
    } else if (!isOpen) {
        cargarNoticias = false;
    }
}

void NoticiasFeed::SetNoticia(int index)
{
    // The detail header takes its picture from the row, so a row without one cannot be opened yet.
    if (!lista.Has(index) || lista.At(index).textura.isNull())
        return;
    if (*isNoticiaOpen || *isNoticiaAnimating || *isLoadingDetalle)
        return;
    OpenNoticia(index);
    m_host->RowTapped(lista.At(index));
}

// Fills the header from the list's own data and requests the body. The panel itself stays closed
// until `UpdateContent` opens it, so the user does not see a half-filled detail.
void NoticiasFeed::OpenNoticia(int index)
{
    const NoticiaObject::NoticiaItem& item = lista.At(index);
    currentNoticiaIndex = index;
    currentNoticia = item.data.id;
    currentFormato = item.data.formato_app;
    isVideoMode = item.data.formato_app == 5;
    isReportero = item.data.formato_app == 2;
    titulo = item.tituloHtml;
    dia = DayText(item.fechaConvert);
    mes = MonthText(item.fechaConvert);
    header = item.textura;
    LoadNoticiaDetalle();
    // The row is marked at once, without waiting for the service to answer the post below.
    lista.SetVistoOnList(item.data.id);
    SendingVisto(item.data.id);
}

// Does the work of `OpenNoticia` from values handed in, since the list may not be loaded yet. The
// list index is therefore left unset here and looked up in `UpdateContent`. A date stamp that
// cannot be read leaves day and month blank.
void NoticiasFeed::SetParametersAtStart(const NoticiaStart::NotTempData& start)
{
    hasNoticiaSelectedFromOutside = true;
    const std::optional<QDateTime> stamp = DateValues::ConvertFechaJSON(start.date);
    const QDate date = stamp ? stamp->date() : QDate();
    currentNoticia = start.id;
    currentFormato = start.formato;
    isVideoMode = start.formato == 5;
    isReportero = start.formato == 2;
    titulo = RichText::ToStyled(start.title).html;
    dia = DayText(date);
    mes = MonthText(date);
    header = start.texture;
    UpdateTitleOpenNoticia();
}

// The common tail of a preselected item and of a step. The current id and the header must be set
// before the call, as both requests use `currentNoticia`.
void NoticiasFeed::UpdateTitleOpenNoticia()
{
    SendingVisto(*currentNoticia);
    LoadNoticiaDetalle();
}

void NoticiasFeed::LoadNoticiaDetalle()
{
    m_host->ShowLoading(true);
    // Blocks taps, steps and the back key until `UpdateContent` or `Failed` clears it.
    isLoadingDetalle = true;
    // From here on, routines still running for an earlier detail see a different serial and stop
    // without touching the new one.
    ++m_serial;
    qCDebug(lcNews) << "id noticia:" << *currentNoticia;
    Form form;
    form.add(u"id"_qs, *currentNoticia);
    form.add(u"tipo_texto"_qs, 2);
    m_host->Request(PhpManager::GetNoticiasWebService(1), form, 2);
}

// Posts directly rather than through the host's `Request`, so a mark that fails does not reach
// `Failed` and disturbs neither the loading state nor the open detail.
Routine NoticiasFeed::SendingVisto(int id)
{
    Form form;
    form.add(u"is_test"_qs, PhpManager::TestFlag());
    form.add(u"id_noticia"_qs, id);
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    const Reply reply = co_await Http::Post(PhpManager::GetNoticiasWebService(2), form.encoded());
    Log::Reply(lcNews(), u"Visto noticia: ", reply.text());
    m_host->SeenMarked();
}

// Plain replacements in a fixed order. `<font color=#FF0000>Hoy</font>` becomes
// `<color=#FF0000>Hoy</color>`, because dropping "font " leaves the attribute as the tag name. `<a
// href="u">x</a>` becomes `<color=#4A9FDC><link="u">x</link></color>`.
QString NoticiasFeed::CleanBody(QString text)
{
    text.replace(u"<span>"_qs, QString());
    text.replace(u"</span>"_qs, QString());
    // Only the tags themselves: an address such as ".../fontana" keeps its letters.
    text.replace(u"</font"_qs, u"</color"_qs);
    text.replace(u"<font "_qs, u"<"_qs);
    text.replace(u"<a href"_qs, u"<color=#4A9FDC><link"_qs);
    text.replace(u"</a>"_qs, u"</link></color>"_qs);
    return text;
}

// Keeps the proportions: 1992 x 800 is twice the 996 width, so it is shown 400 high; 498 x 300 is
// enlarged to 600. The check also avoids a division by zero for a null image, whose 0 hides the
// slot.
double NoticiasFeed::FittedHeight(QSize size)
{
    if (size.width() <= 0)
        return 0;
    return size.height() / (size.width() / PictureWidth);
}

void NoticiasFeed::Detail(const QString& json)
{
    const auto reply = Json::Read<NoticiaObject::MainNoticiaDetalleData>(json);
    // A reply that parses but has no `Noticia` is treated like an unreadable one, and the host
    // decides what follows.
    if (!reply || !reply->Noticia) {
        qCDebug(lcNews) << "The news item cannot be read";
        m_host->Unreadable(2);
        return;
    }
    m_detalle = *reply->Noticia;
    Q_EMIT scrollReset();
    const int formato = *currentFormato;
    // Formats 1 to 4 share the text layer, so the previous item's pictures and heights are cleared
    // first; otherwise they would show in an item that has none. Format 3 is the full picture
    // without body text, format 2 adds the author card.
    if (formato >= 1 && formato <= 4) {
        bodyVisible = formato != 3;
        autorVisible = formato == 2;
        imagen_cuerpo_full_tex = QImage();
        fullHeight = 0;
        imagen_cuerpo_2_tex = QImage();
        height2 = 0;
        imagen_cuerpo_3_tex = QImage();
        height3 = 0;
        autorFoto = QImage();
    } else if (formato != 5) {
        qCDebug(lcNews) << "Wrong Formato ERROR";
    }
    if (formato == 2) {
        autorNombre = QStringLiteral("%1 %2").arg(m_detalle.usuario.nombre, m_detalle.usuario.apellido).trimmed();
        autorCargo = m_detalle.usuario.car;
    }
    bodyLinks.markup = CleanBody(m_detalle.texto_noticia);
    if (formato == 5)
        videoUrl = m_detalle.url_video;
    // Formats 2 to 4 can carry pictures and are shown after those have been fetched. Format 1 and
    // the video go straight to `UpdateContent`.
    if (formato >= 2 && formato <= 4)
        WaitForNoticiaImagenes(m_serial);
    else
        UpdateContent(*isVideoMode, m_serial);
}

// Fetches the pictures one after another and only then shows the detail, so the layout does not
// jump as they arrive. The detail and its format are copied first, since a newer reply may
// overwrite the members while this routine is suspended.
Routine NoticiasFeed::WaitForNoticiaImagenes(int serial)
{
    const NoticiaObject::NoticiaDetalleData detalle = m_detalle;
    const int formato = *currentFormato;
    if (formato == 2 && !detalle.usuario.url_img.isEmpty())
        co_await LoadNoticiaImagen(detalle.usuario.url_img, -1, serial);
    if (formato == 3) {
        co_await LoadNoticiaImagen(detalle.imagen.imagen_cuerpo_full, 3, serial);
    } else {
        if (!detalle.imagen.imagen_cuerpo_2.isEmpty())
            co_await LoadNoticiaImagen(detalle.imagen.imagen_cuerpo_2, 1, serial);
        if (!detalle.imagen.imagen_cuerpo_3.isEmpty())
            co_await LoadNoticiaImagen(detalle.imagen.imagen_cuerpo_3, 2, serial);
    }
    if (serial == m_serial)
        UpdateContent(false, serial);
}

// The address is taken by value because the routine outlives the caller's expression. Slot -1 is
// the author's photo, cropped to 192 x 192; the others go to `SetTexture`.
Routine NoticiasFeed::LoadNoticiaImagen(QString url, int slot, int serial)
{
    const Reply reply = co_await Http::Get(url, {}, Http::Body::Media);
    // Checked after the wait and before storing, or a slow picture would land in the item opened
    // meanwhile.
    if (serial != m_serial)
        co_return;
    if (slot < 0) {
        autorFoto = Picture::Decode(reply.body, QSize(192, 192), Picture::Fit::Cover, true);
        co_return;
    }
    SetTexture(slot, Picture::Decode(reply.body));
}

void NoticiasFeed::SetTexture(int id, const QImage& picture)
{
    // Picture and height are set together; a null picture gives height 0, so its slot takes no
    // room.
    const double height = FittedHeight(picture.size());
    switch (id) {
    case 1:
        imagen_cuerpo_2_tex = picture;
        height2 = height;
        break;
    case 2:
        imagen_cuerpo_3_tex = picture;
        height3 = height;
        break;
    case 3:
        imagen_cuerpo_full_tex = picture;
        fullHeight = height;
        break;
    default:
        qCDebug(lcNews) << "Wrong Tex ID!";
    }
}

QImage NoticiasFeed::GetTexture(int id) const
{
    switch (id) {
    case 1:
        return *imagen_cuerpo_2_tex;
    case 2:
        return *imagen_cuerpo_3_tex;
    case 3:
        return *imagen_cuerpo_full_tex;
    default:
        qCDebug(lcNews) << "Wrong Tex ID!";
        return {};
    }
}

// Switches layers with no animation, for a panel that is still out of sight. The unused layer is
// also moved aside, so it does not lie over the shown one.
void NoticiasFeed::ShowLayer(bool video)
{
    GenericPanel& shown = Layer(video);
    GenericPanel& other = Layer(!video);
    shown.alpha = 1;
    shown.EnableCanvasProperties(true);
    shown.SetOffset(0, 1);
    other.alpha = 0;
    other.EnableCanvasProperties(false);
    other.SetOffset(baseOffsetX, 1);
}

// The last step of each detail, with three cases: a preselected item is revealed already open, a
// step fades the new content in, and a tapped row slides the panel in. The loading flags are
// cleared at the end in all three.
Routine NoticiasFeed::UpdateContent(bool v, int serial)
{
    // The text layout is measured once its content is in.
    if (!v)
        co_await NextFrame();
    if (serial != m_serial)
        co_return;
    if (IsPreselected()) {
        ShowLayer(v);
        // The detail can arrive before the first page. Waiting one frame at a time lets the list
        // fill, so that the index, from which previous and next count, can be found.
        while (!*hasLoadedStartNoticias) {
            qCDebug(lcNews) << "Noticias hasn't ended";
            co_await NextFrame();
        }
        currentNoticiaIndex = lista.IndexOf(*currentNoticia);
        qCDebug(lcNews) << "currentNoticiaIndex:" << *currentNoticiaIndex;
        // Must come before `EnableNoticia`, whose instant opening clears the preselection.
        m_host->RevealWithDetail();
        EnableNoticia(true, true);
    } else if (*isNoticiaOpen) {
        // The one-second delay outlasts the half-second fade, so the web view is created once the
        // layer is fully visible.
        if (v)
            OpenVideo(true);
        // After a step between text and video the old layer is transparent but still in place, so
        // it is moved away.
        Layer(!v).SetOffset(baseOffsetX, 1);
        FadeLayerIn(v, [] {});
    } else {
        ShowLayer(v);
        EnableNoticia(true, false);
    }
    isLoadingDetalle = false;
    m_host->ShowLoading(false);
}

void NoticiasFeed::EnableNoticia(bool tog, bool instant)
{
    isNoticiaOpen = tog;
    isNoticiaAnimating = true;
    if (tog) {
        noticiaPanel.alpha = 1;
        noticiaPanel.EnableCanvasProperties(true);
        // The instant opening belongs to a preselected item: the host does the revealing, so the
        // panel is simply put in place.
        if (instant) {
            noticiaPanel.SetOffset(0, 1);
            listAlpha = 0;
            ClearPreselection();
            isNoticiaAnimating = false;
            if (*isVideoMode)
                OpenVideo(true);
            return;
        }
        Tween::Run(
            this, noticiaPanel.Position(), 0, 0.5s, Curve::OutSine, [this](double x) { noticiaPanel.SetOffset(x, 1); },
            [this] {
                // The list is hidden only after the slide, as it is still visible beside the
                // moving panel until then. The video waits for the same moment.
                listAlpha = 0;
                isNoticiaAnimating = false;
                if (*isVideoMode)
                    OpenVideo(false);
            });
        return;
    }
    // The list returns before the panel starts to leave, so there is something behind it as it
    // slides away.
    listAlpha = 1;
    if (instant) {
        noticiaPanel.SetOffset(baseOffsetX, 1);
        noticiaPanel.alpha = 0;
        isNoticiaAnimating = false;
        return;
    }
    Tween::Run(
        this, noticiaPanel.Position(), baseOffsetX, 0.5s, Curve::InSine,
        [this](double x) { noticiaPanel.SetOffset(x, 1); },
        [this] {
            isNoticiaAnimating = false;
            noticiaPanel.alpha = 0;
            noticiaPanel.EnableCanvasProperties(false);
        });
}

void NoticiasFeed::ChangeNoticiaOpen(int step)
{
    if (step == 0 || *isNoticiaOpenChanging || !*isNoticiaOpen || *isNoticiaAnimating || *isLoadingDetalle)
        return;
    const int target = *currentNoticiaIndex + step;
    // Past the last row is allowed while more pages may exist: with 8 rows and index 7, target 8
    // fades out and waits for the next page. Once the paging has stopped, the same step does
    // nothing.
    if (target < 0 || (*stopCargaNoticias && target >= lista.Count()))
        return;
    isNoticiaOpenChanging = true;
    // Read before `KillIFrame`, which resets `isVideoMode`; afterwards the text layer would be
    // chosen by mistake.
    const bool video = *isVideoMode;
    if (video)
        KillIFrame();
    GenericPanel& layer = Layer(video);
    layer.EnableCanvasProperties(false);
    Tween::Run(
        this, *layer.alpha, 0, 0.5s, Curve::OutSine, [&layer](double a) { layer.alpha = a; },
        [this, step, target] {
            if (target >= lista.Count())
                WaitForNextPage();
            else
                LoadNoticiaOpen(step);
        });
}

void NoticiasFeed::WaitForNextPage()
{
    // Set before `ReloadNoticias`, which reads it to decide on the loading sign. If no request can
    // be posted it is taken back and the current item returns.
    m_nextWaitsForPage = true;
    m_host->ShowLoading(true);
    // A page already in flight decides when it arrives.
    if (isReloadingNoticia)
        return;
    if (!ReloadNoticias()) {
        m_nextWaitsForPage = false;
        RestoreCurrent();
    }
}

// Brings back the item that was faded out. Its content is still in the layer, so nothing is
// requested; the video mode is worked out again from the format because `KillIFrame` cleared it.
void NoticiasFeed::RestoreCurrent()
{
    m_host->ShowLoading(false);
    isVideoMode = *currentFormato == 5;
    FadeLayerIn(*isVideoMode, [this] {
        if (*isVideoMode)
            OpenVideo(false);
    });
}

void NoticiasFeed::FadeLayerIn(bool video, std::function<void()> then)
{
    GenericPanel& layer = Layer(video);
    layer.SetOffset(0, 1);
    Tween::Run(
        this, *layer.alpha, 1, 0.5s, Curve::OutSine, [&layer](double a) { layer.alpha = a; },
        [this, &layer, then = std::move(then)] {
            // A step ends here: `isNoticiaOpenChanging` stays up from the fade-out through loading
            // until the new layer is fully in, which blocks a second step.
            isNoticiaOpenChanging = false;
            layer.EnableCanvasProperties(true);
            then();
        });
}

// The caller makes sure that the row at the new index exists. When its picture is missing,
// `GetImagen` fetches it first and then carries on with the detail request.
void NoticiasFeed::LoadNoticiaOpen(int step)
{
    currentNoticiaIndex = *currentNoticiaIndex + step;
    const int index = *currentNoticiaIndex;
    const NoticiaObject::NoticiaItem& item = lista.At(index);
    currentNoticia = item.data.id;
    currentFormato = item.data.formato_app;
    Q_EMIT scrollReset();
    m_host->Stepped(item);
    isVideoMode = item.data.formato_app == 5;
    isReportero = item.data.formato_app == 2;
    titulo = item.tituloHtml;
    dia = DayText(item.fechaConvert);
    mes = MonthText(item.fechaConvert);
    if (!item.textura.isNull()) {
        header = item.textura;
        UpdateTitleOpenNoticia();
    } else {
        GetImagen(index, true);
    }
}

void NoticiasFeed::Failed(int mode, const QString& warning)
{
    if (mode == 1) {
        // Paging stays alive: the next scroll to the end or "next" asks again.
        isReloadingNoticia = false;
        cargarNoticias = false;
    }
    // Giving up the preselection ends the handling here, without a warning from the feed.
    if (IsPreselected()) {
        ClearPreselection();
        m_host->ShowLoading(false);
        return;
    }
    m_host->ShowLoading(false);
    isLoadingDetalle = false;
    if (!warning.isEmpty())
        m_host->Warn(warning);
    // The waiting "next" returns to the item it left. The changing flag is not cleared at once,
    // because the fade in `RestoreCurrent` does so when it ends.
    if (mode == 1 && m_nextWaitsForPage) {
        m_nextWaitsForPage = false;
        RestoreCurrent();
        return;
    }
    isNoticiaOpenChanging = false;
}

bool NoticiasFeed::BackButton()
{
    // Reports the key as handled while something is moving or loading, so the owner does not leave
    // the section in the middle of a change.
    if (*isNoticiaAnimating || *isNoticiaOpenChanging || *isLoadingDetalle)
        return true;
    if (picViewer.GetActiveState()) {
        picViewer.EnablePicViewer(false);
        return true;
    }
    if (*isNoticiaOpen) {
        EnableNoticia(false, false);
        KillIFrame();
        return true;
    }
    return false;
}

// A deep link carries its JSON with asterisks in place of quotes: `{*id_modulo*:3}` becomes
// `{"id_modulo":3}` before it goes to the host.
void NoticiasFeed::OpenURL(QString u)
{
    if (u.contains(u"id_modulo")) {
        u.replace(u'*', u'"');
        m_host->OpenShortcut(u);
        return;
    }
    Device::links()->open(u);
}

void NoticiasFeed::ClickOnBigImage()
{
    qCDebug(lcNews) << "Clicking on big image!";
    if (m_detalle.imagen.url_full.isEmpty())
        picViewer.SetImage(GetTexture(3));
    else
        OpenURL(m_detalle.imagen.url_full);
}

void NoticiasFeed::ClickImage(int id)
{
    if (id == 1 || id == 2)
        picViewer.SetImage(GetTexture(id));
    else
        qCDebug(lcNews) << "Wrong Tex ID!";
}

// Created on demand. After `KillIFrame` deletes the object the `QPointer` reads as null, so the
// next video gets a fresh one.
QObject* NoticiasFeed::VideoSteps()
{
    if (!m_videoSteps)
        m_videoSteps = new QObject(this);
    return m_videoSteps;
}

void NoticiasFeed::OpenVideo(bool delayed)
{
    // The lambda takes its values as parameters and captures nothing: captures would die with the
    // temporary lambda while the routine is still waiting.
    if (delayed) {
        // The first argument owns the routine: deleting it cancels the step.
        [](QObject* steps, NoticiasFeed* feed) -> Routine {
            Q_UNUSED(steps)
            co_await Wait(1s);
            qCDebug(lcNews) << "DelayLoadVideoAtStart";
            feed->OpenVideo(false);
        }(VideoSteps(), this);
        return;
    }
    if (!*hasWebView) {
        hasWebView = true;
        videoAlpha = 0;
    }
    DelayVideo(VideoSteps(), this);
}

// Static, so that the steps object and not the feed is the first argument; a member routine would
// have the feed there and would survive `KillIFrame`.
Routine NoticiasFeed::DelayVideo(QObject* steps, NoticiasFeed* feed)
{
    // The first argument owns the routine: deleting it cancels the step.
    co_await NextFrame();
    feed->videoOrientationID = 0;
    Tween::Run(steps, 0, 1, 0.4s, Curve::Linear, [feed](double a) { feed->videoAlpha = a; });
    // Must be set before `FollowOrientation`, which ignores calls without it. That call is made by
    // hand because a device already held sideways sends no change signal.
    feed->canRotate = true;
    Device::orientation()->allowRotation(true);
    feed->FollowOrientation();
}

void NoticiasFeed::FollowOrientation()
{
    if (!canRotate || !*isNoticiaOpen || !*isVideoMode)
        return;
    videoOrientationID = *Device::orientation()->deviceWay == Orientation::Landscape ? 1 : 0;
}

void NoticiasFeed::KillIFrame()
{
    // Goes first, so no pending step can bring the web view back after the reset below. Deleting a
    // null pointer is harmless, which lets this run with no video open. `currentFormato` is kept,
    // and `RestoreCurrent` uses it to recover the video mode.
    delete m_videoSteps;
    hasWebView = false;
    videoAlpha = 0;
    canRotate = false;
    isVideoMode = false;
    videoOrientationID = 0;
    Device::orientation()->allowRotation(false);
}

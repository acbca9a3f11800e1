/*
 * Loads the channel in a chain of requests, each sent when the one before is answered: categories
 * (mode 0), the featured video (1), the most viewed (2) and, when a link named a video, that video
 * (4). SetJSON drives the chain and LayoutThenGoOn ends it or asks for the linked video. Searching
 * swaps the main panel for the search panel, and a serial number discards late replies. Playing a
 * video slides its panel in, then OpenVideo creates the web view and allows rotation. The delayed
 * opening steps hang on one owner object, which KillIFrame deletes to stop them.
 */
#include "news/tv/TVManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "device/Device.h"
#include "device/Orientation.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

TVManager::TVManager(QQuickItem* parent)
    : SectionBase(parent)
{
    connect(&m_categorias, &TVCategoriaManager::chosen, this, &TVManager::SetCategoria);
    connect(Device::orientation(), &Orientation::deviceWayChanged, this, &TVManager::FollowOrientation);
}

TVManager::~TVManager()
{
    // The orientation object is shared with the rest of the app, so a permission still held by
    // this section is given back here.
    if (canRotate)
        Device::orientation()->allowRotation(false);
}

void TVManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void TVManager::OnActivated()
{
    SectionBase::OnActivated();
    // The handle is kept so that OnDeactivated can cut the connection; a second activation would
    // otherwise load everything twice.
    m_startData = connect(this, &SectionBase::OnCheckProfileExistence, this, &TVManager::LoadCategorias);
}

void TVManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_startData);
}

void TVManager::OnStarted()
{
    SectionBase::OnStarted();
    // The item is the channel's only when the link named the channel; it is taken, and so cleared, at once.
    if (mainInstance)
        shortcutItem = mainInstance->TakeShortcutItem(ModuleId);
    // Both an empty id and "-1", the member's initial value, mean that no link named a video.
    loadedFromOutside = !shortcutItem.isEmpty() && shortcutItem != u"-1"_qs;
    mainPanel.SetOffset(0, 1);
    mainPanel.alpha = 1;
    searchPanel.Init(baseOffsetX);
    videoPanel.Init(baseOffsetX);
    CheckIfProfilesExists();
}

void TVManager::LoadCategorias()
{
    LoadJSON(PhpManager::GetTVWebService(3), 0);
}

void TVManager::SetJSON(const QString& json, int mode)
{
    // A reply can arrive after the section has begun to close, and must not continue the chain.
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        // An unreadable reply counts as an empty list: the drop-down then holds just "Inicio" and
        // the chain goes on.
        m_categorias.SetCategorias(Json::Read<TVObject::CategoriasData>(json).value_or(TVObject::CategoriasData()));
        LoadJSON(PhpManager::GetTVWebService(0), 1);
        return;
    case 1: {
        const TVObject::Videos videos = Json::Read<TVObject::Videos>(json).value_or(TVObject::Videos());
        // Without a featured video the chain stops here, and the most viewed are not requested.
        if (videos.lista_videos.isEmpty()) {
            ErrorJSONid(0);
            return;
        }
        // The whole record is kept because SetDestacado needs its id and address later; the tile
        // shows only the three fields below.
        destacadoVideo = videos.lista_videos.first();
        destacadoTitulo = destacadoVideo.nombre;
        destacadoDes = destacadoVideo.des;
        destacadoThumb = destacadoVideo.img_url_video;
        LoadJSON(PhpManager::GetTVWebService(1), 2);
        return;
    }
    case 2: {
        // The channel has a fixed set of tiles: more videos than tiles are left out.
        const TVObject::Videos videos = Json::Read<TVObject::Videos>(json).value_or(TVObject::Videos());
        // With four tiles, six videos are cut to the first four, while three are kept as they are.
        m_masVistos.Set(videos.lista_videos.mid(0, MasVistosTiles));
        LayoutThenGoOn();
        return;
    }
    case 4: {
        const std::optional<TVObject::VideoOnly> only = Json::Read<TVObject::VideoOnly>(json);
        if (only && !only->video_id.url_video.isEmpty()) {
            const TVObject::VideoData& video = only->video_id;
            // The linked video opens without the slide. The id comes from the link itself, not
            // from the reply.
            LoadVideo(shortcutItem, video.url_video, video.nombre, video.des, true);
        } else {
            qCDebug(lcNews) << "No video for the link" << shortcutItem;
        }
        // The section is revealed whether or not the link led to a video.
        loadedFromOutside = false;
        MoveMainRectAtStart();
        return;
    }
    default:
        qCDebug(lcNews) << "Wrong Mode ERROR";
    }
}

Routine TVManager::LayoutThenGoOn()
{
    // Gives the view a frame to lay out the new tiles. The section may start closing during that
    // frame, hence the check after it.
    co_await NextFrame();
    if (IsClosing())
        co_return;
    if (loadedFromOutside) {
        const QString address =
            PhpManager::GetTVWebService(6) + u"?id_video="_qs + PhpManager::QueryValue(shortcutItem);
        LoadJSON(address, 4);
        co_return;
    }
    MoveMainRectAtStart();
}

void TVManager::SetDestacado()
{
    if (!destacadoVideo.url_video.isEmpty())
        LoadVideo(destacadoVideo.id_video, destacadoVideo.url_video, destacadoVideo.nombre, destacadoVideo.des, false);
}

void TVManager::SetVideo(int row, bool search)
{
    // At gives null for a row outside the list, and the tap then does nothing.
    const TVObject::VideoData* video = search ? m_busqueda.At(row) : m_masVistos.At(row);
    if (video)
        LoadVideo(video->id_video, video->url_video, video->nombre, video->des, false);
}

void TVManager::LoadVideo(const QString& i, const QString& u, const QString& t, const QString& d, bool skipLean)
{
    // The address and captions are in place before the panel starts to move, since OpenVideo takes
    // no arguments and relies on them.
    url = u;
    videoTitle = t;
    videoDesc = d;
    SendVisto(i);
    AnalyticsSettings::Send(u"ZELTA TV - "_qs, t, 0);
    EnableVideo(true, skipLean);
}

// Reports the video as seen; nobody waits for the result and the reply is only logged. The id is
// taken by value because the caller's reference may point into a list row that is replaced while
// the request runs.
Routine TVManager::SendVisto(QString id)
{
    Form form;
    form.add(u"id_video"_qs, id);
    const Reply reply = co_await Http::Post(PhpManager::GetTVWebService(4), form.encoded());
    Log::Reply(lcNews(), u"Visto: ", reply.text());
}

void TVManager::EnableVideo(bool tog, bool skipLean)
{
    // Refuses a call while the panel is sliding in or out, and one that asks for the state it
    // already has.
    if (*isOpeningVideo || *isVideo == tog)
        return;
    isVideo = tog;
    isOpeningVideo = true;
    if (tog) {
        videoPanel.alpha = 1;
        if (skipLean) {
            // The panel is put in place at once, and a one-second wait takes the place of the
            // slide before the web view opens.
            videoPanel.SetOffset(0, 1);
            // The lambda captures nothing and takes its pointers as parameters: a coroutine keeps
            // copies of its parameters, but captures would die with the temporary lambda at the
            // first wait.
            [](QObject* steps, TVManager* tv) -> Routine {
                Q_UNUSED(steps)
                co_await Wait(1s);
                tv->isOpeningVideo = false;
                tv->OpenVideo();
            }(VideoSteps(), this);
            return;
        }
        Tween::Run(
            VideoSteps(), videoPanel.Position(), 0, 0.5s, Curve::OutSine,
            [this](double x) { videoPanel.SetOffset(x, 1); },
            [this] {
                isOpeningVideo = false;
                OpenVideo();
            });
        return;
    }
    canRotate = false;
    Device::orientation()->allowRotation(false);
    videoOrientationID = 0;
    // The closing slide belongs to the section, not to VideoSteps(), because BackButton has just
    // deleted that object through KillIFrame.
    Tween::Run(
        this, videoPanel.Position(), baseOffsetX, 0.5s, Curve::OutSine,
        [this](double x) { videoPanel.SetOffset(x, 1); },
        [this] {
            // Hidden only once the panel has left, so that the slide out can be seen.
            videoPanel.alpha = 0;
            isOpeningVideo = false;
        });
}

QObject* TVManager::VideoSteps()
{
    // The pointer is a QPointer and turns null when KillIFrame deletes the object, so the next
    // video gets a fresh owner.
    if (!m_videoSteps)
        m_videoSteps = new QObject(this);
    return m_videoSteps;
}

void TVManager::OpenVideo()
{
    if (!*hasWebView) {
        hasWebView = true;
        // The web view starts invisible and is faded in a frame later, over 0.4 seconds.
        videoAlpha = 0;
    }
    [](QObject* steps, TVManager* tv) -> Routine {
        co_await NextFrame();
        tv->videoOrientationID = 0;
        Tween::Run(steps, 0, 1, 0.4s, Curve::Linear, [tv](double a) { tv->videoAlpha = a; });
        tv->canRotate = true;
        Device::orientation()->allowRotation(true);
        co_await Wait(1s);
        // The signal only reports changes, so a device already held in landscape is picked up by
        // asking once.
        tv->FollowOrientation();
    }(VideoSteps(), this);
}

void TVManager::FollowOrientation()
{
    // The signal is connected for the section's whole life, so turns made without an open video
    // are filtered here.
    if (!canRotate || !*isVideo)
        return;
    videoOrientationID = *Device::orientation()->deviceWay == Orientation::Landscape ? 1 : 0;
}

void TVManager::KillIFrame()
{
    // Ends the delayed steps of the video too, so that nothing opens it again once it is closed.
    delete m_videoSteps;
    hasWebView = false;
    videoAlpha = 0;
    canRotate = false;
    videoOrientationID = 0;
    Device::orientation()->allowRotation(false);
}

void TVManager::SetSearch(const QString& text)
{
    searchText = text;
    Search();
}

void TVManager::ClearSearch()
{
    // The view empties its input first; the search then falls back to the chosen category, or to
    // the main panel if there is none.
    Q_EMIT searchCleared();
    searchText = QString();
    Search();
}

void TVManager::SetCategoria(int id)
{
    // The text stays as it is, so choosing a category narrows a running text search.
    currentCategory = id;
    Search();
}

void TVManager::Search()
{
    canClear = !searchText->isEmpty();
    m_busqueda.Set({});
    // Raised even when no request follows, so a reply still on its way cannot fill the list after
    // a return to the main panel.
    const int serial = ++m_searchSerial;
    QString address;
    // Text wins over category and carries it along: text with category 3 asks service 2 for both,
    // text with category 0 leaves id_categoria blank, and category 3 alone asks service 5.
    if (!searchText->isEmpty()) {
        const QString categoria = currentCategory ? PhpManager::QueryValue(currentCategory) : QString();
        address = PhpManager::GetTVWebService(2) + u"?id_categoria="_qs + categoria + u"&texto="_qs
            + PhpManager::QueryValue(*searchText);
    } else if (currentCategory != 0) {
        address = PhpManager::GetTVWebService(5) + u"?id_categoria="_qs + PhpManager::QueryValue(currentCategory);
    } else {
        isSearching = false;
        EnableSearch(false);
        return;
    }
    isSearching = true;
    SearchRequest(address, serial);
    EnableSearch(true);
}

Routine TVManager::SearchRequest(QString address, int serial)
{
    const Reply reply = co_await Http::Get(address);
    Log::Reply(lcNews(), u"JSON: ", reply.text());
    // A later search has been sent: this reply is no longer what the user asked for.
    if (serial != m_searchSerial || IsClosing())
        co_return;
    isSearching = false;
    // After a failure the list stays empty, as Search had cleared it before sending.
    if (reply.failed() || reply.text().isEmpty()) {
        qCDebug(lcNews) << "JSON has problems";
        co_return;
    }
    m_busqueda.Set(Json::Read<TVObject::Videos>(reply.text()).value_or(TVObject::Videos()).lista_videos);
}

void TVManager::EnableSearch(bool tog)
{
    isSearch = tog;
    GenericPanel& hide = tog ? mainPanel : searchPanel;
    GenericPanel& show = tog ? searchPanel : mainPanel;
    // The panels change places at once, without a slide; the hidden one is also moved aside.
    hide.SetOffset(baseOffsetX, 1);
    hide.alpha = 0;
    show.SetOffset(0, 1);
    show.alpha = 1;
}

void TVManager::BackButton()
{
    if (*isStarting)
        return;
    if (!*isVideo) {
        ExitSection(true, true);
        return;
    }
    // The panel cannot close while it opens; removing the video's steps now would leave it open for good.
    if (*isOpeningVideo)
        return;
    // Must come before EnableVideo: it ends the web view and any waiting steps, then the empty
    // panel slides out.
    KillIFrame();
    EnableVideo(false, false);
}

void TVManager::ForceCloseAllPanels()
{
    KillIFrame();
}

void TVManager::Kill()
{
    SceneLoader::CloseScene(u"TV"_qs);
}

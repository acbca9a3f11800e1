/*
 * Drives a section of stacked panels that is filled from web service replies. A tap makes a
 * request tagged with a mode, SetJSON hands the reply to the filler for that mode, and the filler
 * replaces the rows of a pool, starts their pictures and slides the panel in. Picture loads end
 * later, so they carry the serial of the fill that started them and are checked against the shared
 * m_serial. The video adds a web view and device rotation, both of which must be given up on every
 * way out of it.
 */
#include "corporate/bienestar/BienestarQNManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporatePicture.h"
#include "corporate/common/PanelMotion.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Color.h"

#include <QVariantMap>

using namespace BienestarObject;

namespace {
// These three texts are the first argument of the analytics calls, and the tapped title goes
// separately, so the trailing dash belongs to the name that is sent.
const QString bien = QStringLiteral("Bien ZELTA - ");
const QString clasesOnline = QStringLiteral("Bien ZELTA - Clases Online - ");
const QString diversidadEvent = QStringLiteral("Bien ZELTA - Diversidad e Inclusión - ");
} // namespace

void BienestarDiversidadItem::ConvertColor()
{
    // A colour that cannot be read leaves the tile white.
    color = Color::Parse(texto).value_or(QColor(Qt::white));
}

BienestarQNManager::BienestarQNManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

BienestarQNManager::~BienestarQNManager()
{
    // The permission to rotate is held by the device object, not by this section, so it would
    // outlive the section if it were not withdrawn here. Nothing happens when the video never
    // turned it on.
    LockPortrait();
}

void BienestarQNManager::OnCreated()
{
    SectionBase::OnCreated();
    // The QPointer becomes null by itself when this object is destroyed, so GetInstance can return
    // null and its callers must allow for that.
    instance = this;
}

void BienestarQNManager::OnStarted()
{
    SectionBase::OnStarted();
    // The five panels that slide get their offset before the first request, as SlidePanel moves
    // them by the same baseOffsetX. The main canvas is not among them: it is the bottom screen and
    // only its alpha changes.
    for (GenericPanel* panel : {&clasesPanel, &listaPanel, &diversidadPanel, &diverContenidoPanel, &diverVideoPanel})
        panel->Init(baseOffsetX);
    LoadCategorias();
}

void BienestarQNManager::LoadCategorias()
{
    LoadJSON(PhpManager::GetBienestarWebService(0), 0);
}

// The mode is the number given to LoadJSON with the request, so each number here must match the
// one used there: 0 in LoadCategorias, 1 to 3 in LoadItems and 4 in LoadDiversidadContenido. A
// reply that arrives while the section is closing is dropped.
void BienestarQNManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        SetCategorias(json);
        break;
    case 1:
        SetClases(json);
        break;
    case 2:
        SetLista(json);
        break;
    case 3:
        SetDiversidad(json);
        break;
    case 4:
        SetDiversidadContenido(json);
        break;
    default:
        qCWarning(lcCorporate).noquote() << QStringLiteral("WRONG MODE %1").arg(mode);
        break;
    }
}

void BienestarQNManager::ErrorJSONid(int mode)
{
    // A later request that fails leaves the screen as it was, without the loading indicator.
    if (mode > 0 && loading)
        loading->EnableLoading(false);
    SectionBase::ErrorJSONid(mode);
}

// The callback may run after the list was filled again, when the same row number can hold another
// item. The serial catches this: a picture started under serial 2 is dropped once a refill has
// made it 3. The row is also checked for being active before it is touched.
void BienestarQNManager::LoadRowPicture(RowPool* pool, int row, const QString& url, int serial)
{
    LoadCorporatePicture(this, url, [this, pool, row, url, serial](QImage picture) {
        if (serial != m_serial || !pool->IsActive(row))
            return;
        if (picture.isNull())
            qCDebug(lcCorporate).noquote() << url + u": cannot be loaded"_qs;
        // The row's map is read again when the picture arrives and written back whole, so only the
        // loading mark changes. A picture that failed also passes here, which ends the row's
        // loading state with an empty image.
        QVariantMap data = pool->At(row).toMap();
        data[u"loading"_qs] = false;
        pool->UpdateRow(row, data);
        pool->SetPicture(row, picture);
    });
}

// The first screen.

void BienestarQNManager::SetCategorias(const QString& json)
{
    const auto reply = Json::Read<BienestarCategoriaData>(json);
    if (!reply) {
        ErrorJSONid(0);
        return;
    }
    categoriaData = *reply;
    tituloText = categoriaData.titulo;
    introText = categoriaData.intro;
    categorias.DeactivateAll();
    // The serial is raised before the first picture is asked for, so that the new rows carry the
    // new number and pictures still on their way for earlier rows no longer match.
    const int serial = ++m_serial;
    for (const BienestarCategoria& categoria : categoriaData.bienestar) {
        // A negative row means the pool has none to give. The list is then cut short at that point
        // and still shown.
        const int row = categorias.GetObjP();
        if (row < 0)
            break;
        categorias.Activate(
            row, QVariantMap{{u"idMode"_qs, categoria.id}, {u"caption"_qs, categoria.titulo}, {u"loading"_qs, true}});
        // Clears the picture the row may have kept from earlier use, so the old one is not seen
        // while the new one loads.
        categorias.SetPicture(row, QImage());
        LoadRowPicture(&categorias, row, categoria.icono_url, serial);
    }
    ShowCategorias();
}

Routine BienestarQNManager::ShowCategorias()
{
    // Gives the interface one frame to take in the new rows before the main area starts to move.
    co_await NextFrame();
    MoveMainRectAtStart();
}

void BienestarQNManager::SetCategoria(int row)
{
    if (!categorias.IsActive(row))
        return;
    const QVariantMap tile = categorias.At(row).toMap();
    const QString title = tile[u"caption"_qs].toString();
    LoadItems(tile[u"idMode"_qs].toInt(), title);
    AnalyticsSettings::Send(bien, title, 0);
}

// The category id chooses the screen. Ids of 5 and above open the diversity area, whose request
// carries no tipo; ids below 2 ask for classes, and 2 to 4 for links. Id 3, for example, requests
// tipo=3 and its reply comes back as mode 2.
void BienestarQNManager::LoadItems(int mode, const QString& t)
{
    if (loading)
        loading->EnableLoading(true);
    if (mode >= 5) {
        LoadJSON(PhpManager::GetBienestarWebService(2), 3);
        return;
    }
    const QString url = QStringLiteral("%1?tipo=%2").arg(PhpManager::GetBienestarWebService(1)).arg(mode);
    if (mode < 2) {
        LoadJSON(url, 1);
        return;
    }
    // Set before the request because AddLink copies the title into each row as its category, and
    // OpenLink later reports it from there.
    listaTitle = t;
    LoadJSON(url, 2);
}

// Classes and links.

void BienestarQNManager::ClearClases()
{
    clases.DeactivateAll();
}

void BienestarQNManager::ClearLista()
{
    lista.DeactivateAll();
}

void BienestarQNManager::SetClases(const QString& json)
{
    const auto reply = Json::Read<BienestarListData>(json);
    if (!reply) {
        ErrorJSONid(1);
        return;
    }
    clasesData = *reply;
    ClearClases();
    const int serial = ++m_serial;
    for (int i = 0; i < clasesData.bienestar.size(); ++i) {
        const BienestarItem& item = clasesData.bienestar[i];
        const int row = clases.GetObjP();
        if (row < 0)
            break;
        // The row keeps the item's index in clasesData, so OpenCurso finds the class by that index
        // and does not rely on pool rows and items having the same numbers.
        clases.Activate(
            row,
            QVariantMap{
                {u"posicion"_qs, i}, {u"caption"_qs, item.titulo}, {u"texto"_qs, item.texto}, {u"loading"_qs, true}});
        clases.SetPicture(row, QImage());
        LoadRowPicture(&clases, row, item.img_url, serial);
    }
    if (loading)
        loading->EnableLoading(false);
    clasesScroll = *clasesScroll + 1;
    EnableClases(true);
}

void BienestarQNManager::OpenCurso(int row)
{
    if (!clases.IsActive(row))
        return;
    const QVariantMap clase = clases.At(row).toMap();
    const QString title = clase[u"caption"_qs].toString();
    SkipLoadList(clase[u"posicion"_qs].toInt(), title);
    AnalyticsSettings::Send(clasesOnline, title, 0);
}

void BienestarQNManager::AddLink(const BienestarSubItem& item)
{
    const int row = lista.GetObjP();
    if (row < 0)
        return;
    lista.Activate(row,
                   QVariantMap{{u"caption"_qs, item.titulo},
                               {u"categoria"_qs, *listaTitle},
                               {u"texto"_qs, item.texto},
                               {u"url"_qs, item.url},
                               {u"loading"_qs, true}});
    lista.SetPicture(row, QImage());
    // Uses the current m_serial, so a caller must raise it before adding its first link, as
    // SkipLoadList and SetLista do.
    LoadRowPicture(&lista, row, item.img_url, m_serial);
}

// Shows the links of a class without a request, since they came with the class list in clasesData.
// That data must therefore stay in step with the rows in clases. An index out of range gives an
// empty list under the new title.
void BienestarQNManager::SkipLoadList(int id, const QString& t)
{
    ClearLista();
    listaTitle = t;
    ++m_serial;
    if (id >= 0 && id < clasesData.bienestar.size())
        for (const BienestarSubItem& link : clasesData.bienestar[id].sub_elementos)
            AddLink(link);
    listaScroll = *listaScroll + 1;
    EnableGenericList(true);
}

void BienestarQNManager::SetLista(const QString& json)
{
    const auto reply = Json::Read<BienestarListData>(json);
    if (!reply) {
        ErrorJSONid(2);
        return;
    }
    listaData = *reply;
    ClearLista();
    ++m_serial;
    // Here each item is itself a link, so it is recast as a sub-item, field by field in the
    // declared order, to share AddLink with the classes.
    for (const BienestarItem& item : listaData.bienestar)
        AddLink(BienestarSubItem{item.titulo, item.texto, item.img_url, item.url});
    ShowLista();
}

Routine BienestarQNManager::ShowLista()
{
    // The loading indicator stays up during this half second and the two frames after it, so the
    // filled rows can settle before the panel slides in.
    co_await Wait(0.5s);
    co_await NextFrame();
    co_await NextFrame();
    if (loading)
        loading->EnableLoading(false);
    listaScroll = *listaScroll + 1;
    EnableGenericList(true);
}

void BienestarQNManager::OpenLink(int row)
{
    if (!lista.IsActive(row))
        return;
    const QVariantMap link = lista.At(row).toMap();
    AnalyticsSettings::Send(bien, link[u"categoria"_qs].toString(), link[u"caption"_qs].toString());
    Device::links()->open(link[u"url"_qs].toString());
}

// Diversity.

void BienestarQNManager::ClearDiversidad()
{
    diversidad.DeactivateAll();
}

void BienestarQNManager::ClearDiversidadContenido()
{
    diverContenido.DeactivateAll();
}

void BienestarQNManager::SetDiversidad(const QString& json)
{
    const auto reply = Json::Read<BienestarDiversidadItemList>(json);
    if (!reply) {
        ErrorJSONid(3);
        return;
    }
    diversidadItemListData = *reply;
    // Must come before the rows are made, because they take the parsed colour and not the text.
    diversidadItemListData.ConvertColor();
    diversidadVideoTex = QImage();
    diversidadVideoLoading = true;
    ClearDiversidad();
    const int serial = ++m_serial;
    // The first entry is never shown.
    for (int i = 1; i < diversidadItemListData.bienestar.size(); ++i) {
        const BienestarDiversidadItem& item = diversidadItemListData.bienestar[i];
        const int row = diversidad.GetObjP();
        if (row < 0)
            break;
        diversidad.Activate(
            row,
            QVariantMap{
                {u"topic"_qs, item.id}, {u"caption"_qs, item.titulo}, {u"tono"_qs, item.color}, {u"loading"_qs, true}});
        diversidad.SetPicture(row, QImage());
        LoadRowPicture(&diversidad, row, item.img_url, serial);
    }
    const QString thumb = diversidadItemListData.top_video.thumb;
    LoadCorporatePicture(this, thumb, [this, thumb, serial](QImage picture) {
        // Opening a topic raises m_serial too, while the diversity panel is still open. The
        // thumbnail belongs to that panel, so a changed serial alone does not discard it; the
        // panel must also be closed.
        if (serial != m_serial && !*isDiversidad)
            return;
        diversidadVideoLoading = false;
        if (picture.isNull()) {
            qCDebug(lcCorporate).noquote() << thumb + u": cannot be loaded"_qs;
            return;
        }
        // A null image has height 0 and has already returned above, so the division is sound. The
        // cast keeps the fraction: 1280 by 720 gives about 1.78 and not 1.
        diversidadVideoRatio = double(picture.width()) / picture.height();
        diversidadVideoTex = picture;
    });
    if (loading)
        loading->EnableLoading(false);
    diversidadScroll = *diversidadScroll + 1;
    EnableDiversidad(true);
}

void BienestarQNManager::OpenDiversidad(int row)
{
    if (!diversidad.IsActive(row))
        return;
    const QVariantMap tile = diversidad.At(row).toMap();
    const QString title = tile[u"caption"_qs].toString();
    AnalyticsSettings::Send(diversidadEvent, title, 0);
    LoadDiversidadContenido(tile[u"topic"_qs].toInt(), title);
}

void BienestarQNManager::LoadDiversidadContenido(int mode, const QString& t)
{
    if (loading)
        loading->EnableLoading(true);
    diverContenidoTitle = t;
    LoadJSON(QStringLiteral("%1?tipo=%2").arg(PhpManager::GetBienestarWebService(3)).arg(mode), 4);
}

void BienestarQNManager::SetDiversidadContenido(const QString& json)
{
    const auto reply = Json::Read<BienestarDiversidadContenidoData>(json);
    if (!reply) {
        ErrorJSONid(4);
        return;
    }
    diverContenidoData = *reply;
    ClearDiversidadContenido();
    const int serial = ++m_serial;
    // Headings and items share one pool in reading order. Groups of two and one items give the
    // headings 0, -1, -1, 1, -1. When the pool runs out inside a group, the inner break leaves
    // that group and the next heading request ends the outer loop.
    for (int i = 0; i < diverContenidoData.diversidad_inclusion.size(); ++i) {
        const int heading = diverContenido.GetObjP();
        if (heading < 0)
            break;
        diverContenido.Activate(heading, QVariantMap{{u"heading"_qs, i}, {u"loading"_qs, false}});
        diverContenido.SetPicture(heading, QImage());
        for (const BienestarSubItem& item : diverContenidoData.diversidad_inclusion[i].sub_elementos) {
            const int row = diverContenido.GetObjP();
            if (row < 0)
                break;
            diverContenido.Activate(row,
                                    QVariantMap{{u"heading"_qs, -1},
                                                {u"caption"_qs, item.titulo},
                                                {u"texto"_qs, item.texto},
                                                {u"url"_qs, item.url},
                                                {u"clickMode"_qs, i == 0},
                                                {u"loading"_qs, !item.img_url.isEmpty()}});
            // An item without a picture address was activated with loading off, as no callback
            // will come to clear it.
            diverContenido.SetPicture(row, QImage());
            if (!item.img_url.isEmpty())
                LoadRowPicture(&diverContenido, row, item.img_url, serial);
        }
    }
    ShowContenido();
}

Routine BienestarQNManager::ShowContenido()
{
    co_await Wait(0.5s);
    co_await NextFrame();
    co_await NextFrame();
    diverContenidoScroll = *diverContenidoScroll + 1;
    if (loading)
        loading->EnableLoading(false);
    EnableDiversidadContenido(true);
}

void BienestarQNManager::OpenContenidoLink(int row)
{
    if (!diverContenido.IsActive(row))
        return;
    const QVariantMap link = diverContenido.At(row).toMap();
    AnalyticsSettings::Send(diversidadEvent, link[u"caption"_qs].toString(), 0);
    Device::links()->open(link[u"url"_qs].toString());
}

// Panels.

void BienestarQNManager::SlidePanel(GenericPanel* panel, bool tog, GenericPanel* below, State<bool>& flag,
                                    State<bool>& moving)
{
    if (*flag == tog || *moving)
        return;
    // The flag changes when the slide starts, not when it ends, so it tells where the panel is
    // heading. The moving mark then blocks another change until the slide is over.
    flag = tog;
    moving = true;
    if (tog) {
        // The callback keeps a reference to the moving state after this method has returned, so
        // callers must pass members and not locals. The screen below is hidden only at the end,
        // since it is still partly visible during the slide.
        PanelMotion::Slide(this, panel, true, baseOffsetX, Curve::OutSine, [below, &moving] {
            below->alpha = 0;
            moving = false;
        });
        return;
    }
    below->alpha = 1;
    PanelMotion::Slide(this, panel, false, baseOffsetX, Curve::OutSine, [&moving] { moving = false; });
}

void BienestarQNManager::EnableClases(bool tog)
{
    SlidePanel(&clasesPanel, tog, &mainCanvas, isClases, isClasesAnimating);
}

void BienestarQNManager::EnableGenericList(bool tog)
{
    // The list can lie over two screens. Opened from a class it covers the classes panel, and
    // opened from a category the main canvas. Closing must make the same choice, which holds while
    // the classes panel stays open beneath it.
    SlidePanel(&listaPanel, tog, *isClases ? &clasesPanel : &mainCanvas, isLista, isListaAnimating);
}

void BienestarQNManager::EnableDiversidad(bool tog)
{
    SlidePanel(&diversidadPanel, tog, &mainCanvas, isDiversidad, isDiversidadAnimating);
}

void BienestarQNManager::EnableDiversidadContenido(bool tog)
{
    SlidePanel(&diverContenidoPanel, tog, &diversidadPanel, isDiverContenido, isDiverContenidoAnimating);
}

// The video.

void BienestarQNManager::EnableDiversidadVideo(bool tog)
{
    if (*isDiverVVideo == tog || *isOpeningVideo)
        return;
    isDiverVVideo = tog;
    isOpeningVideo = true;
    if (tog) {
        AnalyticsSettings::Send(diversidadEvent, u"video"_qs, 0);
        PanelMotion::Slide(this, &diverVideoPanel, true, baseOffsetX, Curve::OutSine, [this] {
            diversidadPanel.alpha = 0;
            isOpeningVideo = false;
            OpenDiversidadVideo();
        });
        return;
    }
    KillIFrame();
    diversidadPanel.alpha = 1;
    LockPortrait();
    PanelMotion::Slide(this, &diverVideoPanel, false, baseOffsetX, Curve::OutSine, [this] { isOpeningVideo = false; });
}

void BienestarQNManager::OpenDiversidadVideo()
{
    iFrameUrl = diversidadItemListData.top_video.video_url;
    iFrameFollows = false;
    PlaceVideo();
}

Routine BienestarQNManager::PlaceVideo()
{
    co_await NextFrame();
    // Closed before it was placed: nothing to follow.
    if (iFrameUrl->isEmpty())
        co_return;
    // The area and the known orientation both start as portrait. If the device is already held in
    // landscape, the next OnFrame sees a difference and turns the view.
    videoOrientationID = 0;
    if (m_frameFade)
        m_frameFade->Stop();
    m_frameFade = Tween::Run(this, *iFrameAlpha, 1, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
    canRotate = true;
    currentOrientation = Orientation::Portrait;
    SetFrameUpdates(true);
    Device::orientation()->allowRotation(true);
    // The view is let into its area a second after the fade starts, unless it was closed
    // meanwhile. A rotation during that second brings it in sooner, through ChangeOrientation.
    co_await Wait(1s);
    if (!iFrameUrl->isEmpty())
        iFrameFollows = true;
}

// The fade is stopped first, or its next step would overwrite the zero alpha. The empty address is
// what PlaceVideo and ChangeOrientation test to learn that the view is gone.
void BienestarQNManager::KillIFrame()
{
    if (m_frameFade)
        m_frameFade->Stop();
    iFrameAlpha = 0;
    iFrameFollows = false;
    iFrameUrl = QString();
}

void BienestarQNManager::LockPortrait()
{
    // Several exits call this, some of them one after another, so canRotate makes every call after
    // the first do nothing.
    if (!*canRotate)
        return;
    canRotate = false;
    SetFrameUpdates(false);
    Device::orientation()->allowRotation(false);
}

void BienestarQNManager::OnFrame()
{
    SectionBase::OnFrame();
    if (!*canRotate)
        return;
    // Rotation is polled on each frame while the video allows it, and work is done only when the
    // way differs from the last one handled. Anything but landscape counts as area 0.
    const Orientation::Way way = *Device::orientation()->deviceWay;
    if (way == currentOrientation)
        return;
    videoOrientationID = way == Orientation::Landscape ? 1 : 0;
    ChangeOrientation(false);
    currentOrientation = way;
}

void BienestarQNManager::ChangeOrientation(bool add)
{
    // Swaps the two areas: 0 becomes 1, and 1 becomes (1 + 1) % 2 = 0.
    if (add)
        videoOrientationID = (*videoOrientationID + 1) % 2;
    if (*videoOrientationID != 0 && *videoOrientationID != 1)
        qCWarning(lcCorporate) << "Warning Wrong \"videoOrientationID\"";
    if (!iFrameUrl->isEmpty())
        iFrameFollows = true;
}

// Back and closing.

void BienestarQNManager::BackButton()
{
    if (*isStarting)
        return;
    // Panels are tested from the top of the stack down, so one press closes one level. The link
    // list comes before the classes because it can lie over them, and the topic content before the
    // diversity panel for the same reason. With none open, the section itself is left.
    if (*isDiverVVideo)
        EnableDiversidadVideo(false);
    else if (*isLista)
        EnableGenericList(false);
    else if (*isDiverContenido)
        EnableDiversidadContenido(false);
    else if (*isDiversidad)
        EnableDiversidad(false);
    else if (*isClases)
        EnableClases(false);
    else
        ExitSection(true, true);
}

// Releases only what reaches beyond the panels, the web view and the rotation. The panels and
// their flags stay as they are.
void BienestarQNManager::ForceCloseAllPanels()
{
    KillIFrame();
    LockPortrait();
}

void BienestarQNManager::OnDeactivated()
{
    // Leaving with the video open, as a push notification may make it, gives the app back its portrait.
    KillIFrame();
    LockPortrait();
    SectionBase::OnDeactivated();
}

void BienestarQNManager::Kill()
{
    SceneLoader::CloseScene(u"BienestarQN"_qs);
}

/*
 * Loads the section in two steps, the first page of news and then the base data with tiles and
 * contacts, and reveals it afterwards. A tapped tile opens the forms, the questions, the dashboard
 * or the news; the lists of forms and question categories are fetched on first use and kept.
 * Panels slide through Move, which sets their active flag and refuses a second slide under the
 * same key. One set of web fields (address, area, opacity) serves the dashboard, forms, video and
 * question pages, so closing such a panel runs KillIframe first. Going back closes the innermost
 * panel.
 */
#include "news/zor/ZORManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "device/Orientation.h"
#include "engine/Tween.h"

#include <QColor>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

ZORManager::ZORManager(QQuickItem* parent)
    : SectionBase(parent)
    , m_tiles({"titulo", "icono", "fondo", "letra"}, this)
    , m_contactos({"nombre", "cargo", "correo", "telefono", "foto"}, this)
    , m_formularios({"titulo", "icono", "url"}, this)
    , m_faqCategorias({"titulo", "fondo", "letra"}, this)
{
    connect(Device::orientation(), &Orientation::deviceWayChanged, this, &ZORManager::FollowOrientation);
}

ZORManager::~ZORManager()
{
    if (canRotate)
        Device::orientation()->allowRotation(false);
}

// Reads a colour sent as text, ignoring spaces around it: " #ff0000 " gives red, while a word that
// is no colour gives the fallback.
QColor ZORManager::ConvertColor(const QString& text, const QColor& fallback)
{
    const QColor color = QColor::fromString(text.trimmed());
    return color.isValid() ? color : fallback;
}

void ZORManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ZORManager::OnActivated()
{
    SectionBase::OnActivated();
    // Connected only while the section is active, so that one profile check does not start the
    // loading twice.
    m_startData = connect(this, &SectionBase::OnCheckProfileExistence, this, &ZORManager::LoadNoticiaStartData);
}

void ZORManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_startData);
}

void ZORManager::OnStarted()
{
    SectionBase::OnStarted();
    // The sliding panels start out of view with their canvas properties off; Move turns these on
    // when it shows one.
    for (GenericPanel* panel : {&formulariosPanel, &formularioIframePanel, &formularioVideoIframePanel, &faqPanel,
                                &faqContenidoPanel, &faqIframePanel, &dashboardPanel}) {
        panel->Init(baseOffsetX);
        panel->EnableCanvasProperties(false);
    }
    // Prepared before the profile check, because the first reply to arrive is handed to this
    // manager.
    if (noticiaManager)
        noticiaManager->Init(this, baseOffsetX);
    CheckIfProfilesExists();
}

void ZORManager::LoadNoticiaStartData()
{
    Form form;
    form.add(u"uid"_qs, 0);
    // The page size is the news list's own; 8 stands in when there is no list.
    form.add(u"limite"_qs, noticiaManager ? noticiaManager->GetListLimit() : 8);
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    form.add(u"tipo"_qs, ZORNoticiaManager::Tipo);
    LoadJSON(PhpManager::GetNoticiasWebService(0), form, -1);
}

void ZORManager::LoadData()
{
    LoadJSON(PhpManager::GetZORWebService(0), 0);
}

void ZORManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case -1:
        // Mode -1 is this section's number for the news; the news manager knows the same reply as
        // its mode 0.
        if (noticiaManager)
            noticiaManager->SetJSON(json, 0);
        LoadData();
        return;
    case 0: {
        // An unreadable reply becomes empty data, and the section still opens, without tiles or
        // contacts.
        zorBaseData = Json::Read<ZORObject::ZORBaseData>(json).value_or(ZORObject::ZORBaseData());
        const ZORObject::ZORBase& base = zorBaseData.bienvenida;
        titleText = base.titulo_app;
        introText = base.mensaje_app;
        QList<QVariantMap> tiles;
        // A tile without a readable colour becomes teal with white letters. QColor ignores the
        // alpha of a plain number, so 0x0A6673 is opaque.
        for (const ZORObject::ZORCategoria& tile : base.categorias)
            tiles << QVariantMap{{"titulo", tile.titulo},
                                 {"icono", tile.img_icono},
                                 {"fondo", ConvertColor(tile.color_fondo, QColor(0x0A6673))},
                                 {"letra", ConvertColor(tile.color_letra, Qt::white)}};
        m_tiles.Set(tiles);
        QList<QVariantMap> contactos;
        for (const ZORObject::ZORContacto& c : base.mesa_ayuda)
            contactos << QVariantMap{{"nombre", c.trabajador},
                                     {"cargo", c.cargo},
                                     {"correo", c.correo},
                                     {"telefono", c.telefono},
                                     {"foto", c.img_perfil}};
        m_contactos.Set(contactos);
        // The view gets one frame to lay out the new rows before the section moves in.
        AfterFrame([this] { MoveMainRectAtStart(); });
        return;
    }
    case 1: {
        formulariosData = Json::Read<ZORObject::ZORFormulariosData>(json).value_or(ZORObject::ZORFormulariosData());
        const ZORObject::ZORFormularios& f = formulariosData.formularios;
        formularioInfoTextUp = f.texto_up;
        formularioInfoTextDown = f.texto_down;
        formularioVideoImage = f.img_video;
        QList<QVariantMap> rows;
        for (const ZORObject::ZORFormularioItem& item : f.formularios)
            rows << QVariantMap{{"titulo", item.titulo}, {"icono", item.img_url}, {"url", item.url}};
        m_formularios.Set(rows);
        AfterFrame([this] {
            // From now on LoadFormularios opens the panel without a request.
            hasLoadedFormularios = true;
            ShowLoading(false);
            EnableFormularios(true);
        });
        return;
    }
    case 2: {
        faqCategoriaData = Json::Read<ZORObject::ZORFaqCategoriaData>(json).value_or(ZORObject::ZORFaqCategoriaData());
        QList<QVariantMap> rows;
        // Categories without colours are red with blue captions.
        for (const ZORObject::FaqCategoria& c : faqCategoriaData.categorias)
            rows << QVariantMap{{"titulo", c.titulo},
                                {"fondo", ConvertColor(c.color_fondo, Qt::red)},
                                {"letra", ConvertColor(c.color_letra, Qt::blue)}};
        m_faqCategorias.Set(rows);
        // Set once the categories are stored, so that later taps on the questions tile reuse them.
        hasLoadedFaqSelector = true;
        AfterFrame([this] {
            ShowLoading(false);
            EnableFAQs(true);
        });
        return;
    }
    case 3:
        // Answers are not kept per category: LoadFaqContenido sends a request for each choice, and
        // the panel opens only with its reply.
        m_faq.SetJSON(json);
        ShowLoading(false);
        EnableFaqContenido(true);
        return;
    default:
        qCDebug(lcNews).noquote() << QStringLiteral("WRONG MODE %1").arg(mode);
    }
}

// Runs a step one frame later, unless the section has begun to close by then. The function is
// taken by value so that it lives in the coroutine across the wait.
Routine ZORManager::AfterFrame(std::function<void()> then)
{
    co_await NextFrame();
    if (!IsClosing())
        then();
}

void ZORManager::ErrorJSONid(int mode)
{
    qCDebug(lcNews).noquote() << QStringLiteral("Error mode %1").arg(mode);
    if (mode == -1) {
        // Without the news the section goes on: the news tile says there is nothing to show.
        if (noticiaManager)
            noticiaManager->canLoadNoticias = false;
        LoadData();
        return;
    }
    // The loading sign was put up by the request that failed, and no reply will come to remove it.
    ShowLoading(false);
    SetError(ProblemText);
    SectionBase::ErrorJSONid(mode);
}

void ZORManager::ShowLoading(bool on)
{
    if (loading)
        loading->EnableLoading(on);
}

void ZORManager::SetError(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void ZORManager::SelectTile(int index)
{
    AnalyticsSettings::Send(u"ZOR - "_qs, m_tiles.Value(index, "titulo").toString(), 0);
    SelectMode(index);
    // The first two tiles hand their icon to the header of the panel they open.
    if (index == 0)
        formularioIcon = m_tiles.Value(index, "icono").toString();
    else if (index == 1)
        faqIcon = m_tiles.Value(index, "icono").toString();
}

// A tile's position decides what it opens, so the order in which the service sends the tiles
// matters: 0 forms, 1 questions, 2 dashboard, 3 news.
void ZORManager::SelectMode(int index)
{
    switch (index) {
    case 0:
        LoadFormularios();
        return;
    case 1:
        LoadFaqs();
        return;
    case 2:
        // The dashboard's address is read from the third tile, so at least three must have been
        // loaded.
        if (zorBaseData.bienvenida.categorias.size() > 2)
            EnableDashboard(true);
        return;
    case 3:
        if (noticiaManager && *noticiaManager->canLoadNoticias)
            noticiaManager->EnableNoticiaManager(true);
        else
            SetError(NoNewsText);
        return;
    default:
        qCDebug(lcNews) << "Wrong Mode";
    }
}

void ZORManager::OpenPhone(int row)
{
    // The prefix +56 is put before the number exactly as received, so the service has to send
    // numbers without it.
    Device::links()->open(u"tel://+56"_qs + m_contactos.Value(row, "telefono").toString());
}

void ZORManager::OpeneMail(int row)
{
    Device::links()->open(u"mailto:"_qs + m_contactos.Value(row, "correo").toString());
}

// Slides a panel in or out over half a second and returns whether the slide began. Panels given
// the same key cannot move at the same time; without a key, a panel blocks only itself. The panel
// is captured by reference, so it has to be a member that lives as long as the section.
bool ZORManager::Move(GenericPanel& panel, bool show, std::function<void()> atEnd, const void* key)
{
    if (!key)
        key = &panel;
    if (*panel.isActive == show || m_animating.contains(key))
        return false;
    // Changes at the start of the slide: it tells where the panel is heading, while m_animating
    // tells whether it is still on its way.
    panel.isActive = show;
    m_animating.insert(key);
    // Made visible before sliding in, but hidden only after sliding out, so both movements can be
    // seen.
    if (show) {
        panel.alpha = 1;
        panel.EnableCanvasProperties(true);
    }
    Tween::Run(
        this, panel.Position(), show ? 0 : baseOffsetX, 0.5s, Curve::OutSine,
        [&panel](double x) { panel.SetOffset(x, 1); },
        [this, &panel, show, key, atEnd] {
            // Freed before atEnd runs, so that atEnd may itself start a move with this key.
            m_animating.remove(key);
            if (!show) {
                panel.alpha = 0;
                panel.EnableCanvasProperties(false);
            }
            if (atEnd)
                atEnd();
        });
    return true;
}

void ZORManager::EnableDashboard(bool show)
{
    if (show) {
        Move(dashboardPanel, true, [this] {
            // The main view is hidden only when the panel fully covers it; closing brings it back
            // before the slide uncovers it.
            mainAlpha = 0;
            OpenDashboardIframe();
        });
        return;
    }
    // Checked here although Move checks too: by the time Move refused, the web page would be gone
    // and the panel would stay, empty.
    if (!IsIn(dashboardPanel) || m_animating.contains(&dashboardPanel))
        return;
    KillIframe();
    mainAlpha = 1;
    Move(dashboardPanel, false, {});
}

void ZORManager::LoadFormularios()
{
    // The list is requested once; later taps open the panel straight away with the stored rows.
    if (hasLoadedFormularios) {
        EnableFormularios(true);
        return;
    }
    ShowLoading(true);
    LoadJSON(PhpManager::GetZORWebService(1), 1);
}

void ZORManager::EnableFormularios(bool show)
{
    if (show) {
        Move(formulariosPanel, true, [this] { mainAlpha = 0; });
        return;
    }
    if (!IsIn(formulariosPanel) || m_animating.contains(&formulariosPanel))
        return;
    // Restored first, so that the main view is there as the panel slides away.
    mainAlpha = 1;
    Move(formulariosPanel, false, {});
}

void ZORManager::SelectForm(int row)
{
    const QString title = m_formularios.Value(row, "titulo").toString();
    AnalyticsSettings::Send(u"ZOR - Formulario - "_qs, title, 0);
    formularioIframeTitle = title;
    // Copied into the end step, which runs half a second later. The page starts loading after the
    // slide, when the forms list is covered and hidden.
    const QString url = m_formularios.Value(row, "url").toString();
    if (Move(
            formularioIframePanel, true,
            [this, url] {
                formulariosPanel.alpha = 0;
                OpenFormIframe(url);
            },
            &formularioIframePanel))
        return;
}

void ZORManager::EnableFormIframe(bool show)
{
    // Opening goes through SelectForm, which has the address; asking to show does nothing here.
    if (show || !IsIn(formularioIframePanel) || m_animating.contains(&formularioIframePanel))
        return;
    KillIframe();
    formulariosPanel.alpha = 1;
    Move(formularioIframePanel, false, {}, &formularioIframePanel);
}

void ZORManager::EnableVideoIframe(bool show)
{
    if (show) {
        // The video and form panels share one key, so a tap on the video is ignored while a form
        // is sliding. Testing this before Move also keeps ignored taps out of the analytics.
        if (IsIn(formularioVideoIframePanel) || m_animating.contains(&formularioIframePanel))
            return;
        AnalyticsSettings::Send(u"ZOR - Formulario - Video"_qs);
        Move(
            formularioVideoIframePanel, true,
            [this] {
                formulariosPanel.alpha = 0;
                OpenVideoSteps();
            },
            &formularioIframePanel);
        return;
    }
    if (!IsIn(formularioVideoIframePanel) || m_animating.contains(&formularioIframePanel))
        return;
    // Stops the page and the rotation steps, then shows the forms again beneath the departing
    // panel.
    KillIframe();
    formulariosPanel.alpha = 1;
    Move(formularioVideoIframePanel, false, {}, &formularioIframePanel);
}

void ZORManager::OpenVideoSteps()
{
    // KillIframe deletes this object with each closing, so it is created anew for the next video.
    if (!m_videoSteps)
        m_videoSteps = new QObject(this);
    ShowWeb(VideoArea, formulariosData.formularios.video_url);
    // The steps belong to the video: closing it deletes their owner and ends them.
    [](QObject* steps, ZORManager* zor) -> Routine {
        Q_UNUSED(steps)
        co_await NextFrame();
        zor->videoOrientationID = 0;
        zor->canRotate = true;
        Device::orientation()->allowRotation(true);
        co_await Wait(1s);
        // Takes up the way the device is already held; the signal speaks only when that changes.
        zor->FollowOrientation();
    }(m_videoSteps, this);
}

void ZORManager::FollowOrientation()
{
    // Only the video turns with the device; forms, dashboard and question pages ignore the signal.
    if (!canRotate || *webArea != VideoArea)
        return;
    videoOrientationID = *Device::orientation()->deviceWay == Orientation::Landscape ? 1 : 0;
}

void ZORManager::LoadFaqs()
{
    // As with the forms, the first visit sends the request and later ones use what it brought.
    if (hasLoadedFaqSelector) {
        EnableFAQs(true);
        return;
    }
    ShowLoading(true);
    LoadJSON(PhpManager::GetZORWebService(2), 2);
}

void ZORManager::EnableFAQs(bool show)
{
    if (show) {
        Move(faqPanel, true, [this] { mainAlpha = 0; });
        return;
    }
    if (!IsIn(faqPanel) || m_animating.contains(&faqPanel))
        return;
    mainAlpha = 1;
    Move(faqPanel, false, {});
}

void ZORManager::SelectFAQ(int row)
{
    // A row outside the list yields a default category instead of an invalid access. isHTML then
    // chooses between a page in the web view and answers fetched as data.
    const ZORObject::FaqCategoria categoria = faqCategoriaData.categorias.value(row);
    AnalyticsSettings::Send(u"ZOR - FAQ - "_qs, categoria.titulo, 0);
    if (categoria.isHTML)
        LoadFaqHtml(categoria.url, categoria.titulo);
    else
        LoadFaqContenido(categoria.id, categoria.titulo);
}

void ZORManager::LoadFaqContenido(int id, const QString& title)
{
    ShowLoading(true);
    // The title is set now, since the reply handled in mode 3 does not set it. Category 7 is
    // requested with "?tipo=7".
    faqContenidoText = title;
    LoadJSON(QStringLiteral("%1?tipo=%2").arg(PhpManager::GetZORWebService(3)).arg(id), 3);
}

void ZORManager::EnableFaqContenido(bool show)
{
    if (show) {
        // The category list is hidden but stays active beneath, which BackButton relies on to find
        // its way back.
        Move(faqContenidoPanel, true, [this] { faqPanel.alpha = 0; });
        return;
    }
    if (!IsIn(faqContenidoPanel) || m_animating.contains(&faqContenidoPanel))
        return;
    faqPanel.alpha = 1;
    Move(faqContenidoPanel, false, {});
}

void ZORManager::LoadFaqHtml(const QString& url, const QString& title)
{
    faqContenidoText = title;
    // The category panel is not hidden here, so EnableFaqIframe has nothing to restore when the
    // page closes.
    Move(faqIframePanel, true, [this, url] { OpenFaqIframe(url); });
}

void ZORManager::OpenDashboardIframe()
{
    ShowWeb(DashboardArea, zorBaseData.bienvenida.categorias.value(2).url);
}

void ZORManager::OpenFormIframe(const QString& url)
{
    ShowWeb(FormArea, url);
}

void ZORManager::OpenFaqIframe(const QString& url)
{
    ShowWeb(FaqPageArea, url);
}

void ZORManager::EnableFaqIframe(bool show)
{
    if (show || !IsIn(faqIframePanel) || m_animating.contains(&faqIframePanel))
        return;
    // The page goes before the slide, leaving an empty panel to move out.
    KillIframe();
    Move(faqIframePanel, false, {});
}

void ZORManager::ShowWeb(int area, const QString& address)
{
    // The address is set before the area, so whatever reacts to the area already finds the new
    // page. The fade then restarts from 0.
    webUrl = address;
    webArea = area;
    webAlpha = 0;
    Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { webAlpha = a; });
}

void ZORManager::KillIframe()
{
    // Deleted first, so that a waiting step cannot allow rotation again after it is withdrawn
    // below. Deleting a null pointer does nothing, so repeated calls are harmless.
    delete m_videoSteps;
    webArea = NoArea;
    webUrl = QString();
    webAlpha = 0;
    // The permission is withdrawn only if this section gave it.
    if (canRotate) {
        canRotate = false;
        Device::orientation()->allowRotation(false);
    }
    videoOrientationID = 0;
}

void ZORManager::BackButton()
{
    if (*isStarting)
        return;
    // The news manager handles its own steps back, and its panel comes before the others.
    if (noticiaManager && noticiaManager->GetManagerState()) {
        noticiaManager->BackButton();
        return;
    }
    if (IsIn(dashboardPanel)) {
        EnableDashboard(false);
        return;
    }
    // The category panel remains active under its answers or page, so this test covers the three
    // levels; the inner ones are tried first.
    if (IsIn(faqPanel)) {
        if (IsIn(faqContenidoPanel))
            EnableFaqContenido(false);
        else if (IsIn(faqIframePanel))
            EnableFaqIframe(false);
        else
            EnableFAQs(false);
        return;
    }
    if (!IsIn(formulariosPanel)) {
        ExitSection(true, true);
        return;
    }
    if (IsIn(formularioVideoIframePanel))
        EnableVideoIframe(false);
    else if (IsIn(formularioIframePanel))
        EnableFormIframe(false);
    else
        EnableFormularios(false);
}

void ZORManager::ForceCloseAllPanels()
{
    // Ends the web page even when a panel is still sliding and the calls below leave it alone.
    KillIframe();
    if (noticiaManager)
        noticiaManager->ForceClose();
    EnableDashboard(false);
    // Inner panels close before outer ones, because closing the answers makes the category panel
    // visible again. Each call returns at once if its panel is not open.
    EnableFaqContenido(false);
    EnableFAQs(false);
    EnableVideoIframe(false);
    EnableFormIframe(false);
    EnableFormularios(false);
}

void ZORManager::Kill()
{
    SceneLoader::CloseScene(u"ZOR"_qs);
}

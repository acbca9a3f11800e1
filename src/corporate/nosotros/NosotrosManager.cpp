/*
 * Runs a menu of five topics, each fetched from the web service on opening, and a further panel
 * for one team member. A tap goes through SetSection and OpenSection to LoadJSON; SetJSON fills
 * the topic's fields, UpdateFitters waits some frames and EnablePanel slides the panel in.
 * currentPanel, isLoadingData and isAnimating are shared by these steps and decide which taps are
 * accepted. Pictures arrive on their own later, and m_teamSerial ties member photos to the team
 * reply that asked for them.
 */
#include "corporate/nosotros/NosotrosManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporatePicture.h"
#include "corporate/common/PanelMotion.h"
#include "device/Device.h"
#include "device/LinkOpener.h"

#include <QVariantList>
#include <QVariantMap>

using namespace NosotrosObject;

NosotrosManager::NosotrosManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

NosotrosManager::~NosotrosManager() = default;

void NosotrosManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void NosotrosManager::OnStarted()
{
    SectionBase::OnStarted();
    for (GenericPanel* panel :
         {&ubicacionPanel, &quienesPanel, &historiaPanel, &propiedadPanel, &equipoPanel, &equipoInfoPanel})
        panel->Init(baseOffsetX);
    currentPanel = -1;
    MoveMainRectAtStart();
}

void NosotrosManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connections are kept so that OnDeactivated can undo them; otherwise each new activation
    // would add another, and one tap on a link would open it several times.
    for (OpenHyperLink* text : {&varnInfo, &oltessaMMInfo, &oltessaCorpInfo})
        m_links << connect(text, &OpenHyperLink::OnOpenLink, this, &NosotrosManager::OpenURL);
}

void NosotrosManager::OnDeactivated()
{
    for (const auto& link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    SectionBase::OnDeactivated();
}

GenericPanel* NosotrosManager::PanelOf(int id)
{
    switch (id) {
    case 0:
        return &ubicacionPanel;
    case 1:
        return &quienesPanel;
    case 2:
        return &historiaPanel;
    case 3:
        return &propiedadPanel;
    case 4:
        return &equipoPanel;
    default:
        return nullptr;
    }
}

void NosotrosManager::SetSection(int id, const QString& title)
{
    // A topic can be opened only from the idle menu: currentPanel stays at 0 or above until the
    // open panel has slid out.
    if (*isLoadingData || *isAnimating || *currentPanel >= 0)
        return;
    OpenSection(id);
    AnalyticsSettings::Send(u"Nosotros - "_qs, title, 0);
}

void NosotrosManager::OpenSection(int id)
{
    isLoadingData = true;
    if (loading)
        loading->EnableLoading(true);
    // Set before the load because UpdateFitters and EnablePanel find the panel through
    // currentPanel, not through the mode of the reply.
    currentPanel = id;
    LoadJSON(QStringLiteral("%1?id_data=%2").arg(PhpManager::GetNosotrosWebService()).arg(id), id);
}

void NosotrosManager::ErrorJSONid(int mode)
{
    // The topic did not arrive: the menu stays usable.
    if (loading)
        loading->EnableLoading(false);
    // The Set functions also come here for an unreadable reply, and clearing this flag is what
    // stops SetJSON from going on to UpdateFitters.
    isLoadingData = false;
    currentPanel = -1;
    SectionBase::ErrorJSONid(mode);
}

void NosotrosManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        SetUbicacion(json);
        break;
    case 1:
        SetQuienes(json);
        break;
    case 2:
        SetHistoria(json);
        break;
    case 3:
        SetPropiedad(json);
        break;
    case 4:
        SetEquipoList(json);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong ID ERROR!";
        break;
    }
    // Still true when the reply was read; false when a Set function ended in ErrorJSONid, in which
    // case no panel slides in.
    if (*isLoadingData)
        UpdateFitters();
}

void NosotrosManager::SetUbicacion(const QString& json)
{
    const auto reply = Json::Read<UbicacionData>(json);
    if (!reply) {
        ErrorJSONid(0);
        return;
    }
    ubicacionData = *reply;
    ubicacionTitle = ubicacionData.ubicacion_titulo;
    ubicacionInfo = ubicacionData.ubicacion_info;
}

void NosotrosManager::SetQuienes(const QString& json)
{
    const auto reply = Json::Read<QuienesData>(json);
    if (!reply) {
        ErrorJSONid(1);
        return;
    }
    quienesData = *reply;
    quienesTitle = quienesData.quienes_intro;
    quienesInfo = quienesData.quienes_info;
    quienesVision = quienesData.quienes_vision;
    quienesMision = quienesData.quienes_mision;
    culturaTitulo = quienesData.titulo_cultura;
    excelenciaTitulo = quienesData.titulo_excelencia;
    cobreTitulo = quienesData.titulo_cobre;
    // The second argument picks the target in LoadPicture: 0 culture, 1 copper, 2 excellence.
    LoadPicture(quienesData.img_cultura, 0);
    LoadPicture(quienesData.img_cobre, 1);
    LoadPicture(quienesData.img_excelencia, 2);
}

// The address is taken by value because it is used after a co_await, when the caller's string may
// be gone.
Routine NosotrosManager::LoadPicture(QString url, int which)
{
    co_await NextFrame();
    // An empty address leaves the picture as it was.
    if (url.isEmpty())
        co_return;
    LoadCorporatePicture(this, url, [this, url, which](QImage picture) {
        if (picture.isNull()) {
            qCDebug(lcCorporate).noquote() << url + u": cannot be loaded"_qs;
            return;
        }
        if (which == 0)
            culturaImg = picture;
        else if (which == 1)
            cobreImg = picture;
        else
            excelenciaImg = picture;
    });
}

void NosotrosManager::KillHistoria()
{
    historia.DeactivateAll();
}

void NosotrosManager::SetHistoria(const QString& json)
{
    const auto reply = Json::Read<HistoriaData>(json);
    if (!reply) {
        ErrorJSONid(2);
        return;
    }
    historiaData = *reply;
    // The old rows are released first, so that a topic opened again does not list its years twice.
    KillHistoria();
    // k is both the year's place and its icon: with six icons, the sixth year (k = 5) gets icon 5
    // and the seventh gets -1.
    for (int k = 0; k < historiaData.historia_anio.size(); ++k) {
        const Anio& anio = historiaData.historia_anio[k];
        QVariantList hitos;
        for (const HistoriaHito& hito : anio.hitos)
            hitos << QVariantMap{{u"fecha"_qs, hito.hito_titulo}, {u"texto"_qs, hito.hito_info}};
        const int row = historia.GetObjP();
        if (row < 0)
            break;
        // A year beyond the screen's icons shows none.
        historia.Activate(row,
                          QVariantMap{{u"anio"_qs, anio.anio},
                                      {u"icono"_qs, k < historiaAnioSprites ? k : -1},
                                      {u"hitos"_qs, hitos}});
    }
}

void NosotrosManager::SetPropiedad(const QString& json)
{
    const auto reply = Json::Read<PropiedadData>(json);
    if (!reply) {
        ErrorJSONid(3);
        return;
    }
    propiedadData = *reply;
    // Puts each company's own colour in place of the marker: "a*c*b" becomes "a", the colour, then
    // "b". This has to precede the markup assignments below, which take the finished text.
    for (CompanyData* company : {&propiedadData.varn_info, &propiedadData.oltessa_mm, &propiedadData.oltessa_corp})
        company->info.replace(u"*c*"_qs, company->color);
    propiedadInfo = propiedadData.propiedad_info;
    varnInfo.markup = propiedadData.varn_info.info;
    oltessaMMInfo.markup = propiedadData.oltessa_mm.info;
    oltessaCorpInfo.markup = propiedadData.oltessa_corp.info;
}

void NosotrosManager::KillEquipo()
{
    equipo.DeactivateAll();
}

void NosotrosManager::SetEquipoList(const QString& json)
{
    const auto reply = Json::Read<EquipoData>(json);
    if (!reply) {
        ErrorJSONid(4);
        return;
    }
    equipoData = *reply;
    KillEquipo();
    // Without this, tapping the member at the same position as before would take the shortcut in
    // SetEquipoInfo and show texts from the previous reply.
    currentEquipo = -1;
    // A new number makes photos still on their way for an earlier reply be dropped, and ends the
    // waits in ShowMemberPhoto that belong to it.
    const int serial = ++m_teamSerial;
    for (int i = 0; i < equipoData.equipo_list.size(); ++i) {
        const QString url = equipoData.equipo_url_icon + equipoData.equipo_list[i].img;
        qCDebug(lcCorporate).noquote() << url;
        LoadMemberPhoto(url, i, serial);
    }
    for (int i = 0; i < equipoData.equipo_list.size(); ++i) {
        const int row = equipo.GetObjP();
        if (row < 0)
            break;
        // The row's id is the position in equipo_list, which is what SetEquipoInfo expects back.
        equipo.Activate(row, QVariantMap{{u"id"_qs, i}, {u"caption"_qs, equipoData.equipo_list[i].nombre_boton}});
    }
}

void NosotrosManager::LoadMemberPhoto(const QString& url, int position, int serial)
{
    // The photo stays with the member it was asked for, whatever the member's id says, and only for the team
    // reply that asked.
    LoadCorporatePicture(this, url, [this, url, position, serial](QImage picture) {
        if (picture.isNull()) {
            qCDebug(lcCorporate).noquote() << url + u": cannot be loaded"_qs;
            return;
        }
        // The list may have been replaced during the download, so the position means the same
        // member only while the serial is unchanged.
        if (serial != m_teamSerial || position >= equipoData.equipo_list.size())
            return;
        // ShowMemberPhoto polls this field through MemberPhoto, so storing the picture here also
        // ends its wait.
        equipoData.equipo_list[position].img_tex = picture;
    });
}

void NosotrosManager::SetEquipo(int id, const QString& title)
{
    if (*isAnimating)
        return;
    SetEquipoInfo(id);
    AnalyticsSettings::Send(u"Nosotros - Equipo Ejecutivo: "_qs, title, 0);
}

void NosotrosManager::SetEquipoInfo(int id)
{
    // Checked before isAnimating is set: returning later would leave the flag on with no slide to
    // clear it, and taps and the back button would stay blocked.
    if (id < 0 || id >= equipoData.equipo_list.size())
        return;
    equipoScrollReset = *equipoScrollReset + 1;
    isAnimating = true;
    // The fields already hold this member, so the panel slides in at once, without the layout
    // frames.
    if (id == *currentEquipo) {
        EnableEquipoInfoPanel(true);
        return;
    }
    // Cleared so that the previous member's face is not shown beside the new name while the photo
    // is awaited.
    equipoEncargadoPic = QImage();
    currentEquipo = id;
    const EquipoMiembro& member = equipoData.equipo_list[id];
    equipoEncargadoText = member.encargado;
    equipoNameText = member.nombre;
    equipoInfoText = member.info;
    // The photo and the panel do not wait for each other: the panel slides in after two frames,
    // and a slow photo appears in it later.
    ShowMemberPhoto(id);
    LayoutMember();
}

Routine NosotrosManager::ShowMemberPhoto(int id)
{
    const int serial = m_teamSerial;
    co_await Until([this, id, serial] { return serial != m_teamSerial || !MemberPhoto(id).isNull(); });
    // A photo that comes after another member was tapped stays with its own member.
    if (serial != m_teamSerial || *currentEquipo != id)
        co_return;
    const QImage photo = MemberPhoto(id);
    // A photo of 300 by 400 gives 0.75; the cast to double keeps the division from giving 0. An
    // image without height gives 1.0 instead of a division by zero.
    equipoEncargadoRatio = photo.height() > 0 ? double(photo.width()) / photo.height() : 1.0;
    equipoEncargadoPic = photo;
}

// Gives the new texts two frames before the slide. isAnimating is already on from SetEquipoInfo,
// so no other member can be tapped meanwhile.
Routine NosotrosManager::LayoutMember()
{
    co_await NextFrame();
    co_await NextFrame();
    EnableEquipoInfoPanel(true);
}

// The number of frames depends on the topic: 8 for the location, 4 for who we are, historia.Size()
// + 2 for the history (7 when the size is 5), and 2 for the owners and the team.
Routine NosotrosManager::UpdateFitters()
{
    switch (*currentPanel) {
    case 0:
        for (int step = 0; step < 8; ++step)
            co_await NextFrame();
        break;
    case 1:
        for (int step = 0; step < 4; ++step)
            co_await NextFrame();
        break;
    case 2:
        // One frame for each year's milestones, then the container.
        for (int k = 0; k < historia.Size(); ++k)
            co_await NextFrame();
        co_await NextFrame();
        co_await NextFrame();
        break;
    case 3:
    case 4:
        co_await NextFrame();
        co_await NextFrame();
        break;
    default:
        qCDebug(lcCorporate) << "Wrong ID ERROR!";
        break;
    }
    if (loading)
        loading->EnableLoading(false);
    // Loading ends just before the slide begins, with no frame between, so no tap can slip in
    // before EnablePanel sets isAnimating.
    isLoadingData = false;
    EnablePanel(true, *currentPanel);
}

// Moves the panel that currentPanel names. The menu turns transparent only when the panel has
// fully arrived, and is made visible again before the panel leaves, so it is there behind the
// moving panel.
void NosotrosManager::EnablePanel(bool tog, int id)
{
    Q_UNUSED(id)
    GenericPanel* panel = PanelOf(*currentPanel);
    if (*isAnimating || !panel)
        return;
    isAnimating = true;
    if (tog) {
        PanelMotion::Slide(this, panel, true, baseOffsetX, Curve::OutSine, [this] {
            mainPanel.alpha = 0;
            isAnimating = false;
        });
        return;
    }
    mainPanel.alpha = 1;
    PanelMotion::Slide(this, panel, false, baseOffsetX, Curve::OutSine, [this] {
        // Reset at the end of the slide, not at its start, so SetSection refuses a new topic until
        // the old one is gone.
        currentPanel = -1;
        isAnimating = false;
    });
}

// Does not test or set isAnimating: the callers turn it on beforehand, and the end of the slide
// turns it off. The team panel below is hidden and shown in the same order as the menu in
// EnablePanel.
void NosotrosManager::EnableEquipoInfoPanel(bool tog)
{
    isEquipoInfoPanel = tog;
    if (tog) {
        PanelMotion::Slide(this, &equipoInfoPanel, true, baseOffsetX, Curve::OutSine, [this] {
            equipoPanel.alpha = 0;
            isAnimating = false;
        });
        return;
    }
    equipoPanel.alpha = 1;
    PanelMotion::Slide(this, &equipoInfoPanel, false, baseOffsetX, Curve::OutSine, [this] { isAnimating = false; });
}

void NosotrosManager::OpenURL(const QString& u)
{
    Device::links()->open(u);
}

void NosotrosManager::BackButton()
{
    if (*isStarting || *isLoadingData || *isAnimating)
        return;
    if (*currentPanel < 0) {
        ExitSection(true, true);
        return;
    }
    // The member panel lies over the team panel, so it is closed first; a second press then closes
    // the topic, and a third leaves the section.
    if (*isEquipoInfoPanel) {
        isAnimating = true;
        EnableEquipoInfoPanel(false);
        return;
    }
    EnablePanel(false, *currentPanel);
}

void NosotrosManager::Kill()
{
    SceneLoader::CloseScene(u"Nosotros"_qs);
}

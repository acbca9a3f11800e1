/*
 * Lets the user go from managements to superintendencies to contact cards, asking a web service at
 * each level. The Open methods remember the choice, turn on the loading sign and send the request;
 * SetJSON passes the answer by mode to the method that fills that level's pool. For the two deeper
 * levels EnablePanel then slides the panel in. Cards, photos and resizing run on after a team is
 * replaced, so they carry `m_equipoSerial` and compare it before acting.
 */
#include "corporate/quienessomos/QuienesSomosManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/GenericLoading.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporatePicture.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"
#include "corporate/common/SmoothResize.h"
#include "device/Device.h"
#include "device/LinkOpener.h"

#include <QVariantMap>

using namespace QuienesSomosObject;

QuienesSomosManager::QuienesSomosManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

QuienesSomosManager::~QuienesSomosManager() = default;

void QuienesSomosManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void QuienesSomosManager::OnStarted()
{
    SectionBase::OnStarted();
    // Both panels are given the same offset that EnablePanel slides them back to when they close.
    gerenciaPanel.Init(baseOffsetX);
    contactosPanel.Init(baseOffsetX);
    LoadDataAtStart();
}

void QuienesSomosManager::LoadDataAtStart()
{
    LoadJSON(PhpManager::GetQuienesSomosService(0), 0);
}

void QuienesSomosManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        SetGerencias(json);
        break;
    case 1:
        SetEquipos(json);
        break;
    case 2:
        SetContactos(json);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong Mode, cancelling function!";
        break;
    }
}

// Also called by the Set methods when an answer cannot be parsed, so they can return without
// turning off the loading sign themselves.
void QuienesSomosManager::ErrorJSONid(int mode)
{
    // The team was not loaded: its next tap asks again.
    if (mode == 2) {
        superintendenciaID = -1;
        m_contactosGerencia = -1;
    }
    SectionBase::ErrorJSONid(mode);
    if (loading)
        loading->EnableLoading(false);
}

void QuienesSomosManager::SetGerencias(const QString& json)
{
    const auto data = Json::Read<ListaData>(json);
    // Checked before the pool is emptied, so an unreadable answer leaves the list as it was.
    if (!data) {
        ErrorJSONid(0);
        return;
    }
    listaData = *data;
    mainList.DeactivateAll();
    for (const GerenciaObj& gerencia : listaData.gerencias) {
        const int row = mainList.GetObjP();
        if (row < 0)
            break;
        mainList.Activate(row, RowOf(gerencia));
    }
    // Called after the rows are in place, so the section's entry waits for a readable first
    // answer.
    MoveMainRectAtStart();
}

void QuienesSomosManager::OpenGerencia(int row)
{
    if (!mainList.IsActive(row))
        return;
    const auto gerencia = RowAs<GerenciaObj>(mainList.At(row));
    gerenciaID = gerencia.id;
    gerenciaText = gerencia.gerenciaName;
    if (loading)
        loading->EnableLoading(true);
    // The management's id goes into the query, so id 4 ends the address with "?id_ger=4". The
    // answer comes back to SetJSON as mode 1.
    LoadJSON(QStringLiteral("%1?id_ger=%2").arg(PhpManager::GetQuienesSomosService(1)).arg(gerencia.id), 1);
}

void QuienesSomosManager::SetEquipos(const QString& json)
{
    const auto data = Json::Read<GerenciaData>(json);
    if (!data) {
        ErrorJSONid(1);
        return;
    }
    KillEquipos();
    gerenciaData = *data;
    for (const SuperintendenciaObj& equipo : gerenciaData.supIntendencia) {
        const int row = equipoList.GetObjP();
        if (row < 0)
            break;
        equipoList.Activate(row, RowOf(equipo));
    }
    EnablePanel(true);
    if (loading)
        loading->EnableLoading(false);
}

// Opens a team's contacts, reusing the loaded cards when both the team and its management match
// the last request. Otherwise both ids are recorded and the contacts are requested. They start at
// -1 and return to it on failure.
void QuienesSomosManager::OpenSuperintendencia(int row)
{
    if (!equipoList.IsActive(row))
        return;
    const auto equipo = RowAs<SuperintendenciaObj>(equipoList.At(row));
    // The same team of the same management is still loaded; the same id under another management is not.
    if (equipo.id == *superintendenciaID && *gerenciaID == m_contactosGerencia) {
        EnablePanel(true);
        return;
    }
    if (loading)
        loading->EnableLoading(true);
    superintendenciaID = equipo.id;
    m_contactosGerencia = *gerenciaID;
    titleText = equipo.superintendenciaNombre;
    objetivoText = equipo.descripcion;
    LoadJSON(QStringLiteral("%1?id_ger=%2&id_super=%3")
                 .arg(PhpManager::GetQuienesSomosService(2))
                 .arg(*gerenciaID)
                 .arg(equipo.id),
             2);
}

void QuienesSomosManager::SetContactos(const QString& json)
{
    const auto data = Json::Read<EquipoData>(json);
    if (!data) {
        ErrorJSONid(2);
        return;
    }
    KillContactos();
    equipoData = *data;
    // Raised before any photo is requested: photos still on their way for the old team no longer
    // match, and the new requests carry the new number.
    ++m_equipoSerial;
    for (const ContactoInfo& contacto : equipoData.contactos) {
        const int row = contactoList.GetObjP();
        if (row < 0)
            break;
        // The leader mark doubles as the colour set. With two sets, 0 and 1 are kept, while -1 or
        // 2 falls back to 0.
        const int colorSet = contacto.isLeader >= 0 && contacto.isLeader < ColorSets ? contacto.isLeader : 0;
        contactoList.Activate(row,
                              RowOf(Contacto{contacto.contactoName, contacto.cargo, contacto.phone, contacto.eMail,
                                             contacto.url, colorSet, false, 0.0, false}));
        contactoList.SetPicture(row, QImage());
        if (!contacto.url.isEmpty())
            LoadPhoto(row, contacto.url, m_equipoSerial);
    }
    ShowContactos();
}

// Waits two frames and then slides the contacts in. If another team arrives in the meantime, the
// serial differs and this call ends, leaving the panel to the newer one.
Routine QuienesSomosManager::ShowContactos()
{
    const int serial = m_equipoSerial;
    equipoSerial = *equipoSerial + 1;
    // The cards settle in the layout before the panel slides in.
    co_await NextFrame();
    co_await NextFrame();
    if (serial != m_equipoSerial)
        co_return;
    EnablePanel(true);
    if (loading)
        loading->EnableLoading(false);
}

void QuienesSomosManager::LoadPhoto(int row, const QString& url, int serial)
{
    contactoList.SetField(row, u"picLoading"_qs, true);
    LoadCorporatePicture(this, url, [this, row, serial](QImage photo) {
        // The row number alone is not enough, as the same row may now belong to a contact of
        // another team.
        if (serial != m_equipoSerial || !contactoList.IsActive(row))
            return;
        // A photo that fails leaves no spinner behind.
        contactoList.SetField(row, u"picLoading"_qs, false);
        contactoList.SetPicture(row, photo);
    });
}

// Toggles one card between collapsed and expanded. A tap is ignored while that same card is still
// resizing; other cards are not held back.
void QuienesSomosManager::EnableCard(int row)
{
    if (!contactoList.IsActive(row))
        return;
    // The flags grow on demand: a first tap on row 3 makes the empty list four long, with the new
    // entries false.
    if (m_cardAnimating.size() <= row)
        m_cardAnimating.resize(row + 1, false);
    if (m_cardAnimating[row])
        return;
    m_cardAnimating[row] = true;
    const bool open = !contactoList.At(row).toMap().value(u"isActive"_qs).toBool();
    contactoList.SetField(row, u"isActive"_qs, open);
    ResizeCard(row, open, m_equipoSerial);
}

// Animates the card's height over 0.25 seconds, from 0 to `panelHeight` or the reverse, writing
// each step into the row. The `alive` test ties the animation to the team it began with.
Routine QuienesSomosManager::ResizeCard(int row, bool open, int serial)
{
    const auto alive = [this, serial] { return serial == m_equipoSerial; };
    const auto apply = [this, row](double h) { contactoList.SetField(row, u"infoHeight"_qs, h); };
    co_await SmoothResize(open ? 0 : *panelHeight, open ? *panelHeight : 0, 0.25, alive, apply);
    // KillContactos may have emptied the list during the wait, so the index is checked again.
    if (row < m_cardAnimating.size())
        m_cardAnimating[row] = false;
}

void QuienesSomosManager::OpenPhone(int row)
{
    if (contactoList.IsActive(row))
        Device::links()->open(u"tel://"_qs + contactoList.At(row).toMap().value(u"phone"_qs).toString());
}

void QuienesSomosManager::OpeneMail(int row)
{
    if (contactoList.IsActive(row))
        Device::links()->open(u"mailto:"_qs + contactoList.At(row).toMap().value(u"eMail"_qs).toString());
}

void QuienesSomosManager::KillEquipos()
{
    equipoList.DeactivateAll();
}

void QuienesSomosManager::KillContactos()
{
    // Every card goes back to its pool collapsed and without its photo.
    contactoList.DeactivateAll();
    m_cardAnimating.clear();
}

// Moves one level in or out. Going from 1 to 2 slides in Panel(1), the contacts, and then hides
// Panel(0); going back shows Panel(0) first and slides Panel(1) out. Calls made during a slide are
// ignored, which keeps `currentPanel` in step with what is shown.
void QuienesSomosManager::EnablePanel(bool tog)
{
    if (*isAnimating)
        return;
    isAnimating = true;
    currentPanel = *currentPanel + (tog ? 1 : -1);
    const int level = *currentPanel;
    if (tog) {
        GenericPanel* panel = &Panel(level - 1);
        panel->alpha = 1;
        PanelMotion::SlideX(this, panel, 0, Curve::OutSine, [this, level] {
            isAnimating = false;
            // The level underneath is hidden once it is fully covered; hiding it earlier would
            // leave a gap beside the moving panel.
            if (level > 1)
                Panel(level - 2).alpha = 0;
            else
                mainListAlpha = 0;
        });
    } else {
        // The level underneath was hidden when it was covered, so it must be visible again before
        // the slide uncovers it.
        if (level <= 0)
            mainListAlpha = 1;
        else
            Panel(level - 1).alpha = 1;
        GenericPanel* panel = &Panel(level);
        PanelMotion::SlideX(this, panel, baseOffsetX, Curve::InSine, [this, panel] {
            isAnimating = false;
            panel->alpha = 0;
        });
    }
}

void QuienesSomosManager::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    // At level 0 no panel is left to close, so the section itself is left.
    if (*currentPanel <= 0)
        ExitSection(true, true);
    else
        EnablePanel(false);
}

void QuienesSomosManager::Kill()
{
    SceneLoader::CloseScene(u"QuienesSomos"_qs);
}

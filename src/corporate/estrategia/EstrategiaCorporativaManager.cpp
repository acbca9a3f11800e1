/*
 * Fills a strategy page from one reply and runs the modals, windows and pop-up over it. The
 * profile signal, connected only while the page is active, starts LoadStartData, and SetJSON hands
 * each element of the reply, by its position, to the method that fills that part. The expandable
 * entries live as pool rows whose `open` fraction is moved by tweens, one per row. All the panels
 * share `isAnimating`: the Trigger methods, OpenPopup and BackButton refuse to act while it is
 * set, so one panel moves at a time.
 */
#include "corporate/estrategia/EstrategiaCorporativaManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"
#include "engine/Http.h"
#include "engine/Picture.h"
#include "engine/Tween.h"

#include <QVariantMap>

using namespace EstrategiaObject;

EstrategiaCorporativaManager::EstrategiaCorporativaManager(QQuickItem* parent)
    : SectionBase(parent)
{
    instance = this;
    // The caption list has its full length from the start, so every slot can be indexed before a
    // reply comes.
    focosE = QStringList(FocoSlots);
}

EstrategiaCorporativaManager::~EstrategiaCorporativaManager() = default;

void EstrategiaCorporativaManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void EstrategiaCorporativaManager::OnStarted()
{
    SectionBase::OnStarted();
    // Modals fade in place and so start at alpha 0, while windows slide and start at
    // `baseOffsetX`. Both start with their canvas properties off, as they are after closing.
    for (GenericPanel* modal : {&panelVision, &panelMision, &panelFocosEstrategicos, &panelPopUp}) {
        modal->alpha = 0;
        modal->EnableCanvasProperties(false);
    }
    for (GenericPanel* window : {&panelVovev, &panelZELTA}) {
        window->Init(baseOffsetX);
        window->EnableCanvasProperties(false);
    }
    CheckIfProfilesExists();
}

void EstrategiaCorporativaManager::OnActivated()
{
    SectionBase::OnActivated();
    // The handle is kept so that OnDeactivated can cut this one connection. Each activation
    // connects again, and without the cut one signal would start several loads.
    m_profile =
        connect(this, &SectionBase::OnCheckProfileExistence, this, &EstrategiaCorporativaManager::LoadStartData);
}

void EstrategiaCorporativaManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profile);
}

void EstrategiaCorporativaManager::LoadStartData()
{
    // The slide does not wait for the reply, so the page may come in before its texts are there.
    LoadJSON(PhpManager::GetEstrategiaCorporativaWebService(0), Form{{"id_usuario", ProfileManager::GetID()}});
    MoveMainRectAtStart();
}

void EstrategiaCorporativaManager::SetJSON(const QString& json)
{
    if (IsClosing())
        return;
    const auto read = Json::Read<InfoEstrategia>(json);
    if (!read) {
        ErrorJSON();
        return;
    }
    infoEstregia = *read;
    const QList<Element>& elements = infoEstregia.elements;
    // A short reply fills what it has and leaves the rest empty.
    const Element none;
    // Position decides meaning: element 0 holds the mission as item 0 and the vision as item 1,
    // element 1 the focuses, element 2 the values and element 3 the expandable entries.
    const Element& first = elements.value(0, none);
    misionText = first.items.value(0).description;
    visionText = first.items.value(1).description;
    textoDescripcion = infoEstregia.texto;
    SetFocos(elements.value(1, none));
    SetValores(elements.value(2, none));
    SetVovev(elements.value(3, none));
}

void EstrategiaCorporativaManager::SetFocos(const Element& element)
{
    // The element is kept because CrearContenido looks up the tapped focus in it later.
    m_focos = element;
    for (int i = 0; i < FocoSlots; ++i)
        LoadTexture(element.items.value(i).url_img, i);
    // Captions beyond the items sent stay empty, so the list keeps FocoSlots places whatever the
    // reply's length.
    QStringList captions(FocoSlots);
    for (int i = 0; i < FocoSlots && i < element.items.size(); ++i)
        captions[i] = element.items[i].title;
    focosE = captions;
    focos = element.title;
}

// The address is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's temporary item would be dangling after the first await.
Routine EstrategiaCorporativaManager::LoadTexture(QString url, int i)
{
    co_await NextFrame();
    if (url.isEmpty())
        co_return;
    const Reply reply = co_await Http::Get(url, {}, Http::Body::Media);
    const QImage picture = reply.ok() ? Picture::Decode(reply.body, QSize(1080, 1080)) : QImage();
    // An empty address, a failed request and undecodable bytes all end before the assignment, so
    // the slot keeps the picture it had.
    if (picture.isNull()) {
        qCDebug(lcCorporate) << url + u": "_qs + (reply.ok() ? u"not a picture"_qs : reply.errorText);
        co_return;
    }
    if (i == 0)
        textura1 = picture;
    else if (i == 1)
        textura2 = picture;
    else
        textura3 = picture;
}

void EstrategiaCorporativaManager::CrearContenido(int val)
{
    // A position without a focus leaves the earlier title, colour and rows in place.
    if (val < 0 || val >= m_focos.items.size())
        return;
    const Item& item = m_focos.items[val];
    currentFoco = val;
    tituloPilar = item.title;
    focoColor = item.color;
    // The earlier focus's rows go; this focus's take their place.
    focosInstanciados = item.items_inside;
}

void EstrategiaCorporativaManager::SetValores(const Element& element)
{
    QStringList formatted;
    QStringList titulos;
    QStringList textos;
    // Items past ValorSlots are dropped. The three lists grow together, so one index means the
    // same value in each; a title "Respeto" with the text "Escuchar" gives "<b>Respeto</b>", a
    // line break and "Escuchar" in the first.
    for (int i = 0; i < ValorSlots && i < element.items.size(); ++i) {
        formatted.append(QStringLiteral("<b>%1</b>\n%2").arg(element.items[i].title, element.items[i].description));
        titulos.append(element.items[i].title);
        textos.append(element.items[i].description);
    }
    valores = formatted;
    valoresTitulos = titulos;
    valoresTextos = textos;
}

void EstrategiaCorporativaManager::SetVovev(const Element& element)
{
    vovevInstanciados.DeactivateAll();
    m_entries.clear();
    // `currentId` is the entry's place in the reply, which the scroll target is worked out from,
    // while `row` is its place in the pool.
    for (int cId = 0; cId < element.items.size(); ++cId) {
        const Item& item = element.items[cId];
        const int row = vovevInstanciados.GetObjP();
        if (row < 0)
            break;
        vovevInstanciados.Activate(row,
                                   RowOf(VovevEntry{cId, item.title, item.description, item.items_inside, false, 0.0}));
    }
}

void EstrategiaCorporativaManager::TriggerTamanio(int row)
{
    if (!vovevInstanciados.IsActive(row))
        return;
    // The entry is read before the others are folded. That step leaves this row alone, so the flag
    // turned over below is still the current one.
    const auto entry = RowAs<VovevEntry>(vovevInstanciados.At(row));
    DesactivarOtrosItems(entry.currentId);
    ResizeEntry(row, !entry.isGrande);
}

void EstrategiaCorporativaManager::DesactivarOtrosItems(int currentId)
{
    // Two scrolls at once would both write `vovevScroll`, so the earlier one stops first and the
    // new one starts from wherever it had got to.
    if (m_scroll)
        m_scroll->Stop();
    // The target allows 180 for each entry above: entry 0 scrolls to 0 and entry 3 to 540.
    m_scroll =
        Tween::Run(this, *vovevScroll, currentId * 180.0, 0.5s, Curve::Linear, [this](double y) { vovevScroll = y; });
    for (int row = 0; row < vovevInstanciados.Size(); ++row) {
        if (!vovevInstanciados.IsActive(row))
            continue;
        const auto entry = RowAs<VovevEntry>(vovevInstanciados.At(row));
        // An entry with `open` above 0 may already be marked closed but still be folding; it is
        // sent to 0 again from where it stands. Entries fully closed get no tween.
        if (entry.currentId != currentId && (entry.isGrande || entry.open > 0))
            ResizeEntry(row, false);
    }
}

void EstrategiaCorporativaManager::ResizeEntry(int row, bool open)
{
    // The tween list is indexed by pool row and grows on demand: row 4 in an empty list makes it
    // five long.
    if (m_entries.size() <= row)
        m_entries.resize(row + 1);
    // Only one tween may write a row's `open`, or a fold and an unfold would fight over it.
    if (m_entries[row])
        m_entries[row]->Stop();
    QVariantMap entry = vovevInstanciados.At(row).toMap();
    entry.insert(u"isGrande"_qs, open);
    vovevInstanciados.UpdateRow(row, entry);
    // Starting from the present fraction avoids a jump: an entry tapped at 0.4 while opening
    // closes from 0.4, still over half a second.
    const double from = entry.value(u"open"_qs).toDouble();
    // Each step reads the row afresh and changes only `open`, so it does not put back old values
    // of other fields.
    m_entries[row] = Tween::Run(this, from, open ? 1.0 : 0.0, 0.5s, Curve::OutSine, [this, row](double k) {
        QVariantMap now = vovevInstanciados.At(row).toMap();
        now.insert(u"open"_qs, k);
        vovevInstanciados.UpdateRow(row, now);
    });
}

void EstrategiaCorporativaManager::EnableModal(bool tog, GenericPanel& target)
{
    isAnimating = true;
    // The callbacks outlive this call, so they capture a pointer; capturing `target` itself by
    // value would mean copying the panel.
    GenericPanel* panel = &target;
    if (tog) {
        // The canvas properties go on before the fade in and off only after the fade out, so they
        // cover the whole time the modal can be seen.
        panel->EnableCanvasProperties(true);
        PanelMotion::Fade(this, panel, 1, 0.5s, Curve::OutSine, [this] { isAnimating = false; });
    } else {
        PanelMotion::Fade(this, panel, 0, 0.5s, Curve::InSine, [this, panel] {
            isAnimating = false;
            panel->EnableCanvasProperties(false);
        });
    }
}

void EstrategiaCorporativaManager::EnableWindow(bool tog, GenericPanel& target)
{
    isAnimating = true;
    GenericPanel* panel = &target;
    // A window also has its canvas switched, on before it slides in and off once it is back at
    // `baseOffsetX`.
    if (tog) {
        panel->EnableCanvas(true);
        panel->EnableCanvasProperties(true);
        PanelMotion::SlideX(this, panel, 0, Curve::OutSine, [this] { isAnimating = false; });
    } else {
        PanelMotion::SlideX(this, panel, baseOffsetX, Curve::InSine, [this, panel] {
            isAnimating = false;
            panel->EnableCanvas(false);
            panel->EnableCanvasProperties(false);
        });
    }
}

void EstrategiaCorporativaManager::TriggerVision()
{
    if (*isAnimating)
        return;
    // The flag turns over as the fade starts, so it tells where the panel is heading rather than
    // what is on screen.
    isVisionOpen = !*isVisionOpen;
    EnableModal(*isVisionOpen, panelVision);
}

void EstrategiaCorporativaManager::TriggerMision()
{
    if (*isAnimating)
        return;
    isMisionOpen = !*isMisionOpen;
    EnableModal(*isMisionOpen, panelMision);
}

void EstrategiaCorporativaManager::TriggerFocoEstrategico(int valor)
{
    // The check comes before the content changes, so a tap during an animation cannot swap the
    // focus under a moving panel.
    if (*isAnimating)
        return;
    isFocosEstrategicosOpen = !*isFocosEstrategicosOpen;
    EnableModal(*isFocosEstrategicosOpen, panelFocosEstrategicos);
    CrearContenido(valor);
}

// This form toggles the panel without choosing a focus, which is what BackButton needs to close it
// with its content still in place while it fades.
void EstrategiaCorporativaManager::TriggerFocoEstrategico()
{
    if (*isAnimating)
        return;
    isFocosEstrategicosOpen = !*isFocosEstrategicosOpen;
    EnableModal(*isFocosEstrategicosOpen, panelFocosEstrategicos);
}

void EstrategiaCorporativaManager::TriggerVovev()
{
    if (*isAnimating)
        return;
    isVovevOpen = !*isVovevOpen;
    EnableWindow(*isVovevOpen, panelVovev);
}

void EstrategiaCorporativaManager::TriggerZELTA()
{
    if (*isAnimating)
        return;
    isZELTAOpen = !*isZELTAOpen;
    EnableWindow(*isZELTAOpen, panelZELTA);
}

void EstrategiaCorporativaManager::OpenPopup(bool open)
{
    if (*isAnimating)
        return;
    isAnimating = true;
    isOpenPopUp = open;
    if (open) {
        // The serial rises with each opening and not on closing, so opening the pop-up again is a
        // visible change even if nothing else differs.
        popUpSerial = *popUpSerial + 1;
        // Unlike the modals, the pop-up gets its canvas properties only when the fade in has
        // ended.
        PanelMotion::Fade(this, &panelPopUp, 1, 0.5s, Curve::OutSine, [this] {
            panelPopUp.EnableCanvasProperties(true);
            isAnimating = false;
        });
    } else {
        PanelMotion::Fade(this, &panelPopUp, 0, 0.5s, Curve::InSine, [this] {
            panelPopUp.EnableCanvasProperties(false);
            isAnimating = false;
        });
    }
}

void EstrategiaCorporativaManager::BackButton()
{
    if (*isStarting || *isAnimating)
        return;
    SectionBase::BackButton();
    // Each press closes the first open panel in this order and leaves the page only when none is
    // open. With a focus panel and a window both open, the focus panel goes first.
    if (*isFocosEstrategicosOpen)
        TriggerFocoEstrategico();
    else if (*isMisionOpen)
        TriggerMision();
    else if (*isVisionOpen)
        TriggerVision();
    else if (*isVovevOpen)
        TriggerVovev();
    else if (*isZELTAOpen)
        TriggerZELTA();
    else if (*isOpenPopUp)
        OpenPopup(false);
    else
        ExitSection(true, true);
}

void EstrategiaCorporativaManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

/*
 * Drives four sliding panels, each filled from its own JSON file and then kept for later openings.
 * SetSection records the chosen panel in `currentPanel` and either slides it in at once or starts
 * a read whose mode is the panel's number. SetJSON fills the panel for that mode, sets its `has`
 * flag and leads, directly or after some frames of layout, to EnablePanel. EnablePanel moves
 * whichever panel `currentPanel` names, and `isAnimating` holds off further choices until the
 * slide ends. A failed read clears the choice, so the file can be asked for again.
 */
#include "corporate/culturanardel/CulturaNardelManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"

using namespace CulturaNardelObject;

CulturaNardelManager::CulturaNardelManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // The page is each card's parent, so Qt deletes the cards with it. The set of cards does not
    // change afterwards, which the CONSTANT property given to QML relies on.
    for (int i = 0; i < CreenciaCards; ++i)
        m_creencias.append(new ItemCreencia(this));
}

CulturaNardelManager::~CulturaNardelManager() = default;

void CulturaNardelManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

GenericPanel* CulturaNardelManager::Panel(int id)
{
    GenericPanel* const panels[] = {&panel0, &panel1, &panel2, &panel3};
    const int at = id;
    // An id outside 0 to 3, such as the -1 that stands for no choice, gives null, and EnablePanel
    // then does nothing.
    return at >= 0 && at < int(std::size(panels)) ? panels[at] : nullptr;
}

void CulturaNardelManager::OnStarted()
{
    SectionBase::OnStarted();
    for (int i = 0; i < 4; ++i)
        Panel(i)->Init(baseOffsetX);
    MoveMainRectAtStart();
}

void CulturaNardelManager::ResetCreencias()
{
    for (ItemCreencia* card : std::as_const(m_creencias))
        card->ResetData();
}

void CulturaNardelManager::SetSection(int id)
{
    if (*isAnimating)
        return;
    if (id == *currentPanel) {
        if (id == 0)
            ResetCreencias();
        EnablePanel(true);
        return;
    }
    if (id < 0 || id > 3) {
        qCDebug(lcCorporate) << "Wrong section ERROR";
        return;
    }
    // The choice is recorded before the read starts because EnablePanel finds its panel through
    // it, and ErrorJSONid compares the failed mode with it.
    currentPanel = id;
    const bool loaded =
        (id == 0 && hasCreencias) || (id == 1 && hasPrincipios) || (id == 2 && hasVivimos) || (id == 3 && hasLiderazgo);
    if (loaded) {
        if (id == 0)
            ResetCreencias();
        EnablePanel(true);
        return;
    }
    static const QString files[] = {u"CulturaNardelCreencias.json"_qs, u"CulturaNardelPrincipios.json"_qs,
                                    u"CulturaNardelVivimos.json"_qs, u"CulturaNardelLiderazgo.json"_qs};
    LoadJSON(folder, files[id], id);
}

void CulturaNardelManager::EnablePanel(bool tog)
{
    GenericPanel* panel = Panel(*currentPanel);
    // A call for the state the panel is already in is dropped too, as no slide should start from a
    // place where the panel already stands.
    if (!panel || *isAnimating || *isPanel == tog)
        return;
    isAnimating = true;
    isPanel = tog;
    PanelMotion::Slide(this, panel, tog, baseOffsetX, Curve::OutSine, [this] { isAnimating = false; });
}

void CulturaNardelManager::Unreadable(int mode)
{
    qCDebug(lcCorporate) << "Cannot load JSON";
    ErrorJSONid(mode);
}

// Putting the choice back to -1 keeps the next tap out of SetSection's same-panel branch, and the
// `has` flag, still false, then leads to a new read. A failure for a panel that is no longer
// current leaves the choice alone.
void CulturaNardelManager::ErrorJSONid(int mode)
{
    // The panel was not filled: its button reads the file again next time.
    if (mode == *currentPanel)
        currentPanel = -1;
    SectionBase::ErrorJSONid(mode);
}

void CulturaNardelManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case 0: {
        const auto data = Json::Read<CreenciaData>(json);
        if (!data)
            return Unreadable(mode);
        queEsText = data->queEs;
        enQueCreemosText = data->queCreemos;
        // The loop runs over the cards, not the entries: if the file has two beliefs, value(i)
        // gives blank items and cards 2 and 3 are emptied.
        for (int i = 0; i < m_creencias.size(); ++i) {
            const CulturaNardelContentItem item = data->creencias.value(i);
            m_creencias[i]->SetData(QStringList{item.titulo, item.contenido});
        }
        hasCreencias = true;
        // The panel's fitters, on one a frame and off one a frame, then the slide.
        UpdateFitters(5);
        break;
    }
    case 1: {
        const auto data = Json::Read<PrincipiosData>(json);
        if (!data)
            return Unreadable(mode);
        // Each block counts itself in once it has laid itself out.
        updateCounter = 0;
        // The counter goes back to zero before any row is activated, so blocks that report during
        // the refill are counted and those of an earlier fill are not.
        principiosStored.DeactivateAll();
        int blocks = 0;
        for (const CulturaNardelContentItem& item : data->principios) {
            // A negative row means the pool has none to give. `blocks` counts only the rows really
            // activated, so the wait below does not expect a report from an entry that got no row.
            const int row = principiosStored.GetObjP();
            if (row < 0)
                break;
            principiosStored.Activate(row, RowOf(item));
            ++blocks;
        }
        hasPrincipios = true;
        WaitForPrincipiosCreated(blocks);
        break;
    }
    case 2: {
        const auto data = Json::Read<VivimosData>(json);
        if (!data)
            return Unreadable(mode);
        vivimosStored.DeactivateAll();
        for (int i = 0; i < data->vivimos.size(); ++i) {
            const int row = vivimosStored.GetObjP();
            if (row < 0)
                break;
            // `interval` alternates with the position: entries 0, 1, 2 and 3 get 0, 1, 0 and 1.
            vivimosStored.Activate(row, RowOf(ItemVivimos{data->vivimos[i].titulo, data->vivimos[i].contenido, i % 2}));
        }
        hasVivimos = true;
        EnablePanel(true);
        break;
    }
    case 3: {
        const auto data = Json::Read<LiderazgoData>(json);
        if (!data)
            return Unreadable(mode);
        liderazgoText = data->liderazgo;
        hasLiderazgo = true;
        UpdateFitters(1);
        break;
    }
    default:
        qCDebug(lcCorporate) << "Wrong section ERROR";
        break;
    }
}

Routine CulturaNardelManager::UpdateFitters(int steps)
{
    // Each pass gives up one frame, so five steps open the panel five frames later.
    for (int step = 0; step < steps; ++step)
        co_await NextFrame();
    EnablePanel(true);
}

void CulturaNardelManager::AddUpdateCounter()
{
    updateCounter = *updateCounter + 1;
}

Routine CulturaNardelManager::WaitForPrincipiosCreated(int count)
{
    // The count is checked from the next frame on. With no blocks the condition `0 >= 0` holds at
    // once, so an empty list still opens its panel.
    co_await NextFrame();
    // GCC 12 destroys a lambda inside a co_await expression twice: name it first.
    std::function<bool()> laidOut = [this, count] { return *updateCounter >= count; };
    co_await Until(laidOut);
    co_await UpdateFitters(1);
}

void CulturaNardelManager::BackButton()
{
    if (*isStarting)
        return;
    // The first press closes the panel and a later one leaves the page. While the panel is still
    // sliding in, `isPanel` is already true but EnablePanel refuses, so the press has no effect.
    if (*isPanel) {
        EnablePanel(false);
        return;
    }
    ExitSection(true, true);
}

void CulturaNardelManager::Kill()
{
    SceneLoader::CloseScene(u"CulturaNardel"_qs);
}

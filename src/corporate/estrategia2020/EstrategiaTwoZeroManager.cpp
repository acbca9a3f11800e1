/*
 * Shows four strategy panels, each filled from its own JSON file after its button is tapped.
 * SetPanels records the panel's number and starts the load, SetJSON reads the text under that
 * number and fills the fields, and EnablePanel slides the panel in, for panels 1, 2 and 4 after
 * the frames counted by UpdateFitters. currentPanelID tells these late steps whether their panel
 * is still the one wanted, and isAnimating keeps two slides from overlapping. The initiatives stay
 * in their row pool once read, so a later tap slides them in without a load.
 */
#include "corporate/estrategia2020/EstrategiaTwoZeroManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"

using namespace EstrategiaTwoZeroObject;

EstrategiaTwoZeroManager::EstrategiaTwoZeroManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // The boxes are children of this object, which deletes them with itself; their fixed number
    // bounds the fill loops in SetJSON.
    for (int i = 0; i < PilarBoxes; ++i)
        m_pilares.append(new EstrategiaInfoToggle(this));
    for (int i = 0; i < CulturaBoxes; ++i)
        m_cultura.append(new EstrategiaInfoToggle(this));
    // The list has its three entries from the start because SetJSON replaces them by index and
    // does not make the list longer.
    QStringList lines;
    for (int i = 0; i < TitleLines; ++i)
        lines.append(QString());
    pilaresTitleLines = lines;
}

EstrategiaTwoZeroManager::~EstrategiaTwoZeroManager() = default;

GenericPanel* EstrategiaTwoZeroManager::Panel(int id)
{
    GenericPanel* const panels[] = {&panel1, &panel2, &panel3, &panel4};
    // Buttons count from 1: button 1 gives index 0, while 0, the number for no open panel, gives
    // -1 and so a null pointer.
    const int at = id - 1;
    return at >= 0 && at < int(std::size(panels)) ? panels[at] : nullptr;
}

void EstrategiaTwoZeroManager::OnStarted()
{
    SectionBase::OnStarted();
    MoveMainRectAtStart();
    for (int id = 1; id <= 4; ++id) {
        Panel(id)->alpha = 0;
        Panel(id)->SetOffset(QPointF(baseOffsetX, 0));
    }
}

void EstrategiaTwoZeroManager::SetPanels(int id)
{
    if (*isAnimating)
        return;
    currentPanelID = id;
    if (id == 3 && hasLoadedIniciativas) {
        EnablePanel(true, &panel3);
        return;
    }
    static const QString files[] = {u"EstrategiaJson.json"_qs, u"PilaresJson.json"_qs, u"IniciativasJson.json"_qs,
                                    u"CulturaJson.json"_qs};
    if (id < 1 || id > 4) {
        qCDebug(lcCorporate) << "Wrong mode ERROR";
        return;
    }
    if (id == 3)
        hasLoadedIniciativas = true;
    LoadJSON(folder, files[id - 1], id);
}

void EstrategiaTwoZeroManager::Unreadable(int mode)
{
    qCDebug(lcCorporate) << "Cannot load JSON";
    ErrorJSONid(mode);
}

void EstrategiaTwoZeroManager::ErrorJSONid(int mode)
{
    // Nothing was filled: the initiatives are read again at the next tap, and no panel counts as open.
    if (mode == 3)
        hasLoadedIniciativas = false;
    // A load that fails late must not clear the number of a panel tapped since.
    if (mode == *currentPanelID)
        currentPanelID = 0;
    SectionBase::ErrorJSONid(mode);
}

void EstrategiaTwoZeroManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case 1: {
        const auto data = Json::Read<EstrategiaMainData>(json);
        if (!data)
            return Unreadable(mode);
        estrategiaText = data->estrategia;
        misionText = data->mision;
        UpdateFitters(2, 1);
        break;
    }
    case 2: {
        const auto data = Json::Read<PilaresData>(json);
        if (!data)
            return Unreadable(mode);
        pilaresInfo = data->contenido;
        for (int j = 0; j < m_pilares.size(); ++j) {
            // value(j) yields an empty item past the end, so a file with two pillars leaves the
            // last two boxes with empty texts. SetText also closes the box.
            const InfoItem pilar = data->pilares.value(j);
            m_pilares[j]->SetText(pilar.titulo, pilar.info);
        }
        const QStringList parts = data->titulo.split(u'*');
        QStringList lines = *pilaresTitleLines;
        for (int j = 0; j < lines.size() && j < parts.size(); ++j)
            lines[j] = parts[j];
        pilaresTitleLines = lines;
        UpdateFitters(TitleLines, 2);
        break;
    }
    case 3: {
        const auto data = Json::Read<IniciativasData>(json);
        if (!data)
            return Unreadable(mode);
        iniciativaStored.DeactivateAll();
        for (const IniciativaItem& item : data->iniciativas) {
            const int row = iniciativaStored.GetObjP();
            if (row < 0)
                break;
            iniciativaStored.Activate(row, RowOf(EstrategiaIniciativaItem{item.titulo, item.info}));
        }
        // The rows are kept either way, but the panel slides in only if the initiatives are still
        // the panel asked for.
        if (*currentPanelID == 3)
            EnablePanel(true, &panel3);
        break;
    }
    case 4: {
        const auto data = Json::Read<CulturaOrgData>(json);
        if (!data)
            return Unreadable(mode);
        culturaText = data->cultura;
        for (int i = 0; i < m_cultura.size(); ++i)
            m_cultura[i]->SetText(data->aspectos.value(i).info);
        UpdateFitters(1, 4);
        break;
    }
    default:
        qCDebug(lcCorporate) << "Wrong mode ERROR";
        break;
    }
}

// The wait is twice the number of fitters: 4 frames for the strategy, 6 for the pillars, 2 for the
// culture.
Routine EstrategiaTwoZeroManager::UpdateFitters(int fitters, int id)
{
    // Each fitter on, one a frame, then each off, one a frame; then the panel slides in.
    for (int step = 0; step < 2 * fitters; ++step)
        co_await NextFrame();
    // Another button tapped meanwhile: that panel is the one to show, not this one.
    if (id != *currentPanelID)
        co_return;
    EnablePanel(true, Panel(id));
}

void EstrategiaTwoZeroManager::EnablePanel(bool tog, GenericPanel* p)
{
    if (!p || *isAnimating)
        return;
    isAnimating = true;
    PanelMotion::Slide(this, p, tog, baseOffsetX, Curve::InSine, [this] { isAnimating = false; });
}

void EstrategiaTwoZeroManager::BackButton()
{
    if (*isStarting)
        return;
    if (*currentPanelID < 1) {
        ExitSection(true, true);
        return;
    }
    // The panel is looked up through currentPanelID, so the number is cleared only after this
    // call.
    EnablePanel(false, Panel(*currentPanelID));
    currentPanelID = 0;
}

void EstrategiaTwoZeroManager::Kill()
{
    SceneLoader::CloseScene(u"Estrategia2020"_qs);
}

/*
 * Walks the user through six layers, reading one JSON file for each step forward. SetLayer moves
 * `currentLayer`, LoadData requests that layer's file, and SetJSON fills the row pools or texts;
 * from layer 1 on, EnableLayer then cross-fades from `lastLayer`. `isChangingLayer` stays set
 * until the fade ends and holds back further steps. Going back loads nothing and shows the rows
 * still in the pools. On the last layer a web map opens after a delay, and `m_mapSerial` tells
 * whether that opening is still wanted.
 */
#include "corporate/presencia/PresenciaManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporatePicture.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"

using namespace PresenciaObject;

PresenciaManager::PresenciaManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // The button rows are taken once here with default, hidden contents and are never released.
    // SetJSON can therefore update them by position, and buttons without an entry are hidden
    // through `shown` instead of being deactivated.
    for (int i = 0; i < EdificioButtons; ++i)
        edificiosButtons.Activate(edificiosButtons.GetObjP(), RowOf(PresenciaEdificios{}));
}

PresenciaManager::~PresenciaManager() = default;

void PresenciaManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

// Valid layers are 0 to 5; any other number, such as -1 or 6, gives nullptr, which EnableLayer and
// UnlockChangingLayer test for.
GenericPanel* PresenciaManager::Layer(int layer)
{
    GenericPanel* const panels[] = {&layer0, &layer1, &layer2, &layer3, &layer4, &layer5};
    const int at = layer;
    return at >= 0 && at < int(std::size(panels)) ? panels[at] : nullptr;
}

void PresenciaManager::OnStarted()
{
    SectionBase::OnStarted();
    MoveMainRectAtStart();
    // The loop starts at 1 because layer 0 is the one the section opens on and has no fade-in of
    // its own.
    for (int i = 1; i < 6; ++i) {
        GenericPanel* layer = Layer(i);
        layer->alpha = 0;
        layer->EnableCanvasProperties(false);
        layer->SetOffset(QPointF(0, 0));
    }
    // Must be set before LoadData, which picks both the rows to release and the file to read from
    // it.
    currentLayer = 0;
    LoadData();
}

// Loads the file of `currentLayer`, so the caller sets that and the chosen id first. Just the
// layer being entered is emptied; the layers below keep their rows for the way back. Layers 2 and
// 5 release nothing, as their buttons and texts are overwritten in place.
void PresenciaManager::LoadData()
{
    // The layer about to be filled gives back the rows of its last filling.
    switch (*currentLayer) {
    case 0:
    case 1:
        KillPresenciaList(*currentLayer);
        break;
    case 3:
        KillSedesList();
        break;
    case 4:
        KillEDS();
        break;
    default:
        break;
    }
    switch (*currentLayer) {
    case 0:
        LoadJSON(folder, u"PresenciaJson.json"_qs, 0);
        break;
    case 1:
        LoadJSON(folder, u"EmpresasJson.json"_qs, 1);
        break;
    case 2:
        // The chosen company selects the file: with `edificioId` 7 this reads
        // EdificiosJson_7.json.
        LoadJSON(folder, QStringLiteral("EdificiosJson_%1.json").arg(edificioId), 2);
        break;
    case 3:
        LoadJSON(folder, u"SedesJson.json"_qs, 3);
        break;
    case 4:
        LoadJSON(folder, u"EDSJson.json"_qs, 4);
        break;
    case 5:
        LoadJSON(folder, QStringLiteral("PresenciaInfo_%1.json").arg(infoID), 5);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong Layer ERROR";
        break;
    }
}

void PresenciaManager::KillPresenciaList(int layer)
{
    (layer == 0 ? presenciaStored : empresaStored).DeactivateAll();
}

void PresenciaManager::KillSedesList()
{
    sedesStored.DeactivateAll();
}

void PresenciaManager::KillEDS()
{
    edsStored.DeactivateAll();
}

// Receives a file's text, with `mode` being the layer it was requested for. The whole text is
// parsed before any row is filled, and a failed parse goes to ErrorJSONid, which can undo the
// step. Texts that arrive while the section is closing are dropped.
void PresenciaManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    if (mode < 0 || mode > 5) {
        qCDebug(lcCorporate) << "Wrong mode ERROR";
        return;
    }
    // A file that is not what its layer expects counts as one that cannot be read.
    const auto unreadable = [this, mode] {
        qCDebug(lcCorporate) << "Cannot load JSON";
        ErrorJSONid(mode);
    };
    switch (mode) {
    case 0:
    case 1: {
        const auto data = Json::Read<EmpresaData>(json);
        if (!data)
            return unreadable();
        RowPool& pool = mode == 0 ? presenciaStored : empresaStored;
        for (const EmpresaItem& item : data->empresas) {
            const int row = pool.GetObjP();
            // A negative row means the pool has none to give, so the remaining entries are left
            // out.
            if (row < 0)
                break;
            PresenciaRow shown;
            shown.id = item.id;
            shown.presenciaMode = mode == 0 ? PresenciaMode::Start : PresenciaMode::Empresa;
            shown.empresaName = item.planta;
            shown.empresaUrlPic = item.urlImg;
            shown.isLoading = true;
            pool.Activate(row, RowOf(shown));
            // Clears whatever picture the row showed for an earlier entry until the new one
            // arrives.
            pool.SetPicture(row, QImage());
            // Comes after Activate because the answer is matched against the address stored in the
            // row.
            LoadImage(row, item.urlImg, shown.presenciaMode == PresenciaMode::Empresa);
        }
        // Layer 0 is already visible at the start, so only the company list needs the cross-fade.
        if (mode == 1)
            EnableLayer();
        break;
    }
    case 2: {
        const auto data = Json::Read<EdificioData>(json);
        if (!data)
            return unreadable();
        // Runs over the six buttons and not over the entries. With four entries, buttons 4 and 5
        // get a default record and are hidden, which also wipes the previous company's values;
        // entries past the sixth are ignored.
        for (int i = 0; i < EdificioButtons; ++i) {
            PresenciaEdificios button;
            if (i < data->edificios.size()) {
                const EdificioItem& item = data->edificios[i];
                button.shown = true;
                button.edificioCounter = item.cantidad;
                button.id = item.id;
                button.eds = item.eds == 1;
            }
            edificiosButtons.UpdateRow(i, RowOf(button));
        }
        EnableLayer();
        break;
    }
    case 3: {
        const auto data = Json::Read<SedesData>(json);
        if (!data)
            return unreadable();
        for (const SedeItem& item : data->sedes) {
            const int row = sedesStored.GetObjP();
            if (row < 0)
                break;
            // The EDS flag and the colour do not come from the file: SetSectionSedesList stored
            // them when the building was chosen.
            sedesStored.Activate(row,
                                 RowOf(PresenciaEdificiosSede{item.id, isEds, item.nombre, item.counter, *tempColor}));
        }
        EnableLayer();
        break;
    }
    case 4: {
        const auto data = Json::Read<EDSData>(json);
        if (!data)
            return unreadable();
        for (const EDSItem& item : data->eds)
            if (const int row = edsStored.GetObjP(); row >= 0)
                edsStored.Activate(row, RowOf(item));
        EnableLayer();
        break;
    }
    case 5: {
        const auto data = Json::Read<SedeInfoData>(json);
        if (!data)
            return unreadable();
        direccionText = data->direccion;
        telefonoText = data->telefono;
        // Latitude and longitude are both needed. The values " 19.4" and "-99.1" are trimmed and
        // end the address as "@19.4,-99.1,19.5z".
        if (data->coordenadas.size() >= 2) {
            mapUrl =
                *webMapUrl + u'@' + data->coordenadas[0].trimmed() + u',' + data->coordenadas[1].trimmed() + zoomMap;
            // Passes the current serial without raising it, so leaving the layer within the half
            // second, which raises it, cancels this opening.
            DelayIFrame(0.5, 0, m_mapSerial);
        } else {
            // Without a position there is no map to open; the address and phone still show.
            mapUrl = QString();
        }
        EnableLayer();
        break;
    }
    }
}

// Undoes a forward step whose file failed, provided the failure belongs to the current layer and
// no fade has begun. Since SelectSede may jump from 3 to 5, the saved layer is restored rather
// than subtracting one.
void PresenciaManager::ErrorJSONid(int mode)
{
    SectionBase::ErrorJSONid(mode);
    // The step forward did not happen: the layer shown stays the current one.
    if (*hasInit && mode == *currentLayer && mode > 0 && !*isChangingLayer)
        currentLayer = m_layerBeforeLoad;
}

// Requests a row's picture and fills it in when it arrives. The address is captured with the row
// number because rows are reused while requests are under way.
void PresenciaManager::LoadImage(int row, const QString& url, bool empresa)
{
    RowPool* pool = empresa ? &empresaStored : &presenciaStored;
    LoadCorporatePicture(this, url, [pool, row, url](QImage picture) {
        auto shown = RowAs<PresenciaRow>(pool->At(row));
        // The row may have been released and taken by another entry meanwhile.
        if (!pool->IsActive(row) || shown.empresaUrlPic != url)
            return;
        shown.isLoading = false;
        pool->UpdateRow(row, RowOf(shown));
        pool->SetPicture(row, picture);
    });
}

// Fades out `lastLayer` and fades in `currentLayer`, then makes the current one the last for the
// next change. Callers must therefore set `currentLayer` beforehand and leave `lastLayer` alone.
void PresenciaManager::EnableLayer()
{
    isChangingLayer = true;
    if (GenericPanel* last = Layer(*lastLayer)) {
        last->EnableCanvasProperties(false);
        // When both are the same layer, fading it out would work against the fade-in below.
        if (*lastLayer != *currentLayer)
            PanelMotion::Fade(this, last, 0, 0.5s, Curve::InOutSine);
    }
    GenericPanel* current = Layer(*currentLayer);
    lastLayer = *currentLayer;
    if (!current) {
        // With no layer to fade in, no callback would come to release the lock.
        isChangingLayer = false;
        return;
    }
    PanelMotion::Fade(this, current, 1, 0.5s, Curve::InOutSine, [this] { UnlockChangingLayer(); });
}

void PresenciaManager::UnlockChangingLayer()
{
    isChangingLayer = false;
    if (GenericPanel* current = Layer(*currentLayer))
        current->EnableCanvasProperties(true);
}

// A positive step loads the new layer's file and the fade waits for SetJSON; zero or a negative
// step shows the layer at once with the rows it has.
void PresenciaManager::SetLayer(int add)
{
    m_layerBeforeLoad = *currentLayer;
    currentLayer = *currentLayer + add;
    if (add > 0)
        LoadData();
    else
        EnableLayer();
}

void PresenciaManager::SetEmpresaListLayer()
{
    if (*isChangingLayer)
        return;
    SetLayer(1);
}

void PresenciaManager::SetEmpresaSectionList(int id)
{
    // Stored before SetLayer, because LoadData builds the file name from it.
    edificioId = id;
    if (*isChangingLayer)
        return;
    SetLayer(1);
}

void PresenciaManager::SetSectionSedesList(int id, const QString& color, bool eds)
{
    sedeId = id;
    tempColor = color;
    isEds = eds;
    if (*isChangingLayer)
        return;
    SetLayer(1);
}

// A site under an EDS building goes from layer 3 to the station list in 4. Any other site skips
// that list and goes straight to its information in 5, so its id is stored for the file name.
void PresenciaManager::SelectSede(int id)
{
    if (*isChangingLayer)
        return;
    if (isEds) {
        SetLayer(1);
        return;
    }
    infoID = id;
    SetLayer(2);
}

void PresenciaManager::SelectEDS(int id)
{
    infoID = id;
    if (*isChangingLayer)
        return;
    SetLayer(1);
}

void PresenciaManager::OpenSection(int row)
{
    if (*isChangingLayer)
        return;
    const Pooler& pool = *currentLayer == 0 ? presenciaStored : empresaStored;
    if (!pool.IsActive(row))
        return;
    const auto shown = RowAs<PresenciaRow>(pool.At(row));
    if (shown.presenciaMode == PresenciaMode::Start)
        SetEmpresaListLayer();
    else
        SetEmpresaSectionList(shown.id);
}

void PresenciaManager::SelectEdificio(int index, const QString& color)
{
    if (!edificiosButtons.IsActive(index))
        return;
    const auto button = RowAs<PresenciaEdificios>(edificiosButtons.At(index));
    // An active row is not enough here, since hidden buttons are active too.
    if (button.shown)
        SetSectionSedesList(button.id, color, button.eds);
}

// Opens the map after `s` seconds if `serial` is still current. For example, if serial 3 is
// waiting when OpenPathMap raises the counter to 4, the first opening ends without effect and the
// second goes on.
Routine PresenciaManager::DelayIFrame(double s, int type, int serial)
{
    co_await Wait(Seconds(s));
    // Leaving the information layer (or closing the section) voids an opening still waiting.
    if (serial != m_mapSerial || IsClosing() || *currentLayer != 5)
        co_return;
    OpenMapIFrame(type);
}

void PresenciaManager::OpenMapIFrame(int type)
{
    if (mapUrl->isEmpty())
        return;
    mapType = type;
    isIFrameOpen = true;
    EnableIFrame(true);
}

void PresenciaManager::EnableIFrame(bool tog)
{
    // The running fade is stopped first so that two tweens do not write the same alpha. The new
    // one starts from the present value, so reversing halfway causes no jump.
    if (m_frameFade)
        m_frameFade->Stop();
    m_frameFade =
        Tween::Run(this, *iFrameAlpha, tog ? 1 : 0, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
}

void PresenciaManager::KillIFrame()
{
    // Without this stop, a running fade would go on writing over the zero set below.
    if (m_frameFade)
        m_frameFade->Stop();
    iFrameAlpha = 0;
    isIFrameOpen = false;
}

void PresenciaManager::EnableMainInfo(bool tog)
{
    if (m_infoFade)
        m_infoFade->Stop();
    m_infoFade =
        Tween::Run(this, *mainInfoAlpha, tog ? 1 : 0, 0.5s, Curve::InOutSine, [this](double a) { mainInfoAlpha = a; });
}

// Swaps the small map for the large one: the address panel fades out, the frame is hidden at once,
// and a new opening of type 1 is queued under a raised serial. Does nothing when the site has no
// position.
void PresenciaManager::OpenPathMap()
{
    if (*isPathMapOpen || mapUrl->isEmpty())
        return;
    EnableMainInfo(false);
    KillIFrame();
    DelayIFrame(0.5, 1, ++m_mapSerial);
    isPathMapOpen = true;
}

void PresenciaManager::ClosePathMap()
{
    EnableMainInfo(true);
    KillIFrame();
    DelayIFrame(0.5, 0, ++m_mapSerial);
    isPathMapOpen = false;
}

// Undoes one thing at a time. Layer 0 leaves the section, an open route map just returns to the
// small map, and otherwise the user goes one step back.
void PresenciaManager::BackButton()
{
    if (*isStarting)
        return;
    if (*currentLayer <= 0) {
        ExitSection(true, true);
        return;
    }
    if (*isPathMapOpen) {
        ClosePathMap();
        return;
    }
    if (*isIFrameOpen)
        KillIFrame();
    if (*isChangingLayer)
        return;
    if (*currentLayer == 5) {
        // Voids a map opening that is still waiting before the layer is left.
        ++m_mapSerial;
        EnableMainInfo(true);
    }
    // Mirrors SelectSede: without EDS the station list was skipped on the way in, so 5 returns to
    // 3; with EDS it returns to 4.
    if (*currentLayer == 5 && !isEds)
        currentLayer = 3;
    else
        currentLayer = *currentLayer - 1;
    EnableLayer();
}

void PresenciaManager::ForceCloseAllPanels()
{
    // Raised as well as hiding the frame, or an opening still waiting could show it again.
    ++m_mapSerial;
    KillIFrame();
}

void PresenciaManager::Kill()
{
    SceneLoader::CloseScene(u"Presencia"_qs);
}

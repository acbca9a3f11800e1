/*
 * Shows the club lists and one club's details, read from JSON files whose text reaches SetJSON
 * with the mode given to LoadJSON: 0 for the lists, 1 for a club. A tap runs from OpenClub through
 * SetInfoPanel to SetInfo, which fills the simple or the complex block; the panel slides in after
 * UpdateFitter's frames. Pictures arrive later by callback and are checked against the row or
 * serial they were requested for. Both panels share isAnimating, so a slide requested during
 * another is dropped.
 */
#include "corporate/clubnardel/ClubNardelManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporateMedia.h"
#include "corporate/common/CorporatePicture.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"

#include <QVariantMap>

using namespace ClubNardelObject;

ClubNardelManager::ClubNardelManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // Four empty entries, so that positions 0 to 3 exist before the first simple club is loaded.
    basicTexts = QStringList{QString(), QString(), QString(), QString()};
}

ClubNardelManager::~ClubNardelManager() = default;

void ClubNardelManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ClubNardelManager::OnStarted()
{
    SectionBase::OnStarted();
    currentMode = -1;
    infoPanel.Init(baseOffsetX);
    formularioPanel.Init(baseOffsetX);
    LoadData();
}

void ClubNardelManager::LoadData()
{
    LoadJSON(folder, u"ClubNardelJson.json"_qs, 0);
}

void ClubNardelManager::SetJSON(const QString& json, int mode)
{
    // A file that arrives while the section is closing is dropped before it can change the lists
    // or start a slide.
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        SetList(json);
        break;
    case 1:
        SetInfo(json);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong Mode ERROR";
        break;
    }
}

void ClubNardelManager::ErrorJSONid(int mode)
{
    // The club's information is not loaded: its next tap reads the file again.
    if (mode == 1)
        currentID = -1;
    SectionBase::ErrorJSONid(mode);
}

void ClubNardelManager::SetList(const QString& json)
{
    const auto data = Json::Read<ClubListaData>(json);
    // The rows are cleared only after a good read, so an unreadable file leaves the earlier lists
    // in place.
    if (!data) {
        qCDebug(lcCorporate) << "Cannot load JSON";
        ErrorJSONid(0);
        return;
    }
    listaData = *data;
    anexoText = listaData.anexo;
    const auto fill = [this](RowPool& pool, const QList<ClubListaItem>& clubs, bool pago, int list) {
        pool.DeactivateAll();
        for (const ClubListaItem& club : clubs) {
            const int row = pool.GetObjP();
            if (row < 0)
                break;
            pool.Activate(row, RowOf(ClubNardelListItem{club.id, club.nombre, club.url, pago}));
            // A reused row may still carry another club's picture, so it is emptied until its own
            // download arrives.
            pool.SetPicture(row, QImage());
            LoadIcon(list, row, club.url);
        }
    };
    fill(sinCopago, listaData.sinCopago, false, 0);
    fill(conCopago, listaData.conCopago, true, 1);
    UpdateAnexoRect();
}

Routine ClubNardelManager::UpdateAnexoRect()
{
    co_await NextFrame();
    MoveMainRectAtStart();
}

void ClubNardelManager::LoadIcon(int list, int row, const QString& u)
{
    RowPool* pool = list == 0 ? &sinCopago : &conCopago;
    LoadCorporatePicture(this, u, [pool, row, u](QImage icon) {
        // The list may have been refilled during the download, so the row must still be active and
        // name the same url. The url is in the row's map although the pool has no role for it.
        const auto item = RowAs<ClubNardelListItem>(pool->At(row));
        if (!pool->IsActive(row) || item.url != u)
            return;
        pool->SetPicture(row, icon);
    });
}

void ClubNardelManager::OpenClub(int list, int row)
{
    const Pooler& pool = list == 0 ? sinCopago : conCopago;
    if (!pool.IsActive(row))
        return;
    const auto item = RowAs<ClubNardelListItem>(pool.At(row));
    SetInfoPanel(item.id, item.title, item.isPago);
}

void ClubNardelManager::SetInfoPanel(int id, const QString& t, bool p)
{
    // The same club again needs no new read. ErrorJSONid relies on this test when it sets
    // currentID to -1.
    if (id == *currentID) {
        EnableInfo(true);
        return;
    }
    currentID = id;
    pagoMode = p;
    infoTitleText = t;
    LoadJSON(folder, QStringLiteral("ClubInfoJson_%1.json").arg(id), 1);
}

void ClubNardelManager::ShowBlock(int mode)
{
    if (*currentMode != mode)
        currentMode = mode;
}

void ClubNardelManager::SetInfo(const QString& json)
{
    // The form is chosen by exact text, including the one space after the colon: a file written
    // with "mode":1 matches neither and takes the error branch below. If both texts occur, the
    // simple form wins.
    const bool simple = json.contains(u"\"mode\": 0"_qs);
    const bool complex = !simple && json.contains(u"\"mode\": 1"_qs);
    const auto simpleData = simple ? Json::Read<ClubInfoDataSimple>(json) : std::nullopt;
    const auto complexData = complex ? Json::Read<ClubInfoDataComplex>(json) : std::nullopt;
    if (!simpleData && !complexData) {
        // Neither block can be built from it: it counts as a file that cannot be read, and the panel stays closed.
        qCDebug(lcCorporate) << "Cannot load JSON";
        ErrorJSONid(1);
        return;
    }
    QString picture;
    if (simpleData) {
        ShowBlock(0);
        qCDebug(lcCorporate) << "Is Basic Mode";
        dataComplex.Init();
        dataSimple = *simpleData;
        infoDescripcion = dataSimple.descripcion;
        basicTexts =
            QStringList{dataSimple.dia, dataSimple.horaPos.hora, dataSimple.precio, dataSimple.horaPos.ubicacion};
        picture = dataSimple.urlPic;
    } else {
        ShowBlock(1);
        KillFechaStored();
        qCDebug(lcCorporate) << "Is Complex Mode";
        dataSimple.Init();
        dataComplex = *complexData;
        infoDescripcion = dataComplex.descripcion;
        for (const ClubFechaItem& fecha : dataComplex.fecha) {
            // A date without times still shows its day.
            const QList<ClubHoraItem> horas = fecha.horaPos.isEmpty() ? QList<ClubHoraItem>{{}} : fecha.horaPos;
            // One row per time: a date with times 10:00 and 12:00 gives two rows, with first true
            // and then false. A date without times gives one row with an empty time and place.
            for (int i = 0; i < horas.size(); ++i) {
                const int row = fechaStored.GetObjP();
                if (row < 0)
                    break;
                fechaStored.Activate(row,
                                     QVariantMap{{u"dia"_qs, fecha.dia},
                                                 {u"hora"_qs, horas[i].hora},
                                                 {u"ubicacion"_qs, horas[i].ubicacion},
                                                 {u"first"_qs, i == 0}});
            }
        }
        complexPrice = dataComplex.precio;
        picture = dataComplex.urlPic;
    }
    // A club without a picture shows none, not the last club's.
    ++m_picSerial;
    infoTex = QImage();
    // An earlier download now has an old serial and will not clear this flag when it ends, so it
    // is cleared here.
    infoPicLoading = false;
    if (!picture.isEmpty())
        LoadPic(picture, m_picSerial);
    UpdateFitter();
}

void ClubNardelManager::KillFechaStored()
{
    fechaStored.DeactivateAll();
}

Routine ClubNardelManager::UpdateFitter()
{
    // The settle of the panel's nested layouts: six steps, one a frame.
    for (int step = 0; step < 6; ++step)
        co_await NextFrame();
    EnableInfo(true);
}

void ClubNardelManager::LoadPic(const QString& u, int serial)
{
    infoPicLoading = true;
    LoadCorporatePicture(this, u, [this, serial](QImage picture) {
        // If a picture was requested with serial 4 and SetInfo has since moved to 5, it belongs to
        // the previous club and is dropped.
        if (serial != m_picSerial)
            return;
        infoTex = picture;
        infoPicLoading = false;
    });
}

void ClubNardelManager::EnableInfo(bool tog)
{
    if (*isAnimating)
        return;
    isAnimating = true;
    isInfoPanel = tog;
    PanelMotion::Slide(this, &infoPanel, tog, baseOffsetX, Curve::InSine, [this] { EndAnimation(); });
}

void ClubNardelManager::EnableForm(bool tog)
{
    if (*isAnimating)
        return;
    isAnimating = true;
    isFormOpen = tog;
    // The form's page is set only once the panel has arrived. On the way out, BackButton calls
    // KillForm without waiting for the slide.
    PanelMotion::Slide(this, &formularioPanel, tog, baseOffsetX, Curve::InSine, [this, tog] {
        EndAnimation();
        if (tog)
            OpenForm();
    });
}

void ClubNardelManager::OpenForm()
{
    iFrameUrl = CorporateMedia::Resolve(*formUrl);
    // A fade still running would write iFrameAlpha alongside the new one, which starts from the
    // present alpha.
    if (m_frameFade)
        m_frameFade->Stop();
    m_frameFade = Tween::Run(this, *iFrameAlpha, 1, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
}

void ClubNardelManager::KillForm()
{
    // The fade stops first, or its next step would raise the alpha again after it is set to 0.
    if (m_frameFade)
        m_frameFade->Stop();
    iFrameAlpha = 0;
    iFrameUrl = QString();
}

void ClubNardelManager::BackButton()
{
    if (*isStarting)
        return;
    // With both panels open, back closes the form and leaves the information for the next press.
    // The section exits only when neither is open.
    if (*isInfoPanel) {
        if (*isFormOpen) {
            EnableForm(false);
            KillForm();
        } else {
            EnableInfo(false);
        }
        return;
    }
    if (!*isFormOpen)
        ExitSection(true, true);
}

void ClubNardelManager::ForceCloseAllPanels()
{
    KillForm();
}

void ClubNardelManager::Kill()
{
    SceneLoader::CloseScene(u"ClubNardel"_qs);
}

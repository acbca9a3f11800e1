/*
 * Reads the 360 page from its file and turns the pillars into card rows in a pool. A tap goes
 * through SetPilar, which closes the open card and opens the tapped one by way of Flip. Flip
 * changes the open state at once and leaves the height to a tween. The pool row is the state they
 * share: it is read into a card, changed and written back.
 */
#include "corporate/tresesenta/ThreeSixZeroManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/RowMap.h"

using namespace ThreeSixZeroObject;

ThreeSixZeroManager::ThreeSixZeroManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

ThreeSixZeroManager::~ThreeSixZeroManager() = default;

void ThreeSixZeroManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ThreeSixZeroManager::OnStarted()
{
    SectionBase::OnStarted();
    pilarButtons.DeactivateAll();
    LoadData();
}

void ThreeSixZeroManager::LoadData()
{
    LoadJSON(folder, u"360Json.json"_qs);
}

void ThreeSixZeroManager::SetJSON(const QString& json)
{
    if (IsClosing())
        return;
    const auto data = Json::Read<ThreeSixZeroData>(json);
    if (!data) {
        qCDebug(lcCorporate) << "Cannot load JSON";
        ErrorJSON();
        return;
    }
    mainText = data->descripcion;
    for (int i = 0; i < data->pilares.size(); ++i) {
        const PilarData& pilar = data->pilares[i];
        const int row = pilarButtons.GetObjP();
        if (row < 0)
            break;
        PilarButton card;
        // SetPilar uses its id as a pool row, so a card's position in the file has to match the
        // row it gets.
        card.id = i;
        card.preTitulo = data->pretitulo;
        card.titulo = pilar.titulo;
        card.descripcion = pilar.descripcion;
        card.buttonColor = pilar.color;
        card.contentColor = pilar.colorDescripcion;
        pilarButtons.Activate(row, RowOf(card));
    }
    MoveMainRectAtStart();
}

void ThreeSixZeroManager::SetPilar(int id)
{
    if (!pilarButtons.IsActive(id))
        return;
    if (*currentPilar >= 0 && pilarButtons.IsActive(*currentPilar)
        && RowAs<PilarButton>(pilarButtons.At(*currentPilar)).isActive) {
        // With card 2 open, a tap on 2 flips it shut and the flag stops the second flip below; a
        // tap on 3 flips 2 shut and 3 open.
        if (*currentPilar == id)
            isClosingPilar = true;
        Flip(*currentPilar);
    }
    currentPilar = id;
    if (!*isClosingPilar)
        Flip(id);
}

void ThreeSixZeroManager::Flip(int id)
{
    auto card = RowAs<PilarButton>(pilarButtons.At(id));
    card.isActive = !card.isActive;
    pilarButtons.UpdateRow(id, RowOf(card));
    ScaleInfo(id, card.isActive, 0.25s);
}

void ThreeSixZeroManager::ScaleInfo(int id, bool tog, Seconds timer)
{
    const double from = tog ? 0 : infoScaleY;
    const double to = tog ? infoScaleY : 0;
    Tween::Run(
        this, 0, 1, timer, Curve::Linear,
        [this, id, from, to](double t) {
            // Read afresh at each step, so an isActive changed meanwhile is not overwritten by an
            // old copy.
            auto card = RowAs<PilarButton>(pilarButtons.At(id));
            // Smoothstep easing: opening, t = 0.25 gives 420 * 0.15625 = 65.625 and t = 0.5 gives
            // 210.
            card.infoHeight = t >= 1 ? to : from + (to - from) * t * t * (3 - 2 * t);
            pilarButtons.UpdateRow(id, RowOf(card));
        },
        [this] { EndAnimation(); });
}

void ThreeSixZeroManager::EndAnimation()
{
    // Until a tween ends and clears this flag, a tap opens no card.
    isClosingPilar = false;
}

void ThreeSixZeroManager::BackButton()
{
    ExitSection(true, true);
}

void ThreeSixZeroManager::Kill()
{
    SceneLoader::CloseScene(u"360"_qs);
}

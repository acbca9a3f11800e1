/*
 * Leads the user from a year's month grid through a month's galleries and a gallery's thumbnails
 * to a single photo. The profile signal loads the colours, these build the twelve months, and
 * SetYear then asks which of them have galleries. Replies for colours, lists and galleries arrive
 * in SetJSON by mode number, while Months and LoadTextureRoutine await their own and compare a
 * counter to drop outdated ones. isLoadingData and isAnimating hold off further steps while one is
 * under way, so a path that sets either must also clear it.
 */
#include "social/gallery/GaleriaManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/data/DateValues.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelDrag.h"
#include "core/ui/PanelWarning.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <QLoggingCategory>

// GaleriaFotos.cpp logs to this category too. With QtInfoMsg as its threshold, the debug lines
// stay silent until they are switched on.
Q_LOGGING_CATEGORY(lcGallery, "velunda.gallery", QtInfoMsg)

namespace {
/// Month colours for a colour file with too few or unreadable entries: the look's own.
const char* const fallbackColors[] = {"#0A6673", "#A64A17", "#1A5199", "#17623A", "#07434C", "#754A00",
                                      "#00BDD3", "#F2AC74", "#475E63", "#AB231B", "#2E7F89", "#F5B82E"};
/// The disabled opacities when the colour file gives none: front, back.
constexpr double fallbackDisabled[] = {0.35, 0.12};
/// The largest side at which a full picture is decoded: room for zooming in on a phone.
constexpr int fullPictureSide = 2160;
} // namespace

GaleriaManager::GaleriaManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // A replaced drag object needs new connections, but only while the section is active;
    // OnActivated makes them otherwise.
    connect(this, &GaleriaManager::galeriaDragChanged, this, [this] { BindDrag(IsActive()); });
}

GaleriaManager::~GaleriaManager() = default;

void GaleriaManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void GaleriaManager::OnStarted()
{
    SectionBase::OnStarted();
    loadingMonthPanel.alpha = 0;
    loadingMonthPanel.SetOffset(QPointF(baseOffsetX, 0));
    yearScrollX = baseOffsetX;
    yearScrollAlpha = 0;
    // Parked far to the left while the year list is closed; EnableYearScroll brings it to 0.
    yearCatcherX = -5000;
    visor.SetUp();
    // Both panels wait where SlidePanel will start them from.
    for (GenericPanel* panel : {&listGalleryPanel, &currentGalleryPanel}) {
        panel->alpha = 0;
        panel->SetOffset(QPointF(baseOffsetX, 0));
    }
    CheckIfProfilesExists();
}

void GaleriaManager::OnActivated()
{
    SectionBase::OnActivated();
    // Kept so that OnDeactivated can undo it; otherwise each activation would add another run of
    // CreateColor per signal.
    m_profileBinding = connect(this, &SectionBase::OnCheckProfileExistence, this, [this] { CreateColor(); });
    BindDrag(true);
}

void GaleriaManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileBinding);
    BindDrag(false);
}

void GaleriaManager::BindDrag(bool bind)
{
    // Dropping the old connections first keeps one release of the finger from being handled twice
    // after a rebinding.
    disconnect(m_dragBinding);
    disconnect(m_moveBinding);
    if (!bind || !*galeriaDrag)
        return;
    m_moveBinding = connect(*galeriaDrag, &ButtonBaseDrag::OnDragMoved, this, &GaleriaManager::IsDraggingButtons);
    m_dragBinding = connect(*galeriaDrag, &ButtonBaseDrag::OnDragRelease, this, [this] { OnEndDragGallery(); });
}

// The month grid ----------------------------------------------------------------------------------------------

void GaleriaManager::CreateColor()
{
    // Set before the load, because the month request that follows from it posts this id.
    userID = ProfileManager::GetID();
    LoadJSON(DataPath() + u"/Data/Talvora/Galeria/"_qs, u"ColorList.json"_qs, 0);
}

// Adds one month per frame, which spreads the work over twelve frames. SetYear has to wait for the
// end, since SetGalleryListAvailable updates just those buttons that exist when the reply comes.
Routine GaleriaManager::CreateMainList()
{
    meses.Clear();
    QList<double> disabled = colorData.disabledAlpha;
    // Fills in only what is missing: a file that gives 0.5 alone ends up with 0.5 and 0.12.
    for (qsizetype i = disabled.size(); i < 2; ++i)
        disabled.append(fallbackDisabled[i]);
    for (int i = 0; i < 12; ++i) {
        const QString hex = colorData.colorList.value(i);
        qCDebug(lcGallery).noquote() << u"Color Data ID: %1\nColor HEX: %2"_qs.arg(i).arg(hex);
        QColor color = GaleriaMeses::ParseHtmlColor(hex);
        if (!color.isValid()) {
            qCDebug(lcGallery).noquote() << u"Not a colour, the month keeps its own: "_qs + hex;
            color = QColor::fromString(fallbackColors[i]);
        }
        GaleriaMesButton button;
        button.SetColors(color, colorData.alpha, disabled);
        button.SetMonth(i);
        button.hasBeenInit = true;
        meses.Add(button);
        co_await NextFrame();
    }
    SetYear();
}

void GaleriaManager::SetYear()
{
    minYear = QDate(firstYear, 1, 1);
    maxYear = currentYear = Clock::Today();
    const int count = maxYear.year() - firstYear;
    qCDebug(lcGallery).noquote() << minYear << currentYear << maxYear << u"years: "_qs << count;
    QList<int> rows;
    // With firstYear 2018 and today in 2021, the rows are 2021, 2020, 2019 and 2018. When today
    // falls in firstYear, count is 0 and the list stays empty.
    for (int year = maxYear.year(); count > 0 && year >= firstYear; --year)
        rows.append(year);
    years = rows;
    // A step of 0 stays within the limits, sets the year's text and starts the first month
    // request.
    ChangeYear(0);
}

bool GaleriaManager::HasReachCalendarLimit(int add) const
{
    // Whole dates are compared. currentYear starts as today, so one year forward passes maxYear,
    // while going back to firstYear lands on or after its 1 January.
    const QDate moved = currentYear.addYears(add);
    return moved < minYear || moved > maxYear;
}

void GaleriaManager::ChangeYear(int add)
{
    if (HasReachCalendarLimit(add))
        return;
    currentYear = currentYear.addYears(add);
    yearText = QString::number(currentYear.year());
    GetAvailableMonths(currentYear.year());
}

// Takes the year itself, where the int overload takes a step; the argument's type decides which
// one runs. Picking the year already on show changes nothing and leaves the list as it is.
void GaleriaManager::ChangeYear(qint64 yearData)
{
    if (yearData == currentYear.year())
        return;
    // Going from 2021 to 2019 adds -2 years, which keeps the month and day for the limit check.
    currentYear = currentYear.addYears(static_cast<int>(yearData - currentYear.year()));
    yearText = QString::number(currentYear.year());
    EnableYearScroll(false);
    GetAvailableMonths(currentYear.year());
}

void GaleriaManager::GetAvailableMonths(int year)
{
    // EndTranslate holds the grid back while this is true. Months clears it on success and
    // Failed(1) on failure.
    waitingForMonths = true;
    EnableMonthLoading(true);
    qCDebug(lcGallery).noquote() << u"year: %1\nid_usuario: %2"_qs.arg(year).arg(userID);
    Months(year, ++m_monthsRequest);
}

void GaleriaManager::ReloadMonth()
{
    GetAvailableMonths(currentYear.year());
}

Routine GaleriaManager::Months(int year, int request)
{
    Form form;
    form.add(u"year"_qs, year);
    form.add(u"id_usuario"_qs, userID);
    const Reply reply = co_await Http::Post(PhpManager::GetGaleriaWebService(0), form.encoded());
    co_await NextFrame();
    Log::Reply(lcGallery(), u"JSON: ", reply.text());
    // Only the latest request speaks for the year on show: an earlier one was for another year or is stale.
    if (IsClosing() || request != m_monthsRequest)
        co_return;
    // A failed request and an unreadable reply both end up as nullopt and take the same way out.
    const std::optional<GaleriaObject::MesesData> data =
        reply.failed() ? std::nullopt : Json::Read<GaleriaObject::MesesData>(reply.text());
    if (!data) {
        Failed(1);
        co_return;
    }
    mesesData = *data;
    SetGalleryListAvailable(mesesData);
    // Cleared after the buttons are up to date, so the grid slides back in with the new year's
    // months.
    waitingForMonths = false;
}

void GaleriaManager::SetGalleryListAvailable(const GaleriaObject::MesesData& data)
{
    for (int i = 0; i < meses.Count(); ++i) {
        const GaleriaObject::Mes mes = data.meses.value(i);
        const bool has = mes.galeria_mes != 0;
        // A month without galleries counts as seen, whatever its own mark says.
        const bool seen = has ? mes.visto : true;
        meses.Edit(i, [&](GaleriaMesButton& button) {
            button.SetVisto(seen);
            button.SetData(has);
        });
    }
    EnableMonthLoading(false);
    if (*isFirstTime) {
        MoveMainRectAtStart();
        isFirstTime = false;
    }
}

void GaleriaManager::EnableMonthLoading(bool tog)
{
    monthsAlpha = tog ? 0 : 1;
    // MonthSpin starts only when loading goes from off to on. SetJSON and then GetAvailableMonths
    // both switch it on at the start, and a second loop would double the turning speed.
    const bool wasLoading = *isMonthLoading;
    isMonthLoading = tog;
    loadingMonthPanel.SetOffset(tog ? QPointF(0, 0) : QPointF(baseOffsetX, 0));
    loadingMonthPanel.alpha = tog ? 1 : 0;
    if (tog && !wasLoading)
        MonthSpin();
}

Routine GaleriaManager::MonthSpin()
{
    // 80 degrees a second: with a frame time of 1/60 s the step is about 1.33 degrees.
    const double step = 80 * std::chrono::duration<double>(Clock::FrameTime).count();
    while (*isMonthLoading) {
        loadingMonthRot = std::fmod(*loadingMonthRot + step, 360.0);
        co_await NextFrame();
    }
}

// The year swipe ----------------------------------------------------------------------------------------------

void GaleriaManager::IsDraggingButtons(QVector2D sceneTranslation)
{
    // The finger's own way, in the section's units: the grid gives way less than the finger past its ends, and a
    // scaled window makes a pixel more or less than a unit.
    galeriaDistance = PanelDrag::InUnitsOf(this, sceneTranslation).x();
}

void GaleriaManager::OnEndDragGallery()
{
    const double distance = *galeriaDistance;
    // Reset for every release, also for one too short to change the year.
    galeriaDistance = 0;
    if (distance >= -galeriaDistanceRange && distance <= galeriaDistanceRange)
        return;
    const int dir = distance > 0 ? 1 : -1;
    qCDebug(lcGallery) << "NewAdd: " << dir;
    // A swipe to the right has dir 1 and asks for the year before, so the sign is turned for the
    // limit check.
    if (!HasReachCalendarLimit(-dir))
        TranslateGallery(dir);
}

void GaleriaManager::TranslateGallery(int dir)
{
    // One year at a time: a swipe while the grid is still sliding waits for the next.
    if (m_isTranslating)
        return;
    m_isTranslating = true;
    // The grid leaves in the direction of the swipe, and the new year is requested only when it
    // has gone.
    m_contentTween = Tween::Run(
        this, *galeriaContentX, dir * baseOffsetX, 0.25s, Curve::OutSine, [this](double x) { galeriaContentX = x; },
        [this, dir] { LoadDataTranslation(-dir); });
}

Routine GaleriaManager::LoadDataTranslation(int dir)
{
    // Has to come first: it sets waitingForMonths, which EndTranslate waits on.
    ChangeYear(dir);
    co_await EndTranslate(dir);
}

Routine GaleriaManager::EndTranslate(int dir)
{
    const std::function<bool()> arrived = [this] { return !*waitingForMonths; };
    co_await Until(arrived);
    // Enters from the opposite side. After a swipe to the right dir is -1 here, so the grid starts
    // at -1040 and slides to 0.
    galeriaContentX = dir * 1040.0;
    co_await Tween::Move(this, *galeriaContentX, 0, 0.25s, Curve::OutSine, [this](double x) { galeriaContentX = x; });
    // Swipes are accepted again from here. A failed month request gets here too, as Failed(1) ends
    // the wait.
    m_isTranslating = false;
}

// The year list -----------------------------------------------------------------------------------------------

void GaleriaManager::ToggleYearScroll()
{
    EnableYearScroll(!*isYearScrollEnabled);
}

void GaleriaManager::EnableYearScroll(bool tog)
{
    // A request made during a fade is dropped, not queued.
    if (*isYearScrollAnimating || tog == *isYearScrollEnabled)
        return;
    isYearScrollAnimating = true;
    isYearScrollEnabled = tog;
    if (tog) {
        yearScrollX = 0;
        yearCatcherX = 0;
        Tween::Run(
            this, *yearScrollAlpha, 1, 0.5s, Curve::OutSine, [this](double a) { yearScrollAlpha = a; },
            [this] { isYearScrollAnimating = false; });
        return;
    }
    yearCatcherX = -5000;
    Tween::Run(
        this, *yearScrollAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { yearScrollAlpha = a; },
        [this] {
            // The list keeps its place until it has faded out, whereas the catcher has already
            // left when the fade begins.
            yearScrollX = baseOffsetX;
            isYearScrollAnimating = false;
        });
}

// Categories --------------------------------------------------------------------------------------------------

void GaleriaManager::SetMode(int id)
{
    if (id == *currentMode)
        return;
    currentMode = id;
    // The year stays the same; its months are asked for again.
    GetAvailableMonths(currentYear.year());
}

QString GaleriaManager::GetCategoryName(int id)
{
    return id == 0 || id == 1 ? QStringLiteral("Fotos") : QStringLiteral("WRONG ID");
}

// The gallery list and the thumbnail grid ---------------------------------------------------------------------

void GaleriaManager::OpenListGaleria(int id)
{
    // Ignores a tap during a load or a slide, so two lists cannot be requested at once.
    if (*isLoadingData || *isAnimating)
        return;
    qCDebug(lcGallery) << "currentMode: " << *currentMode;
    // id counts months from 0, the month name and the service from 1: id 0 is month 1.
    listGalleryMonth =
        u"%1 %2 %3"_qs.arg(GetCategoryName(*currentMode), DateValues::GetMonth(id + 1)).arg(currentYear.year());
    if (loading)
        loading->EnableLoading(true);
    qCDebug(lcGallery).noquote()
        << u"year: %1\nmonth: %2\nid_usuario: %3"_qs.arg(currentYear.year()).arg(id + 1).arg(userID);
    isLoadingData = true;
    const QString url = u"%1?year=%2&month=%3&id_usuario=%4"_qs.arg(PhpManager::GetGaleriaWebService(1))
                            .arg(currentYear.year())
                            .arg(id + 1)
                            .arg(userID);
    // The 2 comes back as the mode of SetJSON or ErrorJSONid and so picks ListReply or the right
    // failure path.
    LoadJSON(url, 2);
}

void GaleriaManager::ListReply(const QString& json)
{
    const std::optional<GaleriaObject::ListData> data = Json::Read<GaleriaObject::ListData>(json);
    if (!data) {
        Failed(2);
        return;
    }
    listData = *data;
    listas.Fill(listData.galerias);
    // Must be cleared before the next call, because EnableListGaleria refuses to open while a load
    // is marked as under way.
    isLoadingData = false;
    EnableListGaleria(true);
    if (loading)
        loading->EnableLoading(false);
}

void GaleriaManager::EnableListGaleria(bool tog)
{
    if (*isLoadingData || *isAnimating || tog == *isListGaleriaOpen)
        return;
    isListGaleriaOpen = tog;
    SlidePanel(listGalleryPanel, tog, [this](double alpha) { monthsAlpha = alpha; }, {});
}

// Moves a panel over the view below it or away again. below(0) runs after the slide in and
// below(1) before the slide out, so the view beneath is visible whenever the panel does not fully
// cover it. The tweens hold panel by reference, so it must outlive them; the callers pass members
// of this object.
void GaleriaManager::SlidePanel(GenericPanel& panel, bool tog, std::function<void(double)> below,
                                std::function<void()> closed)
{
    isAnimating = true;
    if (tog) {
        panel.alpha = 1;
        Tween::Run(
            this, panel.Position(), 0, 0.5s, Curve::OutSine, [&panel](double x) { panel.SetPosition(x); },
            [this, below] {
                below(0);
                isAnimating = false;
            });
        return;
    }
    below(1);
    Tween::Run(
        this, panel.Position(), baseOffsetX, 0.5s, Curve::InSine, [&panel](double x) { panel.SetPosition(x); },
        [this, &panel, closed] {
            panel.alpha = 0;
            isAnimating = false;
            // Runs after isAnimating is cleared, so the callback may start another slide.
            if (closed)
                closed();
        });
}

void GaleriaManager::SetGallery(int row)
{
    if (!listas.Has(row))
        return;
    // A copy, so the id and title used below do not depend on the row that SetVisto changes.
    const ListGaleriaBoton boton = listas.At(row);
    if (boton.mode == 0)
        OpenCurrentGaleria(boton.id, boton.title);
    // The row shows the mark at once, without waiting for the service's answer.
    listas.SetVisto(row, true);
    SetVisto(boton.id);
    AnalyticsSettings::Send(u"Galería - "_qs, boton.title, 0);
}

void GaleriaManager::SetVisto(int g)
{
    SendingVisto(g);
}

Routine GaleriaManager::SendingVisto(int g)
{
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"id_usuario"_qs, userID);
    form.add(u"id_galeria"_qs, g);
    const Reply reply = co_await Http::Post(PhpManager::GetGaleriaWebService(3), form.encoded());
    Log::Reply(lcGallery(), u"Visto status: ", reply.text());
    if (IsClosing())
        co_return;
    // Done whatever the reply said, so the grid shows the seen state that the service holds.
    ReloadMonth();
    if (mainInstance)
        mainInstance->ReloadModuloVisto();
}

void GaleriaManager::OpenCurrentGaleria(int id, const QString& t)
{
    if (*isLoadingData)
        return;
    galleryTitleText = t;
    if (loading)
        loading->EnableLoading(true);
    isLoadingData = true;
    qCDebug(lcGallery).noquote() << u"id_galeria: %1\nid_usuario: %2"_qs.arg(id).arg(userID);
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"id_galeria"_qs, id);
    form.add(u"id_usuario"_qs, userID);
    LoadJSON(PhpManager::GetGaleriaWebService(2), form, 3);
}

void GaleriaManager::GalleryReply(const QString& json)
{
    const std::optional<GaleriaObject::GalleryData> data = Json::Read<GaleriaObject::GalleryData>(json);
    if (!data) {
        Failed(3);
        return;
    }
    // Stops the thumbnail loaders of the previous gallery before its data is replaced.
    ClearCurrentGaleria();
    galleryData = *data;
    // Outdates full pictures still on their way: their index alone could fit a photo of the new
    // gallery.
    ++m_galleryToken;
    fotos.Fill(galleryData.imagenes);
    // Cleared first for the same reason as in ListReply: EnableCurrentGaleria would otherwise
    // return without opening.
    isLoadingData = false;
    EnableCurrentGaleria(true);
    if (loading)
        loading->EnableLoading(false);
}

void GaleriaManager::EnableCurrentGaleria(bool tog)
{
    if (*isLoadingData || *isAnimating || tog == *isCurrentGaleriaOpen)
        return;
    isCurrentGaleriaOpen = tog;
    // The cells are released only after the slide out, so the thumbnails stay in view while the
    // panel leaves.
    SlidePanel(
        currentGalleryPanel, tog, [this](double alpha) { listGalleryPanel.alpha = alpha; },
        [this] { ClearCurrentGaleria(); });
}

void GaleriaManager::ClearCurrentGaleria()
{
    fotos.ClearCurrentGaleria();
}

void GaleriaManager::OpenMedia(int index)
{
    if (!fotos.Has(index) || *visor.isMediaOpen)
        return;
    visor.OpenMedia(index);
}

// The pointer leads into galleryData and holds only until that is replaced, so it must not be kept
// across a co_await. An index outside the gallery gives null.
GaleriaObject::GalleryItem* GaleriaManager::Item(int index)
{
    if (index < 0 || index >= galleryData.imagenes.size())
        return nullptr;
    return &galleryData.imagenes[index];
}

void GaleriaManager::LoadTexture(int index)
{
    GaleriaObject::GalleryItem* item = Item(index);
    if (!item || item->isLoadingImage)
        return;
    // Keeps a second call for the same photo from starting another download; the routine clears it
    // when the picture or an error arrives.
    item->isLoadingImage = true;
    QString url = item->urloriginal;
    // Turns an escaped slash into a plain one: a\/b becomes a/b.
    url.replace(u"\\/"_qs, u"/"_qs);
    LoadTextureRoutine(index, m_galleryToken, url);
}

Routine GaleriaManager::LoadTextureRoutine(int index, int token, QString url)
{
    const PictureDownload::PictureReply picture =
        co_await PictureDownload::Get(url, QSize(fullPictureSide, fullPictureSide));
    // A picture of a gallery that has been left belongs to nothing now.
    if (token != m_galleryToken)
        co_return;
    // Looked up again after the wait instead of carrying the earlier pointer over it.
    GaleriaObject::GalleryItem* item = Item(index);
    if (!item)
        co_return;
    // Cleared on failure as well, or LoadTexture would refuse this photo from then on.
    item->isLoadingImage = false;
    if (picture.ok()) {
        item->tex = picture.image;
        co_return;
    }
    // Nothing is kept of a failure: the picture is asked for again when the photo is shown again.
    qCDebug(lcGallery).noquote() << u"Picture error: "_qs + picture.errorText;
}

// Replies, failures and leaving -------------------------------------------------------------------------------

void GaleriaManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    // 0 is the colour file, 2 a month's list and 3 a gallery. Failed uses the same numbers plus 1
    // for the month request, whose reply Months reads itself.
    switch (mode) {
    case 0:
        if (const auto data = Json::Read<GaleriaObject::ColorData>(json)) {
            colorData = *data;
            EnableMonthLoading(true);
            CreateMainList();
        } else {
            Failed(0);
        }
        break;
    case 2:
        ListReply(json);
        break;
    case 3:
        GalleryReply(json);
        break;
    default:
        qCDebug(lcGallery) << "Wrong Mode ERROR";
        break;
    }
}

void GaleriaManager::ErrorJSONid(int mode)
{
    Failed(mode);
}

void GaleriaManager::Failed(int mode)
{
    // Before the section has initialised, the base class deals with the failure and no warning is
    // raised here.
    if (!*hasInit) {
        SectionBase::ErrorJSONid(mode);
        return;
    }
    qCDebug(lcGallery) << "JSON has problems";
    // Month requests have their own indicator and waiting flag; the other modes share the modal
    // indicator and isLoadingData. Clearing the wrong pair would leave the section waiting.
    if (mode == 1) {
        EnableMonthLoading(false);
        waitingForMonths = false;
    } else {
        isLoadingData = false;
        if (loading)
            loading->EnableLoading(false);
    }
    Warn();
}

void GaleriaManager::Warn()
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente."),
                                                  true, false, false);
}

void GaleriaManager::BackButton()
{
    if (*isStarting)
        return;
    // Goes back one level per press: photo, thumbnails, list, then the section itself. With the
    // list closed nothing else can lie above the grid, so this test comes first.
    if (!*isListGaleriaOpen) {
        ExitSection(true, true);
        return;
    }
    if (*isCurrentGaleriaOpen) {
        if (*visor.isMediaOpen)
            visor.EnableMedia(false);
        else
            EnableCurrentGaleria(false);
        // Returns here so that the same press does not close the list as well.
        return;
    }
    EnableListGaleria(false);
}

void GaleriaManager::ForceCloseAllPanels()
{
    visor.Cancel();
}

void GaleriaManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

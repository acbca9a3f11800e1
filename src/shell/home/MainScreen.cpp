#include "shell/home/MainScreen.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "shell/home/ModuleTable.h"
#include "shell/home/popups/MainPanelWarning.h"

#include <QLoggingCategory>
#include <QMetaMethod>

#include <cmath>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcHome, "velunda.home", QtInfoMsg)

QString MainScreen::s_currentSceneName;
HomeObject::PushShortcut MainScreen::s_sectionShortcut{0, QString()};
QString MainScreen::s_shortcutItem = QStringLiteral("-1");
int MainScreen::s_shortcutModule = 0;
bool MainScreen::s_hasShortcut = false;
bool MainScreen::s_hasOpened = false;

namespace {

constexpr double RectHeightRef = 907;
constexpr double RowBottomRef = 130;
constexpr double BandBaseHeightRef = 188;
constexpr double PagePitchExtra = 170;
constexpr double ConfirmAway = 2000;

// Deep links reach the home screen through the core's door, also before any home screen exists.
const bool shortcutsInstalled = (MainManager::shortcutHandler = &MainScreen::SetSectionShortcut, true);

} // namespace

MainScreen::MainScreen(QQuickItem* parent)
    : MainManager(parent)
{
    // The section base and the TV section read these on the home; they outlive each home screen.
    connect(this, &MainManager::shortcutItemChanged, this, [this] { s_shortcutItem = *shortcutItem; });
    connect(this, &MainManager::shortcutModuleChanged, this, [this] { s_shortcutModule = *shortcutModule; });
    connect(this, &MainScreen::collaboratorsChanged, this, &MainScreen::FollowInbox);
}

MainScreen::~MainScreen() = default;

MainScreen* MainScreen::GetInstance()
{
    return qobject_cast<MainScreen*>(MainManager::instance.data());
}

QString MainScreen::GetCurrentSceneName()
{
    return s_currentSceneName;
}

void MainScreen::OnCreated()
{
    MainManager::OnCreated();
    currentSceneName = s_currentSceneName;
    shortcutItem = s_shortcutItem;
    shortcutModule = s_shortcutModule;
    // A failed or missing module list is an empty one; modules 2 to 32 only without a signed-in user.
    if (ProfileManager::CheckIfProfileExist()) {
        modulosData = ProfileManager::GetModulos().value_or(ModuloObject::UserSectionsData{});
    } else {
        modulosData.modulos.clear();
        for (int id = 2; id <= 32; ++id)
            modulosData.modulos.append(id);
    }
    BuildButtons();
    // With no section open, the back key closes what is open over the home.
    connect(Input::Instance(), &Input::backPressed, this, [this] {
        if (m_isInsideSection || *isOpeningMiniUser)
            return;
        if (*isSideMenuOpen)
            EnableSideMenu(false);
        else if (*miniUserMainPanel.alpha > 0)
            EnableMiniUserPanel(false);
    });
}

void MainScreen::BuildButtons()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_usableButtons.clear();
    for (const ModuleInfo& info : ModuleTable::All())
        m_buttons.append(new MainScrollButtons(info, this));
    for (MainScrollButtons* button : std::as_const(m_buttons)) {
        if (modulosData.modulos.contains(button->GetID()))
            m_usableButtons.append(button);
        else
            button->LockButton();
    }
    const auto n = std::count_if(m_usableButtons.begin(), m_usableButtons.end(),
                                 [](const MainScrollButtons* b) { return b->canBeUsed; });
    qCDebug(lcHome) << "Can be used: " << n;
    qCDebug(lcHome) << "canBeDivisible: " << n % 9;
    m_botonesParentCount = static_cast<int>(n / 9 - (n % 9 == 0 ? 1 : 0));
}

void MainScreen::OnStarted()
{
    // The announcement is asked for first of all; the banners come before the birthday and equipment checks.
    if (popups)
        popups->GetPopupInfo();
    carousel.SetImageSequence(0);
    FirstFrame();
    s_hasOpened = true;
    qCDebug(lcHome) << "HasOpened: " << s_hasOpened;
    qCDebug(lcHome) << "Does Profile exists? " << ProfileManager::CheckIfProfileExist();
    if (s_hasShortcut)
        OpenSectionShortcut(s_sectionShortcut.id_modulo, s_sectionShortcut.id_item);
    if (*PhpManager::isWeb)
        carousel.GetBanners();
    miniUserMainPanel.EnableCanvas(false);
    miniUserMainPanel.EnableCanvasProperties(false);
    miniUserMainPanel.SetOffset(QPointF(0, -*gridHeight - 2000));
    miniUserX = *miniUserWidth + 57;
    confirmPanel.alpha = 0;
    confirmPanel.EnableCanvasProperties(false);
    confirmPanel.SetOffset(ConfirmAway, 1);
    SetUserPic();
    if (popups)
        popups->StartChecks();
}

Routine MainScreen::FirstFrame()
{
    co_await NextFrame();
    if (!ProfileManager::CheckIfProfileExist()) {
        const Reply reply = co_await Http::Read(QStringLiteral(":/data/Testing/Profile/ProfileTest.json"));
        QString text;
        if (!reply.ok() || reply.body.size() < 3)
            qCWarning(lcHome) << "Cannot load JSON";
        else
            text = QString::fromUtf8(reply.body.mid(3));
        if (const std::optional<ProfileData> profile = Json::Read<ProfileData>(text))
            ProfileManager::SetProfileData(*profile);
    }
    qCDebug(lcHome) << "Does Profile exists? " << ProfileManager::CheckIfProfileExist();
    SetUserNames();
    SetUserPic();
    LayoutGrid();
    if (inbox)
        inbox->Start();
}

void MainScreen::SetUserNames()
{
    const QString first = ProfileManager::GetNombres(0);
    const QString last = ProfileManager::GetApellidos(0);
    userName = first + u' ' + last;
    userNameLines = first + u'\n' + last;
    firstName = first;
    userInitials = QString(first.left(1) + last.left(1)).toUpper();
    const int hour = Clock::Now().time().hour();
    greeting = hour >= 5 && hour < 12 ? QStringLiteral("Buenos días")
        : hour >= 12 && hour < 20     ? QStringLiteral("Buenas tardes")
                                      : QStringLiteral("Buenas noches");
}

void MainScreen::SetUserPic()
{
    SetUserPic(ProfileManager::GetUserPic());
}

void MainScreen::SetUserPic(const QImage& picture)
{
    if (picture.isNull())
        return;
    qCDebug(lcHome) << "Set User Pic";
    userPic = picture;
    hasUserPic = true;
}

Routine MainScreen::LayoutGrid()
{
    co_await NextFrame();
    const double w = std::nearbyint(*gridWidth);
    const double h = std::nearbyint(*gridHeight);
    qCDebug(lcHome).noquote() << "currentRectWidth: " << w << "\ncurrentRectHeight: " << h;
    botonesOffsetX = w + PagePitchExtra;
    double r = h / RectHeightRef;
    qCDebug(lcHome) << "OLD_rectHeightRatio: " << r;
    if (r > 1)
        r = 1;
    if (r <= 0)
        r = 1;
    bandHeight = BandBaseHeightRef * r;
    ratio = r;
    qCDebug(lcHome) << "bandHeight: " << *bandHeight << "NEW_rectHeightRatio: " << r;

    // Only the buttons that take part in the grid fill its cells; the last row is padded with fillers.
    QList<MainScrollButtons*> used;
    for (MainScrollButtons* b : std::as_const(m_usableButtons))
        if (b->canBeUsed)
            used.append(b);
    const int n = static_cast<int>(used.size());
    const int rows = (n + 2) / 3;
    const int cellCount = 3 * rows;
    qCDebug(lcHome) << "spaceFactor: " << rows << "maxSpaces: " << cellCount;
    QList<HomeObject::ModuleSlot> cells;
    for (int g = 0; g < cellCount; ++g) {
        HomeObject::ModuleSlot cell;
        cell.page = g / 9;
        cell.row = (g % 9) / 3;
        cell.column = g % 3;
        if (g < n) {
            MainScrollButtons* b = used[g];
            cell.button = static_cast<int>(m_buttons.indexOf(b));
            cell.idData = b->GetID();
            cell.label = b->GetName();
            cell.icon = b->info.icon;
            cell.blocked = b->info.blocked;
            cell.highlight = b->isHighlight;
        } else {
            cell.empty = true;
        }
        cells.append(cell);
    }
    pageCount = m_botonesParentCount + 1;
    UpdateLivePages();
    buttonSlots.Fill(cells);
    UpdatePageCounters();
    isLaidOut = true;
    if (popups) {
        QList<int> ids;
        for (const MainScrollButtons* b : std::as_const(used))
            ids.append(b->GetID());
        popups->usableModules = ids;
    }
    ReloadModuloVisto();

    if (Scenes* scenes = Scenes::Instance()) {
        QQuickItem* login = scenes->Root(QStringLiteral("Login"));
        if (login && login != this && login->metaObject()->indexOfMethod("CloseLoginFromMain()") >= 0) {
            QMetaObject::invokeMethod(login, "CloseLoginFromMain");
            co_await Wait(1.5s);
            PumpIcons();
        }
    }
}

void MainScreen::UpdatePageCounters()
{
    m_lastBotonTier = *currentBotonTier;
}

void MainScreen::PumpIcons()
{
    pumpCount = *pumpCount + 1;
}

void MainScreen::EnableDestacador(bool tog)
{
    const double from = *arrowShift;
    Tween::Run(this, from, tog ? 0 : 128, 0.25s, Curve::InOutSine, [this](double x) { arrowShift = x; });
}

void MainScreen::MoveMainBotones(int add, bool canReset)
{
    if (*isMovingPages || *pageCount == 0)
        return;
    const int pages = *pageCount;
    int target = *currentBotonTier + add;
    Seconds duration = 0.25s;
    if (canReset) {
        if (target > pages - 1 || target < 0) {
            target = target < 0 ? pages - 1 : 0;
            duration = 0.25s * pages;
        }
    } else if (target < 0 || target > pages - 1) {
        return;
    }
    if (m_springBack)
        m_springBack->Stop();
    isMovingPages = true;
    currentBotonTier = target;
    UpdateLivePages();
    if (target > 0)
        EnableDestacador(false);
    UpdatePageCounters();
    Tween::Run(
        this, *stripX, PageX(), duration, Curve::OutSine,
        [this](double x) {
            stripX = x;
            UpdateLivePages();
        },
        [this] {
            if (*currentBotonTier == 0)
                EnableDestacador(true);
            isMovingPages = false;
            PumpIcons();
        });
}

void MainScreen::UpdateLivePages()
{
    constexpr int Bits = 31;
    if (*pageCount > Bits) {
        livePages = -1;
        return;
    }
    // The strip's place in pages: a whole number at rest, between two while it moves. A page is made a page ahead
    // of the strip, so that it is ready before it comes in.
    const double at = *botonesOffsetX > 0 ? -*stripX / *botonesOffsetX : 0;
    const int first = static_cast<int>(std::floor(at + 1e-6)) - 1;
    const int last = static_cast<int>(std::ceil(at - 1e-6)) + 1;
    const int target = *currentBotonTier;
    int mask = 0;
    for (int page = 0; page < Bits; ++page)
        if ((page >= first && page <= last) || std::abs(page - target) <= 1)
            mask |= 1 << page;
    livePages = mask;
}

void MainScreen::IsDraggingButtons(QVector2D sceneTranslation)
{
    // The finger's way is in window pixels; the pages' threshold is in the home's own units, which a scaled
    // window makes larger or smaller than pixels.
    m_botonesDistance = PanelDrag::InUnitsOf(this, sceneTranslation).x();
    // The pages follow the finger, but for a page that is turning on its own. Past the first or the last page
    // they give way only a third as far, and never more than a page.
    if (*isMovingPages || *pageCount == 0)
        return;
    if (!m_followingFinger) {
        m_followingFinger = true;
        if (m_springBack)
            m_springBack->Stop();
    }
    double shift = m_botonesDistance;
    const bool beyond = (shift > 0 && *currentBotonTier == 0) || (shift < 0 && *currentBotonTier == *pageCount - 1);
    if (beyond)
        shift /= 3;
    shift = std::clamp(shift, -*botonesOffsetX, *botonesOffsetX);
    stripX = PageX() + shift;
    UpdateLivePages();
}

void MainScreen::ReleaseDraggingButtons()
{
    qCDebug(lcHome) << "OnRelease";
    const double d = std::exchange(m_botonesDistance, 0);
    const bool followed = std::exchange(m_followingFinger, false);
    if (d < -m_botonesDistanceRange || d > m_botonesDistanceRange)
        MoveMainBotones(d > 0 ? -1 : 1, false);
    if (!followed || *isMovingPages || *stripX == PageX())
        return;
    // Short of a page turn the strip goes back to the page shown.
    m_springBack = Tween::Run(this, *stripX, PageX(), 0.2s, Curve::OutSine, [this](double x) {
        stripX = x;
        UpdateLivePages();
    });
}

void MainScreen::SwipeBanners(QVector2D sceneTranslation)
{
    const double d = PanelDrag::InUnitsOf(this, sceneTranslation).x();
    if (d < -m_botonesDistanceRange || d > m_botonesDistanceRange)
        carousel.SetImageSequence(d < 0 ? 1 : -1);
}

void MainScreen::SelectSlot(int slot)
{
    if (!buttonSlots.IsActive(slot))
        return;
    const auto cell = buttonSlots.At(slot).value<HomeObject::ModuleSlot>();
    if (cell.button < 0 || cell.button >= m_buttons.size())
        return;
    // A web-page module hands over its page before it acts as any button.
    m_buttons[cell.button]->ForceSelectButton();
}

void MainScreen::EnableMiniUserPanel(bool tog)
{
    if (*isOpeningMiniUser)
        return;
    isOpeningMiniUser = true;
    if (tog) {
        miniUserBackdrop = 0;
        miniUserMainPanel.SetOffset(QPointF(0, 0));
        miniUserMainPanel.EnableCanvas(true);
        miniUserMainPanel.EnableCanvasProperties(true);
        miniUserX = *miniUserWidth + 57;
        Tween::Run(this, *miniUserBackdrop, 0.372, 0.25s, Curve::InOutSine, [this](double a) { miniUserBackdrop = a; });
        Tween::Run(
            this, *miniUserX, 0, 0.25s, Curve::InOutSine, [this](double x) { miniUserX = x; },
            [this] { isOpeningMiniUser = false; });
    } else {
        Tween::Run(this, *miniUserBackdrop, 0, 0.25s, Curve::InOutSine, [this](double a) { miniUserBackdrop = a; });
        Tween::Run(
            this, *miniUserX, *miniUserWidth + 57, 0.25s, Curve::InOutSine, [this](double x) { miniUserX = x; },
            [this] {
                miniUserMainPanel.EnableCanvas(false);
                miniUserMainPanel.EnableCanvasProperties(false);
                miniUserMainPanel.SetOffset(QPointF(0, -*gridHeight - 2000));
                isOpeningMiniUser = false;
            });
    }
}

void MainScreen::EnableSideMenu(bool tog)
{
    if (m_sideMenuDrag)
        m_sideMenuDrag->EnablePanel(tog);
}

void MainScreen::setSideMenuDrag(PanelDrag* drag)
{
    if (m_sideMenuDrag) {
        disconnect(m_sideMenuDrag, nullptr, this, nullptr);
        disconnect(this, nullptr, m_sideMenuDrag, nullptr);
    }
    m_sideMenuDrag = drag;
    if (drag) {
        const auto follow = [this] {
            if (!m_sideMenuDrag)
                return;
            isSideMenuOpen = *m_sideMenuDrag->isEnabled;
            sideMenuX = *m_sideMenuDrag->position - *sideMenuWidth;
        };
        connect(drag, &PanelDrag::isEnabledChanged, this, follow);
        connect(drag, &PanelDrag::positionChanged, this, follow);
        connect(this, &MainScreen::sideMenuWidthChanged, drag, follow);
        follow();
    }
    Q_EMIT collaboratorsChanged();
}

void MainScreen::FollowInbox()
{
    disconnect(m_inboxOpen);
    m_inboxOpen = {};
    const auto follow = [this] { dragsWait = inbox && *inbox->isNotification; };
    if (inbox)
        m_inboxOpen = connect(inbox, &NotificationInbox::isNotificationChanged, this, follow);
    follow();
}

void MainScreen::OpenProfile()
{
    if (*isOpeningMiniUser)
        return;
    if (*miniUserMainPanel.isActive || *miniUserMainPanel.alpha > 0)
        EnableMiniUserPanel(false);
    if (*isSideMenuOpen)
        EnableSideMenu(false);
    EnterSection(37, false, QStringLiteral("Profile"));
}

// Sections

void MainScreen::EnterSection(int idData, bool isIFrame, const QString& sceneName)
{
    // A home that has signed out stays a few frames out of sight before it goes. A section entered through it would
    // be loaded while the next home believed that none was open.
    if (m_hasSignedOut) {
        qCWarning(lcHome).noquote() << "Signed out: module" << idData << "does not open";
        return;
    }
    m_isInsideSection = true;
    m_currentIDSection = idData;
    const QString scene = isIFrame ? QStringLiteral("GenericIFrame") : sceneName;
    // A module whose scene this build does not have would leave the loader's spinner up for good.
    Scenes* scenes = Scenes::Instance();
    if (!scenes || scenes->UrlOf(scene).isEmpty()) {
        qCWarning(lcHome).noquote() << "No scene" << scene << "for module" << idData;
        m_isInsideSection = false;
        if (GenericPanelWarning::instance)
            GenericPanelWarning::instance->SetWarning(QStringLiteral("Esta sección aún no está disponible."), true,
                                                      false, false);
        return;
    }
    SceneLoader::SetNewScene(scene, true);
    s_currentSceneName = scene;
    currentSceneName = scene;
}

void MainScreen::EnableMainCanvas(bool tog)
{
    canvasAlpha = tog ? 1 : 0;
    if (!tog && SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);
    if (!tog && m_pendingPush)
        ClickPushWhileRunning(*std::exchange(m_pendingPush, std::nullopt));
}

void MainScreen::CloseScene()
{
    m_isInsideSection = false;
    // The section that a link waited for closes by itself: the link's module opens once it has gone.
    if (m_pendingPush) {
        m_pendingPush.reset();
        m_autoLoadScene = true;
        DelayLoadScene();
    }
}

bool MainScreen::OpenModule(int id)
{
    for (MainScrollButtons* button : std::as_const(m_usableButtons)) {
        if (button->GetID() == id && button->canBeUsed) {
            button->ForceSelectButton();
            return true;
        }
    }
    return false;
}

void MainScreen::HighlightIcon(int id, bool tog)
{
    for (MainScrollButtons* button : std::as_const(m_buttons))
        if (button->GetID() == id)
            button->HighlightIcon(tog);
    for (int row = 0; row < buttonSlots.Size(); ++row) {
        if (!buttonSlots.IsActive(row))
            continue;
        auto cell = buttonSlots.At(row).value<HomeObject::ModuleSlot>();
        if (cell.idData == id && !cell.empty && cell.highlight != tog) {
            cell.highlight = tog;
            buttonSlots.Update(row, QVariant::fromValue(cell));
        }
    }
}

void MainScreen::SetErrorToSceneEnter()
{
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);
    if (PanelWarning* warning = MainPanelWarning::Current())
        warning->SetWarning(QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente"), true, false, false);
}

void MainScreen::ReloadModuloVisto()
{
    // The badges of the modules belong to the home's pop-ups and badges, which refresh them on this call.
    if (popups)
        popups->ReloadModuloVisto();
}

void MainScreen::SetConfirmMessage(const QString& text)
{
    confirmText = text;
}

void MainScreen::EnableConfirmPanel(bool tog)
{
    if (tog == *isConfirm)
        return;
    qCWarning(lcHome) << "isConfirm: " << tog;
    isAnimatingConfirm = true;
    isConfirm = tog;
    if (m_confirmFade)
        m_confirmFade->Stop();
    if (m_confirmScaleTween)
        m_confirmScaleTween->Stop();
    if (tog) {
        confirmPanel.EnableCanvasProperties(true);
        confirmScale = 0;
        confirmPanel.SetOffset(QPointF(0, 0));
        m_confirmFade = Tween::Run(this, *confirmPanel.alpha, 1, 0.25s, Curve::OutSine,
                                   [this](double a) { confirmPanel.alpha = a; });
        m_confirmScaleTween = Tween::Run(
            this, 0, 1, 0.3s, Curve::Spring, [this](double s) { confirmScale = s; },
            [this] { isAnimatingConfirm = false; }, 0.25s);
    } else {
        m_confirmScaleTween =
            Tween::Run(this, *confirmScale, 0, 0.3s, Curve::InSine, [this](double s) { confirmScale = s; });
        m_confirmFade = Tween::Run(
            this, *confirmPanel.alpha, 0, 0.25s, Curve::OutSine, [this](double a) { confirmPanel.alpha = a; },
            [this] {
                confirmPanel.EnableCanvasProperties(false);
                confirmPanel.alpha = 0;
                confirmPanel.SetOffset(ConfirmAway, 1);
                isAnimatingConfirm = false;
            },
            0.3s);
    }
}

void MainScreen::ConfirmNo()
{
    EnableConfirmPanel(false);
    m_autoLoadScene = false;
}

void MainScreen::SetConfirmStatus(bool status)
{
    EnableConfirmPanel(false);
    if (status) {
        Q_EMIT OnConfirmExitScene();
        if (m_autoLoadScene)
            DelayLoadScene();
    } else {
        m_autoLoadScene = false;
    }
}

// Deep links

void MainScreen::SetSectionShortcut(const QString& s, bool popUp)
{
    const std::optional<HomeObject::PushShortcut> link = Json::Read<HomeObject::PushShortcut>(s);
    if (!link) {
        qCDebug(lcHome) << "A deep link that is no JSON object is ignored";
        return;
    }
    s_sectionShortcut = *link;
    s_hasShortcut = !s_hasOpened;
    if (s_hasOpened) {
        if (MainScreen* home = GetInstance())
            home->ClickPushWhileRunning(popUp);
    }
}

void MainScreen::ResetShortcut()
{
    s_shortcutItem = QStringLiteral("-1");
    s_shortcutModule = 0;
    s_sectionShortcut = HomeObject::PushShortcut{0, QStringLiteral("-1")};
    if (MainScreen* home = GetInstance()) {
        home->shortcutItem = s_shortcutItem;
        home->shortcutModule = 0;
    }
}

void MainScreen::ClickPushWhileRunning(bool popUp)
{
    if (!m_isInsideSection) {
        OpenSectionShortcut(s_sectionShortcut.id_modulo, s_sectionShortcut.id_item);
        return;
    }
    if (m_currentIDSection == s_sectionShortcut.id_modulo)
        return;
    // A section that is still on its way in listens to nothing yet: the link waits for it.
    if (!isSignalConnected(QMetaMethod::fromSignal(&MainManager::OnClickPush))) {
        qCDebug(lcHome) << "The open section is still loading; the link waits for it";
        m_pendingPush = popUp;
        return;
    }
    m_autoLoadScene = true;
    Q_EMIT OnClickPush(popUp);
}

Routine MainScreen::DelayLoadScene()
{
    // A link opens its module once: a second "Sí, salir", or a closing section that takes up a waiting link as the
    // question is answered, finds it on its way.
    if (m_isDelayingLoad)
        co_return;
    m_isDelayingLoad = true;
    SceneLoader::ForceLoading();
    co_await Wait(0.5s);
    m_isDelayingLoad = false;
    OpenSectionShortcut(s_sectionShortcut.id_modulo, s_sectionShortcut.id_item);
    m_autoLoadScene = false;
    // A link that closed a section and enters none must not leave the forced spinner up.
    if (!m_isInsideSection) {
        SceneLoader::isForcedLoading = false;
        if (SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
}

void MainScreen::StoreShortcutItem(int id, const QString& item)
{
    shortcutModule = id;
    shortcutItem = item;
}

void MainScreen::OpenSectionShortcut(int id, const QString& idItem)
{
    qCDebug(lcHome) << "SelectNotification ID: " << id;
    if (id > 1)
        OpenModule(id);
    StoreShortcutItem(id, idItem);
    s_hasShortcut = false;
}

void MainScreen::LogOut()
{
    // From now on this home is on its way out: it no longer stands for the home, so that what looks for the home
    // (a notice, a banner, a section that starts) waits for the next one instead.
    m_hasSignedOut = true;
    if (MainManager::instance == this)
        MainManager::instance = nullptr;
    SceneLoader::SetNewScene(0, false);
    s_hasOpened = false;
}

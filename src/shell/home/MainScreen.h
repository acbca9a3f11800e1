#pragma once

#include "core/profile/ProfileData.h"
#include "core/sections/MainManager.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/PanelDrag.h"
#include "core/ui/Pooler.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "shell/home/BannerCarousel.h"
#include "shell/home/HomeRecords.h"
#include "shell/home/MainScrollButtons.h"
#include "shell/home/inbox/NotificationInbox.h"
#include "shell/home/popups/HomePopups.h"

#include <QImage>
#include <QPointer>
#include <QVector2D>

/// The home screen: the paged grid of the user's modules, the user panel and side menu, the banner carousel,
/// and the host of every module section (opening, the leave confirmation, deep links and the sign-out).
class MainScreen : public MainManager {
    Q_OBJECT
    QML_ELEMENT
    /// The home's collaborators, which the scene places and sets: the notification inbox, the pop-ups with the
    /// badges and birthday greeting, and the UV drawer. The home calls `ReloadModuloVisto()` on the pop-ups.
    Q_PROPERTY(NotificationInbox* inbox MEMBER inbox NOTIFY collaboratorsChanged)
    Q_PROPERTY(HomePopups* popups MEMBER popups NOTIFY collaboratorsChanged)
    Q_PROPERTY(QObject* uvDrawer MEMBER uvDrawer NOTIFY collaboratorsChanged)
    /// The side menu's handle, which the scene places at the left border.
    Q_PROPERTY(PanelDrag* sideMenuDrag READ sideMenuDrag WRITE setSideMenuDrag NOTIFY collaboratorsChanged)
    /// The size of the grid area, as the scene lays it out.
    INPUT(double, gridWidth, 0)
    INPUT(double, gridHeight, 0)

    /// Cells of the grid, module buttons and fillers, with their page, row and column.
    OWNED(Pooler, buttonSlots)
    STATE(int, pageCount, 0)
    STATE(int, currentBotonTier, 0)
    STATE(bool, isMovingPages, false)
    /// Horizontal position of the strip of pages, and the distance between two pages.
    STATE(double, stripX, 0)
    STATE(double, botonesOffsetX, 1080)
    /// The pages whose tiles are made, a bit for each: the pages that the strip shows and the one it moves to, with
    /// their neighbours. Every page when there are more than 31.
    STATE(int, livePages, 0)
    /// The grid's scale on short screens (1 at a grid area of 907 or more), and the band's height.
    STATE(double, ratio, 1)
    STATE(double, bandHeight, 188)
    /// Offset of the band's arrows: 0 shown, 128 tucked away (each arrow on its own side).
    STATE(double, arrowShift, 0)
    /// Counts the "pump" of the icons; each change plays it once.
    STATE(int, pumpCount, 0)
    /// Set when the grid has been laid out.
    STATE(bool, isLaidOut, false)

    STATE(QString, greeting)
    STATE(QString, userName)
    STATE(QString, userNameLines)
    STATE(QString, firstName)
    STATE(QImage, userPic)
    STATE(bool, hasUserPic, false)
    STATE(QString, userInitials)

    /// The user panel: shown by its panel; its sliding plate and backdrop.
    OWNED(GenericPanel, miniUserMainPanel, GenericPanel::Y)
    STATE(double, miniUserX, 0)
    STATE(double, miniUserBackdrop, 0)
    STATE(bool, isOpeningMiniUser, false)
    /// Width of the user panel's plate, measured by the scene.
    INPUT(double, miniUserWidth, 720)

    /// The side menu, dragged or tapped open from the left: the panel that follows its handle, the menu's left edge,
    /// and whether it is open or on its way there.
    OWNED(GenericPanel, sideMenu)
    STATE(double, sideMenuX, -900)
    STATE(bool, isSideMenuOpen, false)
    INPUT(double, sideMenuWidth, 900)

    /// The leave confirmation: its panel, its question and the scale of its answers.
    OWNED(GenericPanel, confirmPanel)
    STATE(QString, confirmText)
    STATE(double, confirmScale, 0)
    STATE(bool, isAnimatingConfirm, false)

    OWNED(BannerCarousel, carousel)

    /// The home's drags (the banners, the pages, the side menu's edge) wait while the inbox is open over it.
    STATE(bool, dragsWait, false)

public:
    explicit MainScreen(QQuickItem* parent = nullptr);
    ~MainScreen() override;

    static MainScreen* GetInstance();
    static QString GetCurrentSceneName();

    /// Opens a module's scene over the home screen (a web page opens the web-page section).
    void EnterSection(int idData, bool isIFrame, const QString& sceneName) override;
    void EnableMainCanvas(bool tog) override;
    void CloseScene() override;
    void SetConfirmMessage(const QString& text) override;
    Q_INVOKABLE void EnableConfirmPanel(bool tog) override;
    Q_INVOKABLE void SetConfirmStatus(bool status) override;
    void SetErrorToSceneEnter() override;
    void ReloadModuloVisto() override;

    /// A deep link: a JSON object {id_modulo, id_item}. With `popUp` an open section asks before it goes.
    static void SetSectionShortcut(const QString& s, bool popUp);
    static void ResetShortcut();
    /// Opens module `id` (above 1) by its button and records the link's item.
    void OpenSectionShortcut(int id, const QString& idItem);

    Q_INVOKABLE void MoveMainBotones(int add, bool canReset);
    Q_INVOKABLE void IsDraggingButtons(QVector2D sceneTranslation);
    Q_INVOKABLE void ReleaseDraggingButtons();
    /// A sideways swipe over the banners, released: past the pages' threshold it steps the carousel the way it
    /// points, the next banner for a swipe to the left.
    Q_INVOKABLE void SwipeBanners(QVector2D sceneTranslation);
    Q_INVOKABLE void SelectSlot(int slot);
    Q_INVOKABLE void EnableMiniUserPanel(bool tog);
    /// Opens or closes the side menu through its handle.
    Q_INVOKABLE void EnableSideMenu(bool tog);
    PanelDrag* sideMenuDrag() const { return m_sideMenuDrag; }
    void setSideMenuDrag(PanelDrag* drag);
    Q_INVOKABLE void OpenProfile();
    Q_INVOKABLE void LogOut();
    Q_INVOKABLE void ConfirmNo();
    void EnableDestacador(bool tog);
    void UpdatePageCounters();
    void PumpIcons();
    void SetUserNames();
    void SetUserPic();
    /// Shows a new profile picture at once (the profile calls it after an accepted upload).
    Q_INVOKABLE void SetUserPic(const QImage& picture);
    QList<int> GetModulosID() const { return modulosData.modulos; }

    const QList<MainScrollButtons*>& Buttons() const { return m_buttons; }
    const QList<MainScrollButtons*>& UsableButtons() const { return m_usableButtons; }
    int CurrentIDSection() const { return m_currentIDSection; }
    bool IsInsideSection() const { return m_isInsideSection; }
    static bool HasOpened() { return s_hasOpened; }
    static bool HasShortcut() { return s_hasShortcut; }
    static HomeObject::PushShortcut SectionShortcut() { return s_sectionShortcut; }

    /// Opens a module as its button would, web pages included (the inbox's rows); false when the user has no
    /// button for it.
    Q_INVOKABLE bool OpenModule(int id);
    /// Shows or hides the badge of a module's button.
    Q_INVOKABLE void HighlightIcon(int id, bool tog);

    ModuloObject::UserSectionsData modulosData;

    QPointer<NotificationInbox> inbox;
    QPointer<HomePopups> popups;
    QPointer<QObject> uvDrawer;

Q_SIGNALS:
    void collaboratorsChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void BuildButtons();
    void UpdateLivePages();
    /// The strip's place at rest on the page shown.
    double PageX() const { return -(*botonesOffsetX * *currentBotonTier); }
    Routine FirstFrame();
    Routine LayoutGrid();
    void ClickPushWhileRunning(bool popUp);
    Routine DelayLoadScene();
    void StoreShortcutItem(int id, const QString& item);
    /// Keeps `dragsWait` with the inbox that the scene set.
    void FollowInbox();

    QList<MainScrollButtons*> m_buttons;
    QList<MainScrollButtons*> m_usableButtons;
    int m_botonesParentCount = -1;
    int m_lastBotonTier = -1;
    double m_botonesDistance = 0;
    double m_botonesDistanceRange = 150;
    /// The strip follows the finger from where it stood when the drag began; a short drag springs back.
    bool m_followingFinger = false;
    QPointer<Tween> m_springBack;
    int m_currentIDSection = 0;
    bool m_isInsideSection = false;
    bool m_autoLoadScene = false;
    /// Set by the sign-out: the home only waits to be unloaded.
    bool m_hasSignedOut = false;
    /// A link's module is about to open: the delay before it runs once.
    bool m_isDelayingLoad = false;
    /// A link that came while the open section was still loading, with its popUp: it is taken up once the section
    /// has slid in, or when it closes instead.
    std::optional<bool> m_pendingPush;
    QPointer<Tween> m_confirmFade;
    QPointer<Tween> m_confirmScaleTween;
    QPointer<PanelDrag> m_sideMenuDrag;
    QMetaObject::Connection m_inboxOpen;

    static QString s_currentSceneName;
    static HomeObject::PushShortcut s_sectionShortcut;
    static QString s_shortcutItem;
    static int s_shortcutModule;
    static bool s_hasShortcut;
    static bool s_hasOpened;
};

/*
 * Connects the news feed with its section: the feed receives replies, failures and the back key,
 * while requests, the loading cover, warnings and analytics go out through the methods here. On
 * start, a news item left in NoticiaStart is handed to the feed before the profile check, and the
 * start data is loaded when the profile signal arrives. Each request carries a mode, which comes
 * back with its reply or failure so that the feed can tell them apart.
 */
#include "news/noticias/NoticiasManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

NoticiasManager::NoticiasManager(QQuickItem* parent)
    : SectionBase(parent)
{
    m_feed.baseOffsetX = baseOffsetX;
}

NoticiasManager::~NoticiasManager() = default;

void NoticiasManager::SetNoticiaStart(int i, int f, const QString& t, const QString& d, const QImage& tex, bool v,
                                      double w, bool tog)
{
    // With `tog` the values are stored for the next start; without it the stored start is taken
    // and dropped.
    if (tog)
        NoticiaStart::SetNoticiaStart({i, f, t, d, tex, v, w});
    else
        NoticiaStart::Take();
}

void NoticiasManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void NoticiasManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connection is kept so that OnDeactivated can undo exactly this one; an inactive section
    // then loads no start data, and activating again does not connect twice.
    m_startData = connect(this, &SectionBase::OnCheckProfileExistence, this,
                          [this] { m_feed.LoadStartData(ProfileManager::GetID()); });
}

void NoticiasManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_startData);
}

void NoticiasManager::OnStarted()
{
    SectionBase::OnStarted();
    const std::optional<NoticiaStart::NotTempData> start = NoticiaStart::Take();
    // Must come before CheckIfProfilesExists, so that the feed knows its start item when
    // LoadStartData runs.
    if (start)
        m_feed.SetParametersAtStart(*start);
    qCDebug(lcNews).noquote()
        << QStringLiteral("Can set noticia ID:%1 at start?: %2").arg(start ? start->id : 0).arg(start.has_value());
    CheckIfProfilesExists();
}

void NoticiasManager::BackButton()
{
    // The key is swallowed while the section is starting; after that the feed has the first say,
    // and the section exits only if the feed did not use it.
    if (*isStarting || m_feed.BackButton())
        return;
    ExitSection(true, true);
}

void NoticiasManager::ForceCloseAllPanels()
{
    m_feed.KillIFrame();
}

void NoticiasManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

void NoticiasManager::SetJSON(const QString& json, int mode)
{
    // Replies that arrive once the section is closing are dropped.
    if (!IsClosing())
        m_feed.SetJSON(json, mode);
}

void NoticiasManager::ErrorJSON()
{
    // A failure without a mode counts as mode 0; the feed is told before the base class handles
    // the error.
    m_feed.Failed(0);
    SectionBase::ErrorJSON();
}

void NoticiasManager::ErrorJSONid(int mode)
{
    m_feed.Failed(mode);
    SectionBase::ErrorJSONid(mode);
}

void NoticiasManager::Request(const QString& url, const Form& form, int mode)
{
    LoadJSON(url, form, mode);
}

void NoticiasManager::ShowLoading(bool on)
{
    if (loading)
        loading->EnableLoading(on);
}

void NoticiasManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void NoticiasManager::SeenMarked()
{
    if (mainInstance)
        mainInstance->ReloadModuloVisto();
}

void NoticiasManager::FirstPageShown()
{
    MoveMainRectAtStart();
}

void NoticiasManager::RevealWithDetail()
{
    MoveMainRectAtStart();
}

void NoticiasManager::Unreadable(int mode)
{
    // Mode 0 takes the plain error path and other modes the one with an id; either way the feed's
    // Failed gets the same mode back.
    if (mode == 0)
        ErrorJSON();
    else
        ErrorJSONid(mode);
}

void NoticiasManager::OpenShortcut(const QString& json)
{
    MainManager::SetSectionShortcut(json, false);
}

void NoticiasManager::RowTapped(const NoticiaObject::NoticiaItem& item)
{
    AnalyticsSettings::Send(analyticsName + u" - "_qs, item.tituloConvert, 0);
}

void NoticiasManager::Stepped(const NoticiaObject::NoticiaItem& item)
{
    // Stepping reports the item's id under the section's name, whereas a tapped row reports its
    // title with 0.
    AnalyticsSettings::Send(analyticsName + u" - "_qs, analyticsName, item.data.id);
}

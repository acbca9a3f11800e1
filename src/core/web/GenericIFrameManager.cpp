/*
 * Shows one web page per opening of the section. The address and title wait in static members, so
 * they can be set before an instance exists. While the section is active, `OnStartScene` leads to
 * `SetIFrame`, which fills `page` and fades it in; `BackButton` empties it again and leaves.
 */
#include "core/web/GenericIFrameManager.h"

#include "core/sections/SceneLoader.h"
#include "engine/Log.h"

using namespace std::chrono_literals;

VELUNDA_LOG_CATEGORY(lcWeb, "web")

GenericIFrameManager::GenericIFrameManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

void GenericIFrameManager::SetParameters(const QString& u, const QString& t)
{
    url = u;
    titleName = t;
    qCDebug(lcWeb).noquote() << "U: " + url + " / T: " + titleName;
}

void GenericIFrameManager::OnStarted()
{
    SectionBase::OnStarted();
    MoveMainRectAtStart();
    titleText = titleName;
}

void GenericIFrameManager::OnActivated()
{
    SectionBase::OnActivated();
    // A second activation without a deactivation must not connect twice.
    if (!m_onStart)
        m_onStart = connect(this, &SectionBase::OnStartScene, this, &GenericIFrameManager::SetIFrame);
}

void GenericIFrameManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_onStart);
    m_onStart = {};
}

void GenericIFrameManager::SetIFrame()
{
    // A repeated start signal neither reloads the page nor restarts its fade.
    if (HasFrame())
        return;
    noPage = url.trimmed().isEmpty();
    if (*noPage)
        return;
    page = QUrl(url);
    pageOpacity = 0;
    m_fade = Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { pageOpacity = a; });
}

void GenericIFrameManager::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    // The page goes at once, without a fade; an empty address unloads the web view and what it held.
    if (m_fade)
        m_fade->Stop();
    // Set after the fade is stopped, which would otherwise go on raising the opacity.
    pageOpacity = 0;
    page = QUrl();
    ExitSection(true, true);
}

void GenericIFrameManager::Kill()
{
    SceneLoader::CloseScene(QStringLiteral("GenericIFrame"));
}

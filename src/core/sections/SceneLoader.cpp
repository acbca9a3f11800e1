#include "core/sections/SceneLoader.h"

#include "core/sections/MarginsManager.h"
#include "engine/Scenes.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSceneLoader, "velunda.sceneloader", QtInfoMsg)

QPointer<SceneLoader> SceneLoader::instance;
bool SceneLoader::isRotating = false;
bool SceneLoader::isForcedLoading = false;
bool SceneLoader::isLoading = false;
int SceneLoader::loadsUnderway = 0;

SceneLoader::SceneLoader(QQuickItem* parent)
    : Component(parent)
{
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::OnCreated()
{
    instance = this;
}

void SceneLoader::OnStarted()
{
    EnableLoading(false);
}

void SceneLoader::EnableLoading(bool tog)
{
    isLoading = tog;
    if (tog) {
        if (Scenes* scenes = Scenes::Instance())
            spinnerLevel = scenes->TopLevel() + 0.5;
    }
    isShown = tog;
    if (tog)
        Turn();
}

Routine SceneLoader::Turn()
{
    isRotating = true;
    while (isRotating && *isShown) {
        spinAngle = std::fmod(*spinAngle + 50.0 * Clock::FrameTime.count(), 360.0);
        co_await Wait(0.01s);
    }
}

void SceneLoader::SetNewScene(const QString& sceneName, bool isAdd)
{
    if (!instance) {
        qCWarning(lcSceneLoader) << "no scene loader to load" << sceneName;
        return;
    }
    if (!isLoading)
        instance->EnableLoading(true);
    instance->Load(sceneName, -1, isAdd);
}

void SceneLoader::SetNewScene(int buildIndex, bool isAdd)
{
    if (!instance) {
        qCWarning(lcSceneLoader) << "no scene loader to load scene" << buildIndex;
        return;
    }
    if (!isLoading)
        instance->EnableLoading(true);
    instance->Load({}, buildIndex, isAdd);
}

Routine SceneLoader::Load(QString sceneName, int buildIndex, bool isAdd)
{
    Scenes* scenes = Scenes::Instance();
    if (!scenes)
        co_return;
    QPointer<SceneLoad> load = buildIndex >= 0 ? scenes->Load(buildIndex, isAdd) : scenes->Load(sceneName, isAdd);
    // Counted for as long as this routine lives, also when it is dropped on its way.
    struct Underway {
        Underway() { ++loadsUnderway; }
        ~Underway() { --loadsUnderway; }
        Underway(const Underway&) = delete;
        Underway& operator=(const Underway&) = delete;
    } underway;
    auto failed = std::make_shared<bool>(false);
    connect(load, &SceneLoad::done, this, [failed, from = load.data()] { *failed = from->Failed(); });
    while (load && !load->IsDone()) {
        if (load->Progress() < 0.9) {
            co_await NextFrame();
            continue;
        }
        co_await Wait(0.5s);
        if (!load)
            break;
        load->AllowActivation();
        co_await NextFrame();
        while (load && !load->IsDone())
            co_await Wait(0.5s);
    }
    // A scene that cannot be built would keep the spinner, and every touch, for good.
    if (*failed)
        EnableLoading(false);
}

void SceneLoader::ForceLoading()
{
    isForcedLoading = true;
    if (!isLoading && instance)
        instance->EnableLoading(true);
}

void SceneLoader::CloseScene(const QString& sceneName)
{
    // The section that slid out last must not take down the spinner of the one the user tapped meanwhile.
    if (!isForcedLoading && instance && loadsUnderway == 0)
        instance->EnableLoading(false);
    if (Scenes* scenes = Scenes::Instance())
        scenes->Unload(sceneName);
    isForcedLoading = false;
}

SceneContainer::SceneContainer(QQuickItem* parent)
    : Component(parent)
{
}

void SceneContainer::OnCreated()
{
    if (!MarginsManager::CanSetDeviceMargins())
        return;
    const auto margins = MarginsManager::GetMargins();
    topInset = margins[0];
    bottomInset = margins[1];
}

CustomCoroutine::CustomCoroutine(QObject* owner, Target target)
{
    coroutine = target(owner, [result = m_result](QVariant value) { *result = std::move(value); });
}

#pragma once

#include "engine/Component.h"
#include "shell/login/LoginManager.h"

/// Stands in for the home screen: once it is up it sends the login screen away, as the home screen does.
class HomeReady : public Component {
    Q_OBJECT
public:
    using Component::Component;

protected:
    void OnStarted() override { LoginManager::CloseLoginFromMain(); }
};

#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "support/Driver.h"

/// A home screen that opens one module and shows its canvas as sections ask.
class ModuleHome : public MainManager {
    Q_OBJECT
public:
    explicit ModuleHome(QQuickItem* parent = nullptr)
        : MainManager(parent)
    {
        instance = this;
    }
    void EnableMainCanvas(bool tog) override
    {
        if (!tog && SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
    void CloseScene() override {}
    void SetConfirmMessage(const QString&) override {}
    void EnableConfirmPanel(bool tog) override { isConfirm = tog; }
    void SetConfirmStatus(bool status) override
    {
        isConfirm = false;
        if (status)
            Q_EMIT OnConfirmExitScene();
    }
    void SetErrorToSceneEnter() override
    {
        if (SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
    void ReloadModuloVisto() override {}

    void Open(const QString& scene)
    {
        currentSceneName = scene;
        SceneLoader::SetNewScene(scene, true);
    }
};

/// Lets the warning pop-up close by itself: it covers the screen, so nothing under it can be tapped until then.
inline bool AwaitWarningClosed(Driver& app)
{
    return app.AdvanceUntil([] {
        const PanelWarning* warning = GenericPanelWarning::instance;
        return !warning || (!warning->IsActive() && !warning->GetAnimatingState());
    });
}

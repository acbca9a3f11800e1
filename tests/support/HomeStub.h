#pragma once

#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"

#include <QStringList>

/// A home screen that only records what the sections ask of it and opens them as the real one does. A test's
/// QML registers it under a name of its own (`qmlRegisterType<HomeStub>(...)`) and puts it in place of "Login".
class HomeStub : public MainManager {
    Q_OBJECT
public:
    explicit HomeStub(QQuickItem* parent = nullptr)
        : MainManager(parent)
    {
        instance = this;
    }
    void EnableMainCanvas(bool tog) override
    {
        calls.append(tog ? "canvas on" : "canvas off");
        if (!tog && SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
    void CloseScene() override { calls.append("close"); }
    void SetConfirmMessage(const QString& text) override { calls.append("confirm: " + text); }
    void EnableConfirmPanel(bool tog) override
    {
        isConfirm = tog;
        calls.append(tog ? "confirm on" : "confirm off");
    }
    void SetConfirmStatus(bool status) override
    {
        isConfirm = false;
        if (status)
            Q_EMIT OnConfirmExitScene();
    }
    /// As the real home: the spinner goes and the warning says why.
    void SetErrorToSceneEnter() override
    {
        calls.append("error");
        if (SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
        if (GenericPanelWarning::instance)
            GenericPanelWarning::instance->SetWarning(QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente"),
                                                      true, false, false);
    }
    void ReloadModuloVisto() override { calls.append("seen"); }
    void EnterSection(int, bool, const QString& sceneName) override { calls.append("enter " + sceneName); }

    /// Opens a module as the home screen does.
    Q_INVOKABLE void Open(const QString& scene)
    {
        currentSceneName = scene;
        SceneLoader::SetNewScene(scene, true);
    }

    static inline QStringList calls;
};

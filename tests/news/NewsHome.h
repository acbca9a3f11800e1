/*
 * Takes the place of the home: most overrides of MainManager append a word to the static calls
 * list, which tests read afterwards. Open stores the scene's name and then hands it to
 * SceneLoader.
 */
#pragma once

#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"

#include <QStringList>

/// A home screen that opens modules as the real one does and records what the sections ask of it.
class NewsHome : public MainManager {
    Q_OBJECT
public:
    explicit NewsHome(QQuickItem* parent = nullptr)
        : MainManager(parent)
    {
        instance = this;
        shortcutHandler = [](const QString& json, bool popUp) {
            calls.append(QStringLiteral("shortcut %1%2").arg(json, popUp ? QStringLiteral(" (ask)") : QString()));
        };
    }
    void EnableMainCanvas(bool tog) override
    {
        calls.append(tog ? "canvas on" : "canvas off");
        // A section that turns the home's canvas off has arrived, so the loading cover goes here.
        // The error path below lowers it too, since no canvas call need come then.
        if (!tog && SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
    void CloseScene() override { calls.append("close"); }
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
        calls.append("error");
        if (SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
    void ReloadModuloVisto() override { calls.append("seen"); }
    void EnterSection(int, bool, const QString& sceneName) override { calls.append("enter " + sceneName); }

    void Open(const QString& scene)
    {
        currentSceneName = scene;
        SceneLoader::SetNewScene(scene, true);
    }

    // Shared by every instance and kept when a home is destroyed, so fixtures clear it before each
    // test.
    static inline QStringList calls;
};

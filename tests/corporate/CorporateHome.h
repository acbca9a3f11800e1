/*
 * Plays the app's home screen for the section tests: it notes the canvas, close and error requests
 * as words in one list, turns a confirmed exit into a signal, and hands scenes to the loader. The
 * list is static and outlives each home, so it has to be cleared between tests.
 */
#pragma once

#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"

#include <QStringList>

/// A home screen that only records what the sections ask of it and opens them as the real one does.
class CorporateHome : public MainManager {
    Q_OBJECT
public:
    explicit CorporateHome(QQuickItem* parent = nullptr)
        : MainManager(parent)
    {
        instance = this;
    }
    void EnableMainCanvas(bool tog) override
    {
        // Hiding the canvas also ends the loading display, but only if a loader exists.
        calls.append(tog ? "canvas on" : "canvas off");
        if (!tog && SceneLoader::instance)
            SceneLoader::instance->EnableLoading(false);
    }
    // Only noted: nothing is taken down here, so a test can still read the section afterwards.
    void CloseScene() override { calls.append("close"); }
    void SetConfirmMessage(const QString&) override {}
    void EnableConfirmPanel(bool tog) override { isConfirm = tog; }
    void SetConfirmStatus(bool status) override
    {
        // Either answer ends the confirmation; only a yes emits the exit signal.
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
    void ReloadModuloVisto() override {}

    Q_INVOKABLE void Open(const QString& scene)
    {
        currentSceneName = scene;
        SceneLoader::SetNewScene(scene, true);
    }

    static inline QStringList calls;
};

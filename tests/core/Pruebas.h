#pragma once

#include "core/net/PhpManager.h"
#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "core/ui/PanelWarning.h"

#include <QStringList>

/// A home screen that only records what the sections ask of it.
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

    /// Opens a module as the home screen does.
    Q_INVOKABLE void Open(const QString& scene)
    {
        currentSceneName = scene;
        SceneLoader::SetNewScene(scene, true);
    }

    static inline QStringList calls;
};

/// A section that loads one list and shows it.
class PruebaManager : public SectionBase {
    Q_OBJECT
    STATE(QString, shown)

public:
    explicit PruebaManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    void OnStarted() override
    {
        SectionBase::OnStarted();
        LoadJSON(*PhpManager::webservices + u"pruebas/lista.php"_qs, 0);
    }

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override
    {
        replies.append(QStringLiteral("%1: %2").arg(mode).arg(json));
        shown = json;
        if (mode == 0)
            MoveMainRectAtStart();
    }

    void BackButton() override
    {
        if (*isStarting)
            return;
        ExitSection(true, true);
    }

    static inline QStringList replies;
};

/// A section that slides in at once and records what its loads deliver, so that a test can start loads of
/// every form on it.
class CargaManager : public SectionBase {
    Q_OBJECT

public:
    explicit CargaManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    void OnStarted() override
    {
        SectionBase::OnStarted();
        MoveMainRectAtStart();
    }

    void SetJSON(const QString& json) override { events.append("json: " + json); }
    void SetJSON(const QString& json, int mode) override
    {
        events.append(QStringLiteral("json %1: %2").arg(mode).arg(json));
    }
    void ErrorJSON() override
    {
        events.append("error");
        SectionBase::ErrorJSON();
    }
    void ErrorJSONid(int mode) override
    {
        events.append(QStringLiteral("error %1").arg(mode));
        SectionBase::ErrorJSONid(mode);
    }

    static inline QStringList events;
};

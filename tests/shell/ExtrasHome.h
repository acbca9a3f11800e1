#pragma once

#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "shell/home/inbox/NotificationInbox.h"
#include "shell/home/popups/HomePopups.h"

#include <QImage>
#include <QSet>
#include <QStringList>

/// A home screen that owns and places the inbox, the pop-ups and badges and the UV drawer as the real one
/// does, opens sections by name and records what it is asked to do.
class ExtrasHome : public MainManager {
    Q_OBJECT
    OWNED(NotificationInbox, inbox)
    OWNED(HomePopups, popups)
    STATE(QImage, userPic)

public:
    explicit ExtrasHome(QQuickItem* parent = nullptr)
        : MainManager(parent)
    {
        instance = this;
        connect(&inbox, &NotificationInbox::OnSelectModule, this,
                [](int id) { calls.append(QStringLiteral("open %1").arg(id)); });
    }

    static inline QList<int> modules{5, 9, 16, 12, 37};

    void EnableMainCanvas(bool tog) override
    {
        calls.append(tog ? "canvas on" : "canvas off");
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
    void SetErrorToSceneEnter() override { calls.append("error"); }
    void ReloadModuloVisto() override { popups.ReloadModuloVisto(); }

    Q_INVOKABLE void SetUserPic(const QImage& picture)
    {
        calls.append("picture");
        userPic = picture;
    }
    /// Opens a module as a tap on its button would.
    Q_INVOKABLE bool OpenModule(int id)
    {
        calls.append(QStringLiteral("module %1").arg(id));
        return true;
    }

    /// The home's own badge on a module button, which the pop-ups drive.
    Q_INVOKABLE void HighlightIcon(int id, bool on)
    {
        if (on)
            badged.insert(id);
        else
            badged.remove(id);
    }
    static inline QSet<int> badged;

    Q_INVOKABLE void Open(const QString& scene)
    {
        currentSceneName = scene;
        SceneLoader::SetNewScene(scene, true);
    }

    static inline QStringList calls;

protected:
    void OnStarted() override
    {
        popups.usableModules = modules;
        popups.Start();
        inbox.Start();
        popups.ReloadModuloVisto();
    }
};

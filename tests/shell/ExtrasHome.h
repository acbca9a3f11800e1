#pragma once

#include "shell/home/inbox/NotificationInbox.h"
#include "shell/home/popups/HomePopups.h"
#include "support/HomeStub.h"

#include <QImage>
#include <QSet>
#include <QStringList>

/// A home screen that owns and places the inbox, the pop-ups and badges and the UV drawer as the real one
/// does, opens sections by name and records what it is asked to do.
class ExtrasHome : public HomeStub {
    Q_OBJECT
    OWNED(NotificationInbox, inbox)
    OWNED(HomePopups, popups)
    STATE(QImage, userPic)

public:
    explicit ExtrasHome(QQuickItem* parent = nullptr)
        : HomeStub(parent)
    {
        connect(&inbox, &NotificationInbox::OnSelectModule, this,
                [](int id) { calls.append(QStringLiteral("open %1").arg(id)); });
    }

    static inline QList<int> modules{5, 9, 16, 12, 37};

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

protected:
    void OnStarted() override
    {
        popups.usableModules = modules;
        popups.Start();
        inbox.Start();
        popups.ReloadModuloVisto();
    }
};

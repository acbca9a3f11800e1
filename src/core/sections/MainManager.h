#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QPointer>

/// What the sections need of the home screen, which the app shell implements: its canvas, its leave
/// confirmation, its warning and its badges.
class MainManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen implements it")
    /// The module scene that is open, as recorded when it was opened.
    STATE(QString, currentSceneName)
    /// The leave-confirmation panel is open.
    STATE(bool, isConfirm, false)
    /// The item that a deep link named for the module it opens ("-1": none), and that module's id.
    STATE(QString, shortcutItem, QStringLiteral("-1"))
    STATE(int, shortcutModule, 0)
    /// Opacity of the whole home screen: 0 while a section covers it.
    STATE(double, canvasAlpha, 1)

public:
    explicit MainManager(QQuickItem* parent = nullptr);
    ~MainManager() override;

    static QPointer<MainManager> instance;

    /// Opens a module's scene over the home screen (a web page opens the web-page section).
    virtual void EnterSection(int idData, bool isIFrame, const QString& sceneName) = 0;
    /// Shows or hides the home canvas; hiding it also hides the scene loader's spinner.
    virtual void EnableMainCanvas(bool tog) = 0;
    /// Notes that no section is open.
    virtual void CloseScene() = 0;
    virtual void SetConfirmMessage(const QString& text) = 0;
    virtual void EnableConfirmPanel(bool tog) = 0;
    /// True: the user agreed to leave; the confirmation closes, `OnConfirmExitScene` fires and a module load
    /// that waited for the section to close starts.
    virtual void SetConfirmStatus(bool status) = 0;
    /// A section's first load failed: the spinner goes and the home warning tells the user.
    virtual void SetErrorToSceneEnter() = 0;
    /// Something was seen: the home screen refreshes its badges.
    virtual void ReloadModuloVisto() = 0;
    /// Takes a deep link, a JSON object with `id_modulo` and `id_item`. `popUp`: it came from an opened push
    /// notification, so an open section asks before it is left. It may come before the home screen is up: the
    /// app shell installs the handler that keeps it until then and opens the module.
    static void SetSectionShortcut(const QString& json, bool popUp);
    using ShortcutHandler = void (*)(const QString& json, bool popUp);
    static inline ShortcutHandler shortcutHandler = nullptr;

    /// The shortcut item for a module, once: a section reads it and it is cleared.
    QString TakeShortcutItem(int moduleId);

Q_SIGNALS:
    void OnConfirmExitScene();
    void OnClickPush(bool popUp);

protected:
    void OnCreated() override;
};

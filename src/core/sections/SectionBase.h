#pragma once

#include "core/sections/MainManager.h"
#include "core/ui/GenericLoading.h"
#include "engine/Component.h"
#include "engine/Form.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QStringList>

/// The part of every module screen that is the same everywhere: it waits off-screen to the right, slides in
/// over the home screen once its first content is shown, takes the back key, loads its data, and slides out and
/// unloads its scene when it is left. A section's scene has one at its root.
class SectionBase : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each section derives its own")
    /// True until the slide-in has ended, and again from the moment the section starts to close.
    STATE(bool, isStarting, true)
    /// Set when the slide-in begins: later failures are only logged.
    STATE(bool, hasInit, false)
    /// The root's horizontal offset; it waits at `baseOffsetX`.
    STATE(double, baseX, 1080)

public:
    explicit SectionBase(QQuickItem* parent = nullptr);
    ~SectionBase() override;

    /// One reference-canvas width: where the root and hidden inner panels wait.
    double baseOffsetX = 1080;
    QPointer<MainManager> mainInstance;
    QPointer<GenericLoading> loading;
    /// The mode of the last failed load with a mode.
    int modeErrorID = 0;

    /// Starts the slide-in; called once the first content is shown, or at once for content without requests.
    Q_INVOKABLE void MoveMainRectAtStart();
    /// Leaves the section: at once (`skip`), or as the home screen decides for a push notification.
    Q_INVOKABLE void ExitSection(bool skip, bool popUp);
    /// Slides the section out and unloads its scene.
    Q_INVOKABLE void CloseSection();
    GenericLoading* GetLoading() const { return loading; }

    /// The device back key, also called by the section's on-screen controls.
    Q_INVOKABLE virtual void BackButton() {}
    virtual void ForceCloseAllPanels() {}
    virtual void Kill() {}

    /// Replies of the loads without and with a mode.
    virtual void SetJSON(const QString& json) { Q_UNUSED(json) }
    virtual void SetJSON(const QString& json, int mode)
    {
        Q_UNUSED(json)
        Q_UNUSED(mode)
    }
    /// The first-load failure policy: before the slide-in the section closes with the home warning.
    virtual void ErrorJSON();
    virtual void ErrorJSONid(int mode);

    /// Gets a test profile when no user has signed in, then fires `OnCheckProfileExistence`.
    Routine CheckIfProfilesExists();
    Routine LoadJSON(QString url);
    Routine LoadJSON(QString url, int mode);
    Routine LoadJSON(QString url, Form form);
    Routine LoadJSON(QString url, Form form, int mode);
    Routine LoadJSON(QString path, QString file);
    Routine LoadJSON(QString path, QString file, int mode);
    /// Asks the web service to send a push notification to one device or to several.
    Routine PushMsg(QString t, QString n, QString m, int idM);
    Routine PushMsg(QStringList listTokens, QString n, QString m, int idM);

    /// The packaged-data folder that data-file paths start with.
    static QString DataPath();

Q_SIGNALS:
    void OnCheckProfileExistence();
    void OnStartScene();
    void OnLoadDataError();
    void OnLoadDataErrorID(int m);

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Whether the section has begun to close; replies that come later change nothing.
    bool IsClosing() const { return m_closing; }

    /// The section is an opaque sheet: a touch or a wheel turn on a part of it that no control takes stops here
    /// instead of reaching the home screen beneath.
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Source { Get, Post, File };
    Routine Load(Source source, QString url, Form form, QString file, std::optional<int> mode);
    void Fail(std::optional<int> mode);
    void FirstLoadFailed();
    void Deliver(const QString& text, std::optional<int> mode);
    void KillMain();
    void KillScene();
    void PushExit(bool popUp);
    void BindHome(bool bind);
    void UpdateCover();

    bool m_closing = false;
    QString m_closingScene;
    QPointer<Tween> m_slide;
    QList<QMetaObject::Connection> m_bindings;
};

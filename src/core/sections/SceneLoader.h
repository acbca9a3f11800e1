#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QPointer>
#include <QVariant>

#include <functional>

/// Loads and unloads the app's scenes and owns the full-screen spinner that covers the screen, and takes every
/// touch, while a module is on its way in.
class SceneLoader : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The spinner panel: shown, and turned by `spinAngle`.
    STATE(bool, isShown, false)
    STATE(double, spinAngle, 0)
    /// The stacking level at which the spinner stands: just above the scene on top when it was shown.
    STATE(double, spinnerLevel, 0)

public:
    explicit SceneLoader(QQuickItem* parent = nullptr);
    ~SceneLoader() override;

    static QPointer<SceneLoader> instance;
    /// While set, the spinner keeps turning; a section clears it when it has slid in.
    static bool isRotating;
    /// While set, the next `CloseScene` leaves the spinner up.
    static bool isForcedLoading;
    /// Scene loads not yet activated: a scene that closes meanwhile leaves their spinner up.
    static int loadsUnderway;
    static bool isLoading;

    static void SetNewScene(const QString& sceneName, bool isAdd);
    static void SetNewScene(int buildIndex, bool isAdd);
    static void ForceLoading();
    static void CloseScene(const QString& sceneName);

    void EnableLoading(bool tog);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Load(QString sceneName, int buildIndex, bool isAdd);
    Routine Turn();
};

/// Keeps a scene's root clear of the device's top and bottom bars.
class SceneContainer : public Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, topInset, 0)
    STATE(double, bottomInset, 0)

public:
    explicit SceneContainer(QQuickItem* parent = nullptr);

protected:
    void OnCreated() override;
};

/// Runs a routine on behalf of a screen and keeps the last value that it yielded, so that another routine can
/// wait for it and then read its result.
class CustomCoroutine {
public:
    /// A routine that reports values as it goes: it calls `yield` with each.
    using Target = std::function<Routine(QObject* owner, std::function<void(QVariant)> yield)>;

    CustomCoroutine(QObject* owner, Target target);

    /// Awaiting this waits until the target has ended.
    Routine coroutine;
    /// The last value that the target yielded; empty until its first.
    QVariant Result() const { return *m_result; }

private:
    std::shared_ptr<QVariant> m_result = std::make_shared<QVariant>();
};

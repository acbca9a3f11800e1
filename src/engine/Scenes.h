#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;
class QQmlEngine;
class SceneLoad;

/// The stack of loaded scenes: each scene is a QML file, known by name and by its place in the registry, whose
/// root item is shown over the scenes loaded before it. Scenes load without blocking and wait, built but
/// inactive, until their load is allowed to activate.
class Scenes : public QObject {
    Q_OBJECT
public:
    /// The one stack; the app's window makes it.
    static Scenes* Instance();

    explicit Scenes(QQmlEngine* engine, QObject* parent = nullptr);
    ~Scenes() override;

    /// Drops the loads on their way and every scene, before the QML engine goes.
    void Close();

    /// Adds a scene to the registry; its index is its place in the order of registration. A known name gets the
    /// new file in its old place.
    void Register(const QString& name, const QUrl& url);
    QString NameAt(int index) const;
    QUrl UrlOf(const QString& name) const;

    /// The item that the scenes are shown in; set by the window's `SceneLayer`.
    void SetLayer(QQuickItem* layer);
    QQuickItem* Layer() const { return m_layer; }

    /// Starts loading a scene. Additive: over the loaded ones; otherwise the others are unloaded when it
    /// activates. Activation waits for `SceneLoad::AllowActivation`. Unknown names give a failed load.
    SceneLoad* Load(const QString& name, bool additive);
    SceneLoad* Load(int index, bool additive);
    /// Starts unloading the first loaded scene of that name: it is deactivated now and destroyed soon after.
    void Unload(const QString& name);

    QStringList Loaded() const;
    QQuickItem* Root(const QString& name) const;
    /// The stacking level of the scene shown on top (scenes stand at 1 and up, below the overlays).
    double TopLevel() const;

    /// Tells that a loaded scene's root now covers the whole layer with an opaque sheet (or no longer does). The
    /// scenes beneath the top-most covering one are not drawn and keep their size while covered: they stay
    /// loaded, visible and active, only their drawing and their layout at a new window size wait until they show
    /// again, when they are fitted to the layer first.
    void SetCovering(QQuickItem* root, bool covering);
    /// Whether the scene is beneath one that covers it.
    bool IsCovered(const QString& name) const;

    /// Loads still being built: the test driver lets them finish before time moves on.
    int Building() const;

    /// How long each frame may spend building scenes; tests build them whole in their first frame.
    static void SetBuildBudget(int milliseconds);

Q_SIGNALS:
    void sceneActivated(const QString& name);
    void sceneUnloaded(const QString& name);

private:
    friend class SceneLoad;
    struct Entry {
        QString name;
        QPointer<QQuickItem> root;
        /// What the root stands in, sized and hidden by the stack; a root that fills its parent fills it.
        QPointer<QQuickItem> frame;
        bool covering = false;
        bool covered = false;
    };
    void Activate(SceneLoad* load);
    void Fit(const Entry& entry);
    void Restack();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_layer;
    QList<std::pair<QString, QUrl>> m_registry;
    QList<Entry> m_loaded;
    int m_stacked = 0;
    std::unique_ptr<QQmlIncubationController> m_incubation;
};

/// One scene on its way in: built in steps, then held until activation is allowed.
class SceneLoad : public QObject {
    Q_OBJECT
public:
    /// 0 while building, 0.9 once built and waiting for activation, 1 when activated.
    double Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool Failed() const { return m_failed; }
    /// Its file has been read and compiled; what is left is built a slice a frame.
    bool IsCompiled() const { return m_compiled || m_done; }
    const QString& Name() const { return m_name; }
    void AllowActivation();

Q_SIGNALS:
    void progressed();
    void done();

private:
    friend class Scenes;
    SceneLoad(Scenes* scenes, QString name, QUrl url, bool additive);
    ~SceneLoad() override;
    void Built(QObject* object);
    void Fail(const QString& why);

    Scenes* m_scenes;
    QString m_name;
    bool m_additive;
    double m_progress = 0;
    bool m_allowed = false;
    bool m_done = false;
    bool m_failed = false;
    bool m_compiled = false;
    QQmlComponent* m_component = nullptr;
    std::unique_ptr<QQmlIncubator> m_incubator;
    QPointer<QQuickItem> m_root;
};

/// The item in the window that scenes are shown in.
class SceneLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SceneLayer(QQuickItem* parent = nullptr);
    ~SceneLayer() override;
    void componentComplete() override;
};

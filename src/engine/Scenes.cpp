/*
 * Stacks QML scenes in one layer item. A load compiles its file asynchronously, is created in time
 * slices driven by the app's clock, and is then held at progress 0.9 until activation is allowed.
 * The end of the build and the permission may come in either order; the later one puts the scene
 * on the stack. The order of the loaded entries is the stacking order, from which the covered
 * scenes are worked out again when one is added, removed or changes its covering.
 */
#include "engine/Scenes.h"

#include "engine/Clock.h"
#include "engine/Overlay.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

Q_LOGGING_CATEGORY(lcScenes, "velunda.scenes", QtInfoMsg)

namespace {

// Turns null by itself when the stack is destroyed, so Instance can be null early and late in the
// app's life.
QPointer<Scenes> current;
int buildBudget = 5;

/// Builds scenes a slice at a time, once a frame, on the app's clock.
class FrameIncubation final : public QQmlIncubationController {
protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0)
            Schedule();
    }

private:
    void Schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        // Even without a delay the slice runs from the clock, not inside the engine's own
        // notification that the count has changed.
        Clock::After(0s, &m_context, [this] {
            m_scheduled = false;
            incubateFor(buildBudget);
            if (incubatingObjectCount() > 0) {
                m_scheduled = true;
                Clock::After(Clock::FrameTime, &m_context, [this] {
                    m_scheduled = false;
                    Schedule();
                });
            }
        });
    }

    // Context of the clock callbacks, which capture this controller: they must not outlive it, so
    // the context is a member.
    QObject m_context;
    bool m_scheduled = false;
};

class Incubator final : public QQmlIncubator {
public:
    explicit Incubator(std::function<void(QQmlIncubator&)> changed)
        : QQmlIncubator(Asynchronous)
        , m_changed(std::move(changed))
    {
    }

protected:
    void statusChanged(Status status) override
    {
        // The loading status also arrives here and is passed over; the callback hears only of a
        // finished or failed build.
        if (status == Ready || status == Error)
            m_changed(*this);
    }

private:
    std::function<void(QQmlIncubator&)> m_changed;
};

} // namespace

Scenes* Scenes::Instance()
{
    return current;
}

Scenes::Scenes(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_incubation(std::make_unique<FrameIncubation>())
{
    current = this;
    m_engine->setIncubationController(m_incubation.get());
}

Scenes::~Scenes()
{
    for (const Entry& entry : std::as_const(m_loaded)) {
        // A parent item does not own its visual children, so deleting the frame alone would leave
        // the root behind.
        delete entry.root;
        delete entry.frame;
    }
    if (m_engine && m_engine->incubationController() == m_incubation.get())
        m_engine->setIncubationController(nullptr);
}

void Scenes::Close()
{
    for (SceneLoad* load : findChildren<SceneLoad*>(Qt::FindDirectChildrenOnly))
        delete load;
    // The list is emptied before the roots are destroyed, so that code run by their destruction
    // finds no half-deleted scenes in it.
    const auto loaded = std::exchange(m_loaded, {});
    for (const Entry& entry : loaded) {
        delete entry.root;
        delete entry.frame;
    }
}

void Scenes::SetBuildBudget(int milliseconds)
{
    buildBudget = milliseconds;
}

void Scenes::Register(const QString& name, const QUrl& url)
{
    for (auto& [known, known_url] : m_registry) {
        if (known == name) {
            known_url = url;
            return;
        }
    }
    m_registry.append({name, url});
}

QString Scenes::NameAt(int index) const
{
    return index >= 0 && index < m_registry.size() ? m_registry[index].first : QString();
}

QUrl Scenes::UrlOf(const QString& name) const
{
    for (const auto& [known, url] : m_registry)
        if (known == name)
            return url;
    return {};
}

void Scenes::SetLayer(QQuickItem* layer)
{
    m_layer = layer;
}

SceneLoad* Scenes::Load(int index, bool additive)
{
    return Load(NameAt(index), additive);
}

SceneLoad* Scenes::Load(const QString& name, bool additive)
{
    return new SceneLoad(this, name, UrlOf(name), additive);
}

void Scenes::Activate(SceneLoad* load)
{
    if (!load->m_additive) {
        // A copy, because Unload takes entries out of m_loaded. With two scenes of the same name,
        // the two calls remove one each. The new scene is appended only afterwards, so it survives
        // even if it shares its name with an old one.
        const auto others = m_loaded;
        for (const Entry& entry : others)
            Unload(entry.name);
    }
    QQuickItem* root = load->m_root;
    auto* frame = new QQuickItem(m_layer);
    // The level only grows: after loading A (1) and B (2) and unloading A, the next scene gets 3,
    // never a level still in use. The root gets the same number because TopLevel reads it there.
    frame->setZ(++m_stacked);
    root->setZ(m_stacked);
    m_loaded.append({load->m_name, root, frame});
    // Sized before the root enters the frame, so that a root that fills its parent is laid out at
    // the real size from the start.
    Fit(m_loaded.last());
    root->setParentItem(frame);
    if (m_layer) {
        // Looks the entry up by its frame at each resize, since entries move in the list and
        // `covered` changes. Once unloaded, the frame matches none until its deletion ends the
        // connection.
        const auto fit = [this, frame] {
            for (const Entry& entry : std::as_const(m_loaded))
                if (entry.frame == frame)
                    Fit(entry);
        };
        connect(m_layer, &QQuickItem::widthChanged, frame, fit);
        connect(m_layer, &QQuickItem::heightChanged, frame, fit);
    }
    qCDebug(lcScenes) << "activated" << load->m_name;
    Restack();
    Q_EMIT sceneActivated(load->m_name);
}

void Scenes::Fit(const Entry& entry)
{
    // A covered scene is laid out at the new size when it shows again: a turn of the window under a full-screen
    // section would otherwise lay out and draw, unseen, everything beneath it.
    if (!m_layer || entry.covered)
        return;
    if (entry.frame)
        entry.frame->setSize(m_layer->size());
    if (entry.root)
        entry.root->setSize(m_layer->size());
}

void Scenes::SetCovering(QQuickItem* root, bool covering)
{
    for (Entry& entry : m_loaded) {
        if (entry.root == root) {
            if (entry.covering == covering)
                return;
            entry.covering = covering;
            break;
        }
    }
    Restack();
}

bool Scenes::IsCovered(const QString& name) const
{
    for (const Entry& entry : m_loaded)
        if (entry.name == name)
            return entry.covered;
    return false;
}

void Scenes::Restack()
{
    qsizetype top = -1;
    for (qsizetype i = 0; i < m_loaded.size(); ++i)
        if (m_loaded[i].covering && m_loaded[i].root)
            top = i;
    for (qsizetype i = 0; i < m_loaded.size(); ++i) {
        Entry& entry = m_loaded[i];
        // With A, B (covering), C (covering) and D, `top` is 2: A and B are covered, C and D are
        // shown. When C stops covering, `top` falls to 1 and only A stays covered.
        const bool covered = i < top;
        if (!entry.frame || covered == entry.covered)
            continue;
        // Set before Fit, which skips covered entries: a scene that shows again now takes the
        // layer size it missed.
        entry.covered = covered;
        // Not hidden: a hidden scene's components would be deactivated, and the home keeps its timers, its pushes
        // and its badges while covered. At no opacity the renderer paints none of it.
        entry.frame->setOpacity(covered ? 0 : 1);
        Fit(entry);
        qCDebug(lcScenes) << entry.name << (covered ? "covered" : "shown again");
    }
}

void Scenes::Unload(const QString& name)
{
    for (qsizetype i = 0; i < m_loaded.size(); ++i) {
        if (m_loaded[i].name != name)
            continue;
        // Out of the list first, so that whatever is called from here on no longer finds the scene
        // as loaded.
        const Entry entry = m_loaded.takeAt(i);
        if (QQuickItem* root = entry.root) {
            Overlay::DetachAll(root);
            root->setParentItem(nullptr); // deactivates its components while they are whole
            // Deferred, since the call to unload may come from the scene's own code, which must be
            // able to return.
            root->deleteLater();
        }
        if (entry.frame)
            entry.frame->deleteLater();
        Restack();
        qCDebug(lcScenes) << "unloaded" << name;
        Q_EMIT sceneUnloaded(name);
        return;
    }
}

int Scenes::Building() const
{
    const auto loads = findChildren<SceneLoad*>(Qt::FindDirectChildrenOnly);
    // A load counts only until its file is compiled or it has failed; one being created or waiting
    // for activation does not.
    return static_cast<int>(
        std::count_if(loads.cbegin(), loads.cend(), [](const SceneLoad* load) { return !load->IsCompiled(); }));
}

double Scenes::TopLevel() const
{
    // Stays 0 when no scene is loaded.
    double top = 0;
    for (const Entry& entry : m_loaded)
        if (entry.root)
            top = std::max(top, entry.root->z());
    return top;
}

QStringList Scenes::Loaded() const
{
    QStringList names;
    for (const Entry& entry : m_loaded)
        names.append(entry.name);
    return names;
}

QQuickItem* Scenes::Root(const QString& name) const
{
    for (const Entry& entry : m_loaded)
        if (entry.name == name)
            return entry.root;
    return nullptr;
}

SceneLoad::SceneLoad(Scenes* scenes, QString name, QUrl url, bool additive)
    : QObject(scenes)
    , m_scenes(scenes)
    , m_name(std::move(name))
    , m_additive(additive)
{
    if (url.isEmpty()) {
        // Put off to a clock callback, so that the caller of Load has the object in hand and can
        // connect to `done` before it fails.
        Clock::After(0s, this, [this] { Fail(QStringLiteral("no scene is named \"%1\"").arg(m_name)); });
        return;
    }
    m_component = new QQmlComponent(scenes->m_engine, this);
    auto build = [this] {
        if (m_component->isError()) {
            Fail(m_component->errorString());
            return;
        }
        if (!m_component->isReady())
            return;
        m_compiled = true;
        // A ready component can bring `build` here twice, by the signal and by the direct call
        // below; an incubator already made means that creation has begun.
        if (m_incubator)
            return;
        m_incubator = std::make_unique<Incubator>([this](QQmlIncubator& done) {
            if (done.isError()) {
                QStringList errors;
                for (const auto& error : done.errors())
                    errors.append(error.toString());
                Fail(errors.join(u'\n'));
            } else {
                Built(done.object());
            }
        });
        m_component->create(*m_incubator);
    };
    connect(m_component, &QQmlComponent::statusChanged, this, build);
    m_component->loadUrl(url, QQmlComponent::Asynchronous);
    if (m_component->isReady() || m_component->isError())
        build();
}

SceneLoad::~SceneLoad() = default;

void SceneLoad::Built(QObject* object)
{
    m_root = qobject_cast<QQuickItem*>(object);
    // Only an item can be placed in a frame; any other root object is deleted here, as nothing
    // else takes it over.
    if (!m_root) {
        delete object;
        Fail(QStringLiteral("the scene \"%1\" has no item at its root").arg(m_name));
        return;
    }
    m_progress = 0.9;
    Q_EMIT progressed();
    // A handler of `progressed` may already have activated the load; the second call then returns
    // at once because m_done is set.
    if (m_allowed)
        AllowActivation();
}

void SceneLoad::AllowActivation()
{
    m_allowed = true;
    // Too early, the call only leaves its permission in m_allowed, and Built calls again at 0.9. A
    // failed load is done and never activates.
    if (m_done || m_progress < 0.9)
        return;
    // Comes before the signals, so that listeners to `done` find the scene on the stack.
    m_scenes->Activate(this);
    m_progress = 1;
    m_done = true;
    Q_EMIT progressed();
    Q_EMIT done();
    // Not deleted directly: this can run inside the callback of the incubator that the load owns.
    deleteLater();
}

void SceneLoad::Fail(const QString& why)
{
    qCWarning(lcScenes).noquote() << "cannot load the scene" << m_name << ":" << why;
    // Set before `done` is emitted, so that a handler can tell failure from success. Progress
    // stays at 0, so waiting for progress alone would not end.
    m_failed = true;
    m_done = true;
    Q_EMIT done();
    deleteLater();
}

SceneLayer::SceneLayer(QQuickItem* parent)
    : QQuickItem(parent)
{
}

SceneLayer::~SceneLayer() = default;

void SceneLayer::componentComplete()
{
    // The base class must finish its own completion first; the layer is then handed over with its
    // declared properties set.
    QQuickItem::componentComplete();
    if (Scenes* scenes = Scenes::Instance())
        scenes->SetLayer(this);
}

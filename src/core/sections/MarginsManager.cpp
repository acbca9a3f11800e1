#include "core/sections/MarginsManager.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Scenes.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcMargins, "velunda.margins", QtInfoMsg)

QPointer<MarginsManager> MarginsManager::instance;
Devices MarginsManager::currentDevice;
bool MarginsManager::canSetDevice = false;
const std::array<Devices, 4> MarginsManager::DeviceList{
    Devices(QStringLiteral("iPhone10,3"), 127, 98),
    Devices(QStringLiteral("iPhone10,6"), 127, 98),
    Devices(QStringLiteral("iPhone11,8"), 115, 89),
    Devices(QStringLiteral("iPhone12,1"), 115, 89),
};

void Devices::LogDevice() const
{
    qCDebug(lcMargins).noquote() << "Device: " + name;
}

MarginsManager::MarginsManager(QQuickItem* parent)
    : Component(parent)
{
}

MarginsManager::~MarginsManager() = default;

bool MarginsManager::IsForcedDevice()
{
    return instance && *instance->forceDevice;
}

int MarginsManager::GetForcedDeviceID()
{
    return instance ? *instance->forceDeviceID : 0;
}

std::array<double, 2> MarginsManager::GetMargins()
{
    return {currentDevice.top, currentDevice.bottom};
}

void MarginsManager::ActivateBlackBars(bool show)
{
    if (instance)
        instance->barsShown = show;
}

bool NotchDevice::IsNotchBasedDevice()
{
    if (!MarginsManager::IsForcedDevice())
        return false;
    const int id = MarginsManager::GetForcedDeviceID();
    // The profile comes from the scene's settings; one outside the table applies none.
    if (id < 0 || id >= static_cast<int>(MarginsManager::DeviceList.size()))
        return false;
    MarginsManager::currentDevice = MarginsManager::DeviceList[id];
    MarginsManager::currentDevice.LogDevice();
    return true;
}

void MarginsManager::OnCreated()
{
    instance = this;
    canSetDevice = NotchDevice::IsNotchBasedDevice();
}

SnapshotManager::SnapshotManager(QQuickItem* parent)
    : Component(parent)
{
}

void SnapshotManager::OnCreated()
{
    connect(Input::Instance(), &Input::keyDown, this, [this](int key) {
        if (key == Qt::Key_P)
            TakeSnapshot();
    });
}

void MarginsManager::OnStarted()
{
    if (QQuickWindow* shown = window(); shown && shown->visibility() == QWindow::FullScreen)
        shown->showNormal();
    if (canSetDevice) {
        topBarHeight = currentDevice.top;
        bottomBarHeight = currentDevice.bottom;
    }
    LoadLogin();
}

Routine MarginsManager::LoadLogin()
{
    Scenes* scenes = Scenes::Instance();
    if (!scenes)
        co_return;
    QPointer<SceneLoad> load = scenes->Load(1, true);
    while (load && !load->IsDone()) {
        if (load->Progress() >= 0.9)
            load->AllowActivation();
        else
            co_await NextFrame();
    }
}

void SnapshotManager::TakeSnapshot()
{
    QQuickWindow* shown = window();
    if (!shown)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/../SNAP/"_qs;
    QDir().mkpath(folder);
    const QString name = *appName + u'_' + Clock::Now().toString(u"yyyyMMddHHmmsszzz") + u".png"_qs;
    shown->grabWindow().save(folder + name);
}

Framerate::Framerate(QQuickItem* parent)
    : Component(parent)
{
}

void Framerate::OnStarted()
{
    if (QQuickWindow* shown = window())
        connect(shown, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; });
    Measure();
}

Routine Framerate::Measure()
{
    for (;;) {
        m_frames = 0;
        const Seconds start = Clock::Elapsed();
        co_await Wait(Seconds(*frequency));
        const double elapsed = (Clock::Elapsed() - start).count();
        text = QStringLiteral("FPS: %1").arg(elapsed > 0 ? qRound(m_frames / elapsed) : 0);
    }
}

QList<CanvasHelper*> CanvasHelper::helpers;
bool CanvasHelper::screenChangeVarsInitialized = false;
Qt::ScreenOrientation CanvasHelper::lastOrientation = Qt::PrimaryOrientation;
QSize CanvasHelper::lastResolution;
QRect CanvasHelper::lastSafeArea;

CanvasHelper::CanvasHelper(QQuickItem* parent)
    : Component(parent)
{
}

CanvasHelper::~CanvasHelper()
{
    helpers.removeAll(this);
}

QObject* CanvasHelper::Notifier()
{
    return helpers.isEmpty() ? nullptr : helpers.first();
}

void CanvasHelper::OnCreated()
{
    if (!helpers.contains(this))
        helpers.append(this);
}

void CanvasHelper::OnActivated()
{
    QQuickWindow* shown = window();
    if (!shown)
        return;
    if (!screenChangeVarsInitialized) {
        screenChangeVarsInitialized = true;
        lastResolution = shown->size();
        lastSafeArea = QRect(QPoint(0, 0), shown->size());
        lastOrientation = shown->screen() ? shown->screen()->orientation() : Qt::PrimaryOrientation;
    }
    connect(shown, &QWindow::widthChanged, this, &CanvasHelper::CheckScreen, Qt::UniqueConnection);
    connect(shown, &QWindow::heightChanged, this, &CanvasHelper::CheckScreen, Qt::UniqueConnection);
    ApplySafeArea();
}

void CanvasHelper::ApplySafeArea()
{
    const QSize size = window() ? window()->size() : QSize();
    if (size.isEmpty())
        return;
    const QRectF safe = lastSafeArea;
    safeAnchors = QRectF(safe.x() / size.width(), safe.y() / size.height(), safe.width() / size.width(),
                         safe.height() / size.height());
}

void CanvasHelper::CheckScreen()
{
    // The window tells of its own changes, so the first helper need not poll every frame.
    if (helpers.isEmpty() || helpers.first() != this || !window())
        return;
    const QSize size = window()->size();
    if (size == lastResolution)
        return;
    lastResolution = size;
    lastSafeArea = QRect(QPoint(0, 0), size); // a desktop window has no notch
    lastOrientation = size.width() > size.height() ? Qt::LandscapeOrientation : Qt::PortraitOrientation;
    for (CanvasHelper* helper : std::as_const(helpers))
        helper->ApplySafeArea();
    Q_EMIT OnResolutionOrOrientationChanged();
}

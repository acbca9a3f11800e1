#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>

/// A device profile: the heights of the bars above and below the app's area, in canvas units.
struct Devices {
    Devices() = default;
    Devices(QString name, double top, double bottom)
        : name(std::move(name))
        , top(top)
        , bottom(bottom)
    {
    }
    void LogDevice() const;

    QString name;
    double top = 0;
    double bottom = 0;
};

/// The start scene's manager: leaves full screen, sizes the two black bars from a device profile when the scene
/// forces one, and loads the login scene over itself.
class MarginsManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Scene settings.
    INPUT(bool, forceDevice, false)
    INPUT(int, forceDeviceID, 0)
    /// The bars' heights; the scene sets their defaults.
    INPUT(double, topBarHeight, 0)
    INPUT(double, bottomBarHeight, 0)
    STATE(bool, barsShown, true)

public:
    explicit MarginsManager(QQuickItem* parent = nullptr);
    ~MarginsManager() override;

    static QPointer<MarginsManager> instance;
    static Devices currentDevice;
    static const std::array<Devices, 4> DeviceList;
    static bool canSetDevice;

    static MarginsManager* GetInstance() { return instance; }
    static bool IsForcedDevice();
    static int GetForcedDeviceID();
    static bool CanSetDeviceMargins() { return canSetDevice; }
    static std::array<double, 2> GetMargins();
    Q_INVOKABLE static void ActivateBlackBars(bool show);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine LoadLogin();
};

/// The developer's screenshot key: P saves the screen as a PNG named after `appName` and the local time, in the
/// folder "SNAP" beside the app's data folder.
class SnapshotManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QString, appName, QStringLiteral("Velunda"))

public:
    explicit SnapshotManager(QQuickItem* parent = nullptr);
    Q_INVOKABLE void TakeSnapshot();

protected:
    void OnCreated() override;
};

/// Decides whether a device profile applies.
class NotchDevice {
public:
    static bool IsNotchBasedDevice();
};

/// The developer's frame-rate read-out: "FPS: " and the frames drawn per second, measured every `frequency`.
class Framerate : public Component {
    Q_OBJECT
    QML_ELEMENT
    INPUT(double, frequency, 1.0)
    STATE(QString, text)

public:
    explicit Framerate(QQuickItem* parent = nullptr);

protected:
    void OnStarted() override;

private:
    Routine Measure();
    int m_frames = 0;
};

/// Fits a canvas's "SafeArea" content to the screen's safe area and tells scene objects when the screen's size
/// or orientation changes.
class CanvasHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The safe area as fractions of the canvas: what the "SafeArea" child's anchors become.
    STATE(QRectF, safeAnchors, QRectF(0, 0, 1, 1))

public:
    explicit CanvasHelper(QQuickItem* parent = nullptr);
    ~CanvasHelper() override;

    static QList<CanvasHelper*> helpers;
    static bool screenChangeVarsInitialized;
    static Qt::ScreenOrientation lastOrientation;
    static QSize lastResolution;
    static QRect lastSafeArea;

    /// Fires when the screen's size or orientation changes.
    static QObject* Notifier();

Q_SIGNALS:
    void OnResolutionOrOrientationChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void ApplySafeArea();
    void CheckScreen();
};

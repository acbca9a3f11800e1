#pragma once

#include "device/Orientation.h"

/// Ctrl+R or F11 turns the device, and so does a video that goes to full screen and back; the app's window turns
/// with it while rotation is allowed.
class DesktopOrientation final : public Orientation {
    Q_OBJECT
public:
    explicit DesktopOrientation(QObject* parent = nullptr);
    /// Turns the device a quarter.
    void turn();
    void videoFullScreen(bool on) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindows();
    /// Whether a full-screen video turned the device, so that leaving full screen turns it back.
    bool m_turnedForVideo = false;
};

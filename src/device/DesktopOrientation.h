#pragma once

#include "device/Orientation.h"

/// Ctrl+R or F11 turns the device; the app's window turns with it while rotation is allowed.
class DesktopOrientation final : public Orientation {
    Q_OBJECT
public:
    explicit DesktopOrientation(QObject* parent = nullptr);
    /// Turns the device a quarter.
    void turn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindows();
};

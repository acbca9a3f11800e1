#pragma once

#include "engine/Component.h"
#include "engine/State.h"

/// Shows the device's live camera picture for as long as it is on screen; nothing is captured.
class InternalCamera : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The live camera runs.
    STATE(bool, webCamTexture, false)

public:
    explicit InternalCamera(QQuickItem* parent = nullptr);
    ~InternalCamera() override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Start();
};

#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Component.h"

#include <QImage>

/// The app's full-screen camera: the live picture, a capture button and a close button. The captured picture
/// goes to whoever listens to `onEnd`.
class CameraTest : public Component {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel)
    /// A camera was found and started.
    STATE(bool, camAvailible, false)
    /// A capture was asked for and has not arrived.
    STATE(bool, capturing, false)

public:
    explicit CameraTest(QQuickItem* parent = nullptr);
    ~CameraTest() override;

    /// Shows the screen and starts the camera.
    Q_INVOKABLE void Abrir();
    /// The capture button: takes the picture, hands it on and closes.
    Q_INVOKABLE void SaveImage();
    /// The close button: stops the camera and hides the screen.
    Q_INVOKABLE void ExitCamara();

Q_SIGNALS:
    /// The captured picture.
    void onEnd(const QImage& picture);

protected:
    void OnStarted() override;

private:
    void Captured(const QImage& picture);
    void Show(bool on);
};

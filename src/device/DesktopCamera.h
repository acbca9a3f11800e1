#pragma once

#include "device/PhotoCamera.h"

/// The computer's camera when it has one, else a camera that photographs a generated sample scene.
class DesktopCamera : public PhotoCamera {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using PhotoCamera::PhotoCamera;
    QUrl previewComponent() const override { return QUrl(QStringLiteral("qrc:/Velunda/Device/LiveCamera.qml")); }
    void open() override;
    void close() override;
    void capture() override;

    /// The picture of the sample camera.
    static QImage SamplePicture(QSize size = QSize(1080, 1440));

    /// Called by the live view: how many real cameras it found.
    Q_INVOKABLE void reportCameras(int count);
    /// Called by the live view with the still picture it took.
    Q_INVOKABLE void deliver(const QImage& picture);
    /// The live view takes the still picture when there is a real camera.
    Q_SIGNAL void captureRequested();

private:
    int m_realCameras = 0;
};

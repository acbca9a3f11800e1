import QtQuick
import QtMultimedia
import Velunda.Device

// The computer's camera when it has one, else the sample camera's scene.
Item {
    id: root

    readonly property DesktopCamera camera: Device.camera as DesktopCamera
    readonly property bool hasCamera: devices.videoInputs.length > 0

    Component.onCompleted: root.camera.reportCameras(devices.videoInputs.length)

    MediaDevices {
        id: devices
    }

    CaptureSession {
        camera: Camera {
            active: root.hasCamera
            cameraDevice: {
                const inputs = devices.videoInputs;
                for (let i = 0; i < inputs.length; ++i)
                    if (inputs[i].position === CameraDevice.BackFace)
                        return inputs[i];
                return devices.defaultVideoInput;
            }
        }
        imageCapture: ImageCapture {
            id: still

            onImageCaptured: (requestId, picture) => root.camera.deliver(picture)
        }
        videoOutput: output
    }

    VideoOutput {
        id: output

        anchors.fill: parent
        visible: root.hasCamera
        fillMode: VideoOutput.PreserveAspectCrop
    }

    SampleScene {
        anchors.fill: parent
        visible: !root.hasCamera
    }

    Connections {
        function onCaptureRequested() {
            still.capture();
        }

        target: root.camera
    }
}

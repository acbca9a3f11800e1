import QtQuick
import Velunda.Device
import Velunda.Core

// The device's live camera picture, running while the view is on screen.
InternalCamera {
    id: view

    CameraPreview {
        anchors.fill: parent
    }
}

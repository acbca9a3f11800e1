import QtQuick
import Velunda.Device

// The camera's live picture while the camera is open; the camera's code is loaded only then.
Item {
    id: preview

    clip: true

    Loader {
        anchors.fill: parent
        active: Device.camera.active
        source: Device.camera.previewComponent
    }
}

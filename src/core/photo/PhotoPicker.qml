import QtQuick
import Velunda.Engine
import Velunda.Device
import Velunda.Core

// The shared photo picker, and the device's gallery where the app shows its own.
PhotoManager {
    id: picker

    anchors.fill: parent
    res: 512

    Overlay {
        level: Overlay.AboveScenes + 0.4

        GalleryPickerView {
            anchors.fill: parent
        }
    }
}

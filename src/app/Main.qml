import QtQuick
import Velunda.Engine

// The app's window: a canvas 1080 units across its shorter side, scaled to the window, with the scenes in it.
Window {
    id: window

    width: 540
    height: 960
    visible: true
    color: "black"
    title: "Velunda"

    Item {
        id: canvas

        readonly property real unit: Math.min(window.width, window.height) / 1080

        width: window.width / unit
        height: window.height / unit
        scale: unit
        transformOrigin: Item.TopLeft

        SceneLayer {
            objectName: "sceneLayer"
            anchors.fill: parent
        }
    }
}

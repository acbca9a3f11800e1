import QtQuick
import Velunda.Engine
import Velunda.Core

/// The developer's frame-rate read-out: red, in a small box near the lower-right corner of the screen. A scene
/// that wants it puts one over its content.
Framerate {
    id: fps

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes + 20

        Text {
            x: parent.width - 200
            y: parent.height - 100
            width: 150
            height: 20
            text: fps.text
            textFormat: Text.PlainText
            color: "red"
            font.pixelSize: 48
        }
    }
}

import QtQuick
import Velunda.Core

/// A picture that pans and zooms under the fingers or the wheel; `imagen` is the picture, fitted at 1x.
PinchableScrollRect {
    id: view

    Item {
        x: view.contentX
        y: view.contentY
        width: view.width
        height: view.height

        transform: Scale {
            origin.x: view.originX
            origin.y: view.originY
            xScale: view.scale
            yScale: view.scale
        }

        Image {
            anchors.fill: parent
            source: view.imagen
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
        }
    }
}

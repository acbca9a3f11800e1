import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Recognition

/// A recognition's photo over everything: pinch or turn the wheel to zoom, drag to move, "Cerrar" to leave.
Rectangle {
    id: root

    required property MuroManager muro

    anchors.fill: parent
    color: Theme.deep
    opacity: muro.visorAlpha
    visible: muro.visorActivo && opacity > 0.01

    TapArea {
        anchors.fill: parent
        blocking: true
    }

    Item {
        anchors.fill: parent
        scale: root.muro.visorScale

        PinchableScrollRect {
            id: visor

            objectName: "visorReconocimiento"
            anchors.fill: parent
            _minZoom: 1
            _maxZoom: 10

            Item {
                x: visor.contentX
                y: visor.contentY
                width: visor.width
                height: visor.height

                transform: Scale {
                    origin.x: visor.originX
                    origin.y: visor.originY
                    xScale: visor.scale
                    yScale: visor.scale
                }

                RoundImage {
                    anchors.centerIn: parent
                    width: 1000
                    height: 1000 / root.muro.visorAspect
                    radius: 0
                    image: root.muro.visorFoto
                }
            }
        }
    }

    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        y: Theme.s3
        icon: "close"
        name: "Cerrar"
        color: Theme.surface
        onTapped: root.muro.ExitFoto()
    }
}

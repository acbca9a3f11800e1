import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// One of the viewer's two photo panels: the photo in its pinch-zoom view, its loading ring, and a notice when
/// the picture could not be downloaded.
Item {
    id: root

    required property GaleriaImageObject record

    width: parent.width
    height: parent.height
    x: record.mainX

    PinchableScrollRect {
        id: view

        objectName: "visor"
        anchors.centerIn: parent
        width: 980
        height: 980
        clip: false
        enabled: root.record.dragEnabled
        _minZoom: 1
        _maxZoom: 10
        Component.onCompleted: root.record.photoDrag = view

        Item {
            x: view.contentX + root.record.overscroll
            y: view.contentY
            width: view.width
            height: view.height

            transform: Scale {
                origin.x: view.originX
                origin.y: view.originY
                xScale: view.scale
                yScale: view.scale
            }

            RoundImage {
                anchors.centerIn: parent
                width: root.record.aspect >= 1 ? 980 : 980 * root.record.aspect
                height: root.record.aspect >= 1 ? 980 / root.record.aspect : 980
                radius: 0
                image: root.record.photo
                visible: root.record.photoShown
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        variant: "scene"
        visible: root.record.loadingShown
        rotation: root.record.spin
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: root.record.failed
        spacing: Theme.s2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "broken_image"
            size: 144
            color: Theme.accent
        }

        TextLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "body"
            text: "No se pudo cargar esta foto. Vuelva a abrirla para intentarlo otra vez."
            color: Theme.surface
            wrapMode: Text.WordWrap
        }
    }
}

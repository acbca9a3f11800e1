import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.News

/// The full-screen picture viewer: pinch or turn the wheel to zoom between 1 and 10 times, drag to move,
/// "Cerrar" to leave.
PanelView {
    id: root

    required property NoticiasPicViewer viewer

    panel: viewer.panel
    color: Theme.deep

    PinchableScrollRect {
        id: photoDrag

        objectName: "visor"
        anchors.fill: parent
        _minZoom: 1
        _maxZoom: 10

        Item {
            x: photoDrag.contentX
            y: photoDrag.contentY
            width: photoDrag.width
            height: photoDrag.height

            transform: Scale {
                origin.x: photoDrag.originX
                origin.y: photoDrag.originY
                xScale: photoDrag.scale
                yScale: photoDrag.scale
            }

            RoundImage {
                width: 980
                height: 980 / root.viewer.aspect
                anchors.centerIn: parent
                radius: 0
                image: root.viewer.photo
            }
        }
    }

    Connections {
        function onZoomEnabledChanged() {
            photoDrag.DisableZoom(!root.viewer.zoomEnabled);
        }

        target: root.viewer
    }

    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        y: Theme.s3
        icon: "close"
        name: "Cerrar"
        color: Theme.surface
        onTapped: root.viewer.EnablePicViewer(false)
    }
}

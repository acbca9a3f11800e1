import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.News

/// The full-screen picture viewer: pinch to zoom between 1 and 10 times, drag to move, "Cerrar" to leave.
PanelView {
    id: root

    required property NoticiasPicViewer viewer

    panel: viewer.panel
    color: Theme.deep

    Flickable {
        id: stage

        anchors.fill: parent
        contentWidth: width
        contentHeight: height
        clip: true

        RoundImage {
            id: photo

            width: 980
            height: 980 / root.viewer.aspect
            anchors.centerIn: parent
            radius: 0
            image: root.viewer.photo

            PinchHandler {
                target: photo
                enabled: root.viewer.zoomEnabled
                minimumScale: 1
                maximumScale: 10
                minimumRotation: 0
                maximumRotation: 0
            }
        }
    }

    Connections {
        function onZoomEnabledChanged() {
            photo.scale = 1;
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

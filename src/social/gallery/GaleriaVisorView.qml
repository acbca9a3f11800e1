import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The full-screen photo viewer: pinch to zoom, drag to pan, pull the photo far to a side for the next or the
/// previous one, and save it into the phone's album.
PanelView {
    id: root

    required property GaleriaManager section
    required property GaleriaVisor visor

    panel: visor.mediaPanel
    color: Theme.deep
    clip: true

    GaleriaTouch {
        anchors.fill: parent
        visor: root.visor

        GaleriaFoto {
            record: root.visor.foto0
        }

        GaleriaFoto {
            record: root.visor.foto1
        }
    }

    Rectangle {
        width: parent.width
        height: Theme.header
        color: Theme.deep
        opacity: 0.85
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: close.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: close.verticalCenter

        TextLabel {
            width: parent.width
            role: "caption"
            text: root.visor.counterText
            color: Theme.accent
        }

        TextLabel {
            width: parent.width
            role: "rowTitle"
            text: root.visor.mediaTitleText
            color: Theme.surface
            elide: Text.ElideRight
        }
    }

    IconButton {
        id: close

        anchors.right: parent.right
        anchors.rightMargin: Theme.s2
        y: (Theme.header - height) / 2
        icon: "close"
        name: "Cerrar"
        color: Theme.surface
        onTapped: root.section.BackButton()
    }

    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4 + root.visor.downloadPanelHeight + root.visor.downloadY
        width: 840
        text: "Guardar en el teléfono"
        icon: "download"
        enabled: root.visor.canDownload
        onTapped: root.visor.EnableDownload(true)
    }

    Rectangle {
        objectName: "descarga"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.visor.downloadY
        width: parent.width
        height: root.visor.downloadPanelHeight
        color: Theme.primary
        visible: root.visor.downloadY > -height

        Row {
            anchors.centerIn: parent
            spacing: Theme.s2

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.visor.downloadDone ? "check_circle" : "downloading"
                color: Theme.accent
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "button"
                text: root.visor.downloadText
                color: Theme.surface
            }
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.Core
import Pruebas

// A side menu that slides in from the left over a veil.
CajonPrueba {
    id: owner

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: header

        width: parent.width
        title: "Inicio"
        canGoBack: false
    }

    Button {
        anchors.centerIn: parent
        text: "Abrir menú"
        onTapped: handle.EnablePanel(true)
    }

    Item {
        id: area

        width: 800
        height: parent.height
    }

    Scrim {
        opacity: owner.sombra.alpha
        enabled: owner.sombra.interactable || handle.isEnabled
        onTapped: handle.EnablePanel(false)
    }

    Rectangle {
        objectName: "menu"
        x: owner.menu.minX - width
        width: area.width
        height: parent.height
        opacity: owner.menu.alpha
        color: Theme.surface

        Rectangle {
            id: band

            width: parent.width
            height: Theme.header
            color: Theme.primary

            TextLabel {
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                role: "title"
                color: Theme.surface
                text: "Camila Rojas"
            }
        }

        Column {
            anchors.top: band.bottom
            anchors.topMargin: Theme.s2
            x: Theme.s3
            width: parent.width - 2 * Theme.s3

            Repeater {
                model: ["Mi perfil", "Mis turnos", "Cerrar sesión"]

                ListRow {
                    required property string modelData

                    width: parent.width
                    title: modelData
                }
            }
        }
    }

    PanelDrag {
        id: handle

        objectName: "cajon"
        x: position
        width: Theme.s4
        height: parent.height
        mainCanvas: area
        currentDragPanel: owner.menu
        overlayCanvas: owner.sombra
    }
}

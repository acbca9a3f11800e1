import QtQuick
import Velunda.Design
import Velunda.Core

/// A worker of the supervisor's area: picture (initials until it arrives), full name, position and the tick of
/// the selection.
Card {
    id: root

    property var trabajador: ({})
    property bool seleccionable: true

    height: Math.max(Theme.rowTall + 2 * Theme.s2, info.implicitHeight + 2 * padding)
    interactive: seleccionable
    border.color: trabajador.elegido ? Theme.primary : Theme.line
    Accessible.role: Accessible.CheckBox
    Accessible.name: trabajador.nombre ?? ""
    Accessible.checked: trabajador.elegido ?? false

    RemotePicture {
        id: picture

        url: root.trabajador.foto ?? ""
        size: "126x126"
        cover: true
        round: true
    }

    Row {
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s3

        Avatar {
            anchors.verticalCenter: parent.verticalCenter
            image: picture.image
            initials: (root.trabajador.nombre ?? "?").charAt(0)
        }
        Column {
            id: info

            width: parent.width - 126 - 84 - 2 * Theme.s3
            anchors.verticalCenter: parent.verticalCenter

            TextLabel {
                width: parent.width
                role: "rowTitle"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: root.trabajador.nombre ?? ""
            }
            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                elide: Text.ElideRight
                text: root.trabajador.cargo ?? ""
            }
        }
        EppCheck {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.seleccionable
            checked: root.trabajador.elegido ?? false
        }
    }
}

import QtQuick
import Velunda.Design

/// One observation; the first carries the programme's logo.
Card {
    id: root

    required property string texto
    property bool conLogo: false

    Row {
        width: parent.width
        spacing: Theme.s2

        IconDisc {
            id: logo

            visible: root.conLogo
            icon: "visibility"
        }

        TextLabel {
            width: parent.width - (logo.visible ? logo.width + Theme.s2 : 0)
            anchors.verticalCenter: parent.verticalCenter
            role: "body"
            wrapMode: Text.Wrap
            text: root.texto
        }
    }
}

import QtQuick
import Velunda.Design

/// One button of the category filter: its icon on a disc and its name; the chosen one at full strength.
Item {
    id: root

    property string icono
    property string texto
    property bool elegida: false

    signal tapped

    width: 200
    height: 186
    Accessible.role: Accessible.Button
    Accessible.name: texto

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.s1
        opacity: root.elegida ? 1 : 0.4

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            radius: 60
            color: root.elegida ? Theme.primary : Theme.tint

            Icon {
                anchors.centerIn: parent
                name: root.icono
                size: 66
                color: root.elegida ? Theme.surface : Theme.primary
            }
        }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            role: "caption"
            font.weight: root.elegida ? Font.DemiBold : Font.Normal
            text: root.texto
        }
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.tapped()
    }
}

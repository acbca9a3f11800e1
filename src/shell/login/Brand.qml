import QtQuick
import Velunda.Design

// The app's mark and name on the dark brand colour.
Column {
    spacing: Theme.s1

    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180
        radius: 48
        color: Theme.surface

        Icon {
            anchors.centerIn: parent
            name: "view_agenda"
            size: 120
            color: Theme.primary
        }
    }

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        role: "brand"
        text: "Velunda"
        color: Theme.surface
    }

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Personas de Talvora"
        color: Theme.surface
    }
}

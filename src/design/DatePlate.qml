import QtQuick
import Velunda.Design

/// A date on a dark plate, accent on deep, as it sits on the corner of a picture.
RoundRect {
    id: root

    property string text
    property string icon: "event"

    implicitWidth: content.implicitWidth + 2 * Theme.s2
    implicitHeight: 78
    radius: Theme.radiusPlate
    color: Theme.deep
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.s1

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 42
            color: Theme.accent
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            role: "chip"
            text: root.text
            color: Theme.accent
        }
    }
}

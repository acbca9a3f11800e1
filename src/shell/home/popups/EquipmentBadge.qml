import QtQuick
import Velunda.Design
import Velunda.Shell

/// The supervisor's notice that protective-equipment requests wait for a decision.
RoundRect {
    id: root

    required property HomePopups popups

    signal tapped

    visible: popups.isEPP
    implicitWidth: row.implicitWidth + 2 * Theme.s3
    implicitHeight: Theme.touch
    radius: height / 2
    color: tap.pressed ? Theme.copperTint : Theme.surface
    border.width: Theme.border
    border.color: Theme.copper
    Accessible.role: Accessible.Button
    Accessible.name: caption.text

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.s2

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assignment_late"
            size: 60
            color: Theme.copper
        }

        TextLabel {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * Theme.s3 - 60 - Theme.s2)
            role: "label"
            color: Theme.copper
            text: root.popups.eppText
            elide: Text.ElideRight
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

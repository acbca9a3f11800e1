import QtQuick
import Velunda.Design
import Velunda.Equipment

/// A drop control of the clothing form: its caption, an arrow while empty, a cancel button once chosen, and
/// the red outline that asks for a missing choice.
Column {
    id: root

    required property RopaCorpPopupDropButton drop
    property string label
    property string icon
    property bool cancelable: true
    readonly property color normalBorder: root.drop.interactable ? Theme.outline : Theme.line

    signal opened

    spacing: Theme.s1

    TextLabel {
        width: parent.width
        visible: root.label !== ""
        role: "label"
        text: root.label
    }

    Rectangle {
        width: parent.width
        height: Theme.field
        radius: Theme.radiusControl
        color: !root.drop.interactable ? Theme.disabledFill : tap.pressed ? Theme.tint : Theme.surface
        border.width: Math.max(Theme.border, root.drop.outlineWidth * Theme.border)
        border.color: Qt.tint(root.normalBorder, Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, root.drop.redness))
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.drop.caption

        Icon {
            id: lead

            visible: root.icon !== ""
            x: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: Theme.iconField
            color: root.drop.interactable ? Theme.primary : Theme.disabledInk
        }

        TextLabel {
            anchors.left: lead.visible ? lead.right : parent.left
            anchors.leftMargin: lead.visible ? Theme.s2 : Theme.s3
            anchors.right: trailing.left
            anchors.rightMargin: Theme.s1
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            role: "input"
            font.weight: root.drop.chosen ? Font.DemiBold : Font.Normal
            text: root.drop.caption
            color: !root.drop.interactable ? Theme.disabledInk : root.drop.chosen ? Theme.ink : Theme.muted
        }

        TapArea {
            id: tap

            anchors.fill: parent
            enabled: root.drop.interactable
            onTapped: root.opened()
        }

        Item {
            id: trailing

            anchors.right: parent.right
            anchors.rightMargin: Theme.s1
            width: Theme.touch
            height: parent.height

            Icon {
                anchors.centerIn: parent
                visible: !root.drop.chosen || !root.cancelable
                name: "expand_more"
                color: root.drop.interactable ? Theme.ink : Theme.disabledInk
            }

            IconButton {
                anchors.centerIn: parent
                visible: root.drop.chosen && root.cancelable && root.drop.interactable
                icon: "close"
                name: "Quitar " + root.drop.caption
                color: Theme.muted
                onTapped: root.drop.Cancel()
            }
        }
    }
}

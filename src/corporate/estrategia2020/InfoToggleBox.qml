import QtQuick
import Velunda.Design

/// An expandable box of the strategy pages: its title button grows a little when open and shows the content.
Item {
    id: root

    required property var box
    property string title: box.titleText
    property color tone: Theme.primary

    width: 984
    height: button.height * 1.1 + (box.isEnabled ? content.height + Theme.s2 : 0)

    Rectangle {
        id: button

        y: button.height * 0.05
        // Open, the button grows by a tenth: closed, it leaves that room on both sides.
        x: (parent.width - width) / 2
        width: parent.width / 1.1
        height: Theme.button
        radius: Theme.radiusCard
        color: root.tone
        scale: root.box.buttonScale
        transformOrigin: Item.Center
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: root.box.ToggleObject()

        TextLabel {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            color: Theme.surface
            elide: Text.ElideRight
            text: root.title
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.box.isEnabled ? "remove" : "add"
            color: Theme.surface
        }

        TapArea {
            anchors.fill: parent
            onTapped: root.box.ToggleObject()
        }
    }

    Card {
        id: content

        y: button.height * 1.1 + Theme.s2
        width: parent.width
        height: text.implicitHeight + 2 * padding
        opacity: root.box.contentAlpha
        visible: root.box.isEnabled

        TextLabel {
            id: text

            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: root.box.contentText
        }
    }
}

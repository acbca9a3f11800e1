import QtQuick
import Velunda.Design

/// A value card: its coloured button with icon and title, and the content that opens below it.
Item {
    id: card

    required property int index
    required property bool active
    required property string title
    required property string contentText
    required property string botonColor
    required property string contentColor
    required property string textColor
    required property bool isActive
    required property real infoHeight
    property string icon

    signal tapped

    visible: active
    implicitHeight: boton.height + infoHeight

    Rectangle {
        width: parent.width
        height: boton.height + card.infoHeight
        radius: Theme.radiusCard
        color: card.contentColor !== "" ? card.contentColor : Theme.tint
        clip: true

        Rectangle {
            id: boton

            width: parent.width
            height: 192
            radius: Theme.radiusCard
            color: card.botonColor !== "" ? card.botonColor : Theme.primary

            Rectangle {
                id: disc

                x: Theme.s3
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 120
                radius: 60
                color: Qt.rgba(1, 1, 1, 0.18)

                Icon {
                    anchors.centerIn: parent
                    name: card.icon
                    color: Theme.surface
                    visible: card.icon !== ""
                }
            }

            TextLabel {
                anchors.left: disc.right
                anchors.leftMargin: Theme.s3
                anchors.right: arrow.left
                anchors.rightMargin: Theme.s2
                anchors.verticalCenter: parent.verticalCenter
                role: "title"
                color: Theme.surface
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: card.title
            }

            Icon {
                id: arrow

                anchors.right: parent.right
                anchors.rightMargin: Theme.s3
                anchors.verticalCenter: parent.verticalCenter
                name: card.isActive ? "expand_less" : "expand_more"
                color: Theme.surface
            }

            TapArea {
                anchors.fill: parent
                onTapped: card.tapped()
            }
        }

        Flickable {
            x: Theme.s3
            y: boton.height + Theme.s2
            width: parent.width - 2 * Theme.s3
            height: Math.max(0, card.infoHeight - 2 * Theme.s2)
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextLabel {
                id: content

                width: parent.width
                role: "body"
                color: card.textColor
                wrapMode: Text.WordWrap
                text: card.contentText
            }
        }
    }
}

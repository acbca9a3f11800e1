import QtQuick
import Velunda.Design

/// A chat message: mine on the right in primary, theirs on the left in white, with the time and a read mark.
Item {
    id: root

    property string text
    property string time
    property bool mine: false
    property bool read: false
    property int textFormat: Text.PlainText
    property real maximumWidth: parent ? parent.width * 0.8 : 800
    readonly property color ink: mine ? Theme.surface : Theme.ink

    implicitWidth: parent ? parent.width : 984
    implicitHeight: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RoundRect {
        id: box

        anchors.right: root.mine ? parent.right : undefined
        anchors.left: root.mine ? undefined : parent.left
        width: Math.min(root.maximumWidth, Math.max(message.implicitWidth, stamp.implicitWidth) + 2 * Theme.s3)
        height: message.height + stamp.height + Theme.s2 + Theme.s1
        radius: Theme.radiusBubble
        color: root.mine ? Theme.primary : Theme.surface
        border.width: root.mine ? 0 : Theme.border
        border.color: Theme.line

        TextLabel {
            id: message

            x: Theme.s3
            y: Theme.s2
            width: parent.width - 2 * Theme.s3
            role: "body"
            text: root.text
            textFormat: root.textFormat
            color: root.ink
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignTop
        }

        Row {
            id: stamp

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.top: message.bottom
            spacing: Theme.s1

            TextLabel {
                role: "caption"
                text: root.time
                color: root.mine ? Theme.tint : Theme.muted
            }

            Icon {
                visible: root.mine
                anchors.verticalCenter: parent.verticalCenter
                name: root.read ? "done_all" : "done"
                size: 42
                color: root.read ? Theme.accent : Theme.tint
            }
        }
    }
}

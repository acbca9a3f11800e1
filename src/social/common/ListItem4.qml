import QtQuick
import Velunda.Design

/// One message of the pane: the user's on the right, the others on the left in their colour, with the sender's
/// name in a group, the time and, on the last message, the read mark.
Item {
    id: root

    required property string texto
    required property string fecha
    required property bool mine
    required property bool leido
    required property string nombre
    required property color fondo
    property bool group: false
    readonly property real maximumWidth: width * 0.78

    width: ListView.view ? ListView.view.width : 1080
    height: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: texto

    Rectangle {
        id: box

        anchors.right: root.mine ? parent.right : undefined
        anchors.left: root.mine ? undefined : parent.left
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        // The name is measured apart from its label: the label's own width follows the box's, and reading its
        // implicit width here would tie the box to itself.
        width: Math.min(root.maximumWidth, Math.max(message.implicitWidth, stamp.implicitWidth, sender.visible ? Math.ceil(senderWidth.advanceWidth) : 0) + 2 * Theme.s3)
        height: Math.max(75, content.height + 2 * Theme.s2)
        radius: Theme.radiusBubble
        color: root.fondo

        Column {
            id: content

            x: Theme.s3
            y: Theme.s2
            width: parent.width - 2 * Theme.s3
            spacing: Theme.s1 / 2

            TextMetrics {
                id: senderWidth

                font: sender.font
                text: root.nombre
            }

            TextLabel {
                id: sender

                visible: root.nombre !== ""
                width: parent.width
                role: "label"
                color: Theme.primary
                text: root.nombre
            }

            TextLabel {
                id: message

                width: parent.width
                role: "body"
                text: root.texto
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                horizontalAlignment: root.mine && !root.group ? Text.AlignRight : Text.AlignLeft
            }

            Row {
                id: stamp

                anchors.right: parent.right
                spacing: Theme.s1

                TextLabel {
                    role: "caption"
                    color: Theme.muted
                    text: root.fecha
                }

                Icon {
                    visible: root.leido
                    anchors.verticalCenter: parent.verticalCenter
                    name: "done_all"
                    size: 42
                    color: Theme.action
                    Accessible.name: "Leído"
                }
            }
        }
    }
}

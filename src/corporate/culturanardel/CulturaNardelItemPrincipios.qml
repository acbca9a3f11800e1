import QtQuick
import Velunda.Design

/// A principle of the culture of Nardel: its number, its title and its text.
Card {
    id: principio

    required property int index
    required property string titulo
    required property string contenido
    required property bool active

    /// Sent once the block, filled and shown, has taken its height.
    signal laidOut

    width: 984
    height: active ? block.implicitHeight + 2 * padding : 0
    visible: active
    // Qt 6.4's qmllint takes Qt.callLater for a property that may not be a method; it is one.
    onActiveChanged: if (active)
        Qt.callLater(principio.laidOut) // qmllint disable type

    Column {
        id: block

        width: parent.width
        spacing: Theme.s1

        Row {
            spacing: Theme.s2

            Rectangle {
                width: 72
                height: 72
                radius: 36
                color: Theme.tint

                TextLabel {
                    anchors.centerIn: parent
                    role: "label"
                    color: Theme.primary
                    text: principio.index + 1
                }
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: 984 - 2 * Theme.cardPadding - 72 - Theme.s2
                role: "rowTitle"
                wrapMode: Text.WordWrap
                text: principio.titulo
            }
        }

        TextLabel {
            width: parent.width
            role: "body"
            color: Theme.muted
            wrapMode: Text.WordWrap
            text: principio.contenido
        }
    }
}

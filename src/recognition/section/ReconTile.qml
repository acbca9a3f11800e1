import QtQuick
import Velunda.Design

/// A square entry of the home: an icon disc over a caption.
Card {
    id: root

    property string icon
    property string text
    /// Moves the icon down from its place.
    property real iconOffset: 0

    interactive: true
    height: 300
    Accessible.name: text

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.s2

        IconDisc {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            transform: Translate {
                y: root.iconOffset
            }
        }

        TextLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "label"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.text
        }
    }
}

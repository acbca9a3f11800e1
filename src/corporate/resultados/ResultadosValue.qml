import QtQuick
import Velunda.Design

/// A value of the results as the server writes it, under its caption, with the server's colour as a band.
Card {
    id: root

    property string caption
    property string value
    property color band: "transparent"
    property color ink: Theme.ink

    height: Math.max(Theme.rowTall, texts.implicitHeight + 2 * padding)

    Rectangle {
        x: -root.padding
        y: -root.padding
        width: 24
        height: root.height
        radius: 12
        color: root.band
    }

    Column {
        id: texts

        width: parent.width
        spacing: 6

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            text: root.caption
        }

        TextLabel {
            width: parent.width
            role: "title"
            color: root.ink
            wrapMode: Text.WordWrap
            text: root.value
        }
    }
}

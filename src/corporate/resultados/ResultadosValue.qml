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
        x: -root.padding + Theme.s1
        y: -root.padding + Theme.s2
        width: 12
        height: root.height - 2 * Theme.s2
        radius: 6
        color: root.band
    }

    Column {
        id: texts

        x: Theme.s1
        width: parent.width - Theme.s1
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

import QtQuick
import Velunda.Design

/// A milestone of a year of the history: its date and its text.
Column {
    id: entry

    required property var modelData

    spacing: 4

    TextLabel {
        width: parent.width
        role: "label"
        color: Theme.action
        text: entry.modelData.fecha
    }

    TextLabel {
        width: parent.width
        role: "body"
        wrapMode: Text.WordWrap
        text: entry.modelData.texto
    }
}

import QtQuick
import Velunda.Design

/// A numbered line under an entry of the growing-power accordion.
Row {
    id: entry

    required property int index
    required property string modelData

    spacing: Theme.s1

    TextLabel {
        width: 72
        role: "label"
        color: Theme.copper
        text: (entry.index + 1) + "-"
    }

    TextLabel {
        width: parent.width - 72 - Theme.s1
        role: "body"
        wrapMode: Text.WordWrap
        text: entry.modelData
    }
}

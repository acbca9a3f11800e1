import QtQuick
import Velunda.Design

/// A caption and its value; an empty value shows a dash.
Column {
    id: entry

    required property var modelData

    width: parent ? parent.width : 0

    TextLabel {
        role: "label"
        color: Theme.muted
        text: entry.modelData[0]
    }

    TextLabel {
        width: parent.width
        role: "body"
        wrapMode: Text.Wrap
        text: entry.modelData[1] !== "" ? entry.modelData[1] : "—"
    }
}

import QtQuick
import Velunda.Design

/// A caption and its value; an empty value shows a dash.
Column {
    required property var modelData

    width: parent ? parent.width : 0

    TextLabel {
        role: "label"
        color: Theme.muted
        text: modelData[0]
    }

    TextLabel {
        width: parent.width
        role: "body"
        wrapMode: Text.Wrap
        text: modelData[1] !== "" ? modelData[1] : "—"
    }
}

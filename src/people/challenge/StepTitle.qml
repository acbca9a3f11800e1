import QtQuick
import Velunda.Design

/// The heading of a step of the challenge's form and its line of help.
Column {
    property alias title: heading.text
    property alias text: help.text

    width: parent.width
    spacing: Theme.s1

    TextLabel {
        id: heading

        width: parent.width
        role: "title"
        wrapMode: Text.WordWrap
    }

    TextLabel {
        id: help

        width: parent.width
        role: "body"
        color: Theme.muted
        wrapMode: Text.WordWrap
    }
}

import QtQuick
import Velunda.Design

/// What a list shows when it has nothing: a copper icon disc (or a drawing), a title and a line of help.
Column {
    id: root

    property string icon: "inbox"
    property string scene
    property string title
    property string text

    spacing: Theme.s2
    topPadding: Theme.s4
    bottomPadding: Theme.s4
    Accessible.role: Accessible.StaticText
    Accessible.name: title

    IconDisc {
        visible: root.scene === ""
        anchors.horizontalCenter: parent.horizontalCenter
        icon: root.icon
        size: 192
        iconSize: 96
        color: Theme.copperTint
        ink: Theme.copper
    }

    Illustration {
        visible: root.scene !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: 360
        height: 360
        scene: root.scene
    }

    TextLabel {
        width: parent.width
        role: "rowTitle"
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }

    TextLabel {
        width: parent.width
        visible: root.text !== ""
        role: "body"
        text: root.text
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 4
    }
}

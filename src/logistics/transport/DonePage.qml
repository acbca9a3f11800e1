import QtQuick
import Velunda.Design

/// The page after a send or a cancellation: what happened, and the way back to the home screen.
Rectangle {
    id: root

    property string scene
    property string title
    property string text

    signal leave

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s4

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 480
            scene: root.scene
        }
        TextLabel {
            width: parent.width
            role: "title"
            horizontalAlignment: Text.AlignHCenter
            text: root.title
        }
        TextLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: root.text
        }
        Button {
            width: parent.width
            text: "Volver al inicio"
            onTapped: root.leave()
        }
    }
}

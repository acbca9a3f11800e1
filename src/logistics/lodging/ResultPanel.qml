import QtQuick
import Velunda.Design

/// The outcome of a send, over the whole wizard: a drawing, a title, a text, the code when there is one.
Rectangle {
    id: root

    property string scene
    property string title
    property string text
    property string code
    property string buttonText

    signal leave

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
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
            wrapMode: Text.WordWrap
            text: root.title
        }
        TextLabel {
            width: parent.width
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.text
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.code !== ""
            width: codeText.width + 2 * Theme.s4
            height: 144
            radius: Theme.radiusPlate
            color: Theme.deep

            TextLabel {
                id: codeText

                anchors.centerIn: parent
                role: "title"
                color: Theme.accent
                text: root.code
            }
        }
        Button {
            width: parent.width
            text: root.buttonText
            onTapped: root.leave()
        }
    }
}

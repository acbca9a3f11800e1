import QtQuick
import Velunda.Design

/// A category tile of the wellbeing screen: its downloaded icon (a spinner while it comes) over its title.
Card {
    id: root

    property string title
    property var image
    property bool imageLoading: false

    interactive: true
    height: 300
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.s2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 144
            height: 144
            radius: 72
            color: Theme.tint

            RoundImage {
                anchors.fill: parent
                anchors.margins: 24
                image: root.image
                opacity: ready ? 1 : 0

                Behavior on opacity  {
                    NumberAnimation {
                        duration: 500
                        easing.type: Easing.OutSine
                    }
                }
            }

            Spinner {
                anchors.centerIn: parent
                visible: root.imageLoading
            }
        }

        TextLabel {
            width: parent.width
            role: "rowTitle"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.title
        }
    }
}

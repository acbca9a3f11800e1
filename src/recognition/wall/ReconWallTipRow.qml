import QtQuick
import Velunda.Design

/// The row above or below the wall that tells what a pull does: an arrow to pull further, a spinner while it
/// works, a word when it is done.
Item {
    id: root

    property string text
    property bool arrow: false
    property bool waiting: false
    property bool up: false

    height: 0
    clip: true

    Row {
        anchors.centerIn: parent
        spacing: Theme.s2
        visible: root.text !== ""

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.arrow
            name: root.up ? "arrow_upward" : "arrow_downward"
            size: 60
            color: Theme.action
        }

        Spinner {
            id: spinner

            anchors.verticalCenter: parent.verticalCenter
            visible: root.waiting

            RotationAnimation on rotation  {
                running: spinner.visible
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 1000
            }
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            color: Theme.action
            text: root.text
        }
    }
}

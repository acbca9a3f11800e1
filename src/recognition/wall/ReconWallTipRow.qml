import QtQuick
import Velunda.Design

/// The row above or below the wall that tells what a pull does: an arrow to pull further, a spinner while it
/// works, a word when it is done. What it tells may stand taller than the room the list makes for it: it then
/// reaches out of the list, up above the top or down below the end, into the gap that the pull opens.
Item {
    id: root

    property string text
    property bool arrow: false
    property bool waiting: false
    property bool up: false
    /// The height of what it tells.
    property real reach: height

    height: 0

    Item {
        anchors.top: root.up ? parent.top : undefined
        anchors.bottom: root.up ? undefined : parent.bottom
        width: parent.width
        height: root.reach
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
}

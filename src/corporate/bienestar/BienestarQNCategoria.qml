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

        BienestarIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 144
            height: 144
            radius: 72
            color: Theme.tint

            inset: 24
            image: root.image
            loading: root.imageLoading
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

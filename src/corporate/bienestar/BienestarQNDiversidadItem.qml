import QtQuick
import Velunda.Design

/// A diversity topic: a plate in the server's colour with its downloaded icon and title.
Rectangle {
    id: root

    property string title
    property color tone: Theme.primary
    property var image
    property bool imageLoading: false

    signal tapped

    height: Theme.rowTall
    radius: Theme.radiusCard
    color: tone
    opacity: tap.pressed ? 0.85 : 1
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    BienestarIcon {
        id: disc

        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
        radius: 66
        color: Qt.rgba(1, 1, 1, 0.85)

        inset: 18
        image: root.image
        loading: root.imageLoading
    }

    Rectangle {
        anchors.left: disc.right
        anchors.leftMargin: Theme.s3
        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        height: label.implicitHeight + Theme.s2
        radius: Theme.radiusPlate
        color: Qt.rgba(1, 1, 1, 0.9)

        TextLabel {
            id: label

            x: Theme.s2
            width: parent.width - 2 * Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            role: "rowTitle"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.title
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

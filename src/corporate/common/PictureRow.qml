import QtQuick
import Velunda.Design

/// A boxed row of the corporate pages: an optional downloaded picture (with its spinner), a colour mark, a title,
/// a second line and a trailing count; tappable.
Card {
    id: root

    property string title
    property string subtitle
    property var image
    property bool hasImage: false
    property bool imageLoading: false
    property color mark: "transparent"
    property string count

    interactive: true
    padding: Theme.s3
    height: Math.max(Theme.row, texts.implicitHeight + 2 * Theme.s3)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Rectangle {
        id: markBar

        width: root.mark.a > 0 ? Theme.s1 : 0
        height: parent.height
        radius: Theme.s1 / 2
        color: root.mark
    }

    Rectangle {
        id: frame

        x: markBar.width + (markBar.width > 0 ? Theme.s2 : 0)
        anchors.verticalCenter: parent.verticalCenter
        width: root.hasImage ? 150 : 0
        height: 102
        radius: Theme.radiusPlate
        color: Theme.tint
        visible: root.hasImage

        Loader {
            anchors.fill: parent
            active: root.hasImage
            visible: !root.imageLoading
            // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
            // qmllint disable unqualified
            sourceComponent: RoundImage {
                radius: Theme.radiusPlate
                image: root.image
            }
            // qmllint enable unqualified
        }

        Spinner {
            anchors.centerIn: parent
            visible: root.imageLoading
        }
    }

    Column {
        id: texts

        anchors.left: frame.right
        anchors.leftMargin: root.hasImage ? Theme.s3 : 0
        anchors.right: trail.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        TextLabel {
            width: parent.width
            role: "rowTitle"
            text: root.title
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            text: root.subtitle
            visible: text !== ""
            wrapMode: Text.WordWrap
        }
    }

    Row {
        id: trail

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        Chip {
            anchors.verticalCenter: parent.verticalCenter
            text: root.count
            visible: root.count !== ""
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.action
        }
    }
}

import QtQuick
import Velunda.Design
import QtQuick.Shapes

/// The bar at the top of a screen, 192 high over a copper rule of 12: the back button "Volver", a title
/// (with an optional accent line above it), a lead such as an avatar, and action icons on the right.
Item {
    id: root

    property string title
    property string subtitle
    property bool canGoBack: true
    /// The back arrow's colour.
    property color backColor: Theme.surface
    default property alias actions: actionRow.data
    property alias lead: leadRow.data

    signal back

    implicitWidth: 1080
    implicitHeight: Theme.header + Theme.headerRule

    Rectangle {
        width: parent.width
        height: Theme.header
        color: Theme.primary
        clip: true

        // The benches of an open pit, stepping down towards the title.
        Shape {
            anchors.right: parent.right
            width: 420
            height: parent.height
            opacity: 0.7

            ShapePath {
                fillColor: Theme.deep
                strokeColor: "transparent"
                startX: 0
                startY: 192

                PathLine {
                    x: 0
                    y: 150
                }
                PathLine {
                    x: 96
                    y: 150
                }
                PathLine {
                    x: 96
                    y: 108
                }
                PathLine {
                    x: 192
                    y: 108
                }
                PathLine {
                    x: 192
                    y: 66
                }
                PathLine {
                    x: 288
                    y: 66
                }
                PathLine {
                    x: 288
                    y: 24
                }
                PathLine {
                    x: 420
                    y: 24
                }
                PathLine {
                    x: 420
                    y: 192
                }
            }
        }
    }

    Rectangle {
        y: Theme.header
        width: parent.width
        height: Theme.headerRule
        color: Theme.copperLight
    }

    IconButton {
        id: backButton

        visible: root.canGoBack
        x: Theme.s2
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: Theme.header / 2
        icon: "arrow_back"
        name: "Volver"
        color: root.backColor
        onTapped: root.back()
    }

    Row {
        id: leadRow

        anchors.left: backButton.visible ? backButton.right : parent.left
        anchors.leftMargin: backButton.visible ? Theme.s1 : Theme.margin
        anchors.verticalCenter: backButton.verticalCenter
        spacing: Theme.s2
    }

    Column {
        anchors.left: leadRow.width > 0 ? leadRow.right : leadRow.left
        anchors.leftMargin: leadRow.width > 0 ? Theme.s2 : 0
        anchors.right: actionRow.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: backButton.verticalCenter

        TextLabel {
            width: parent.width
            visible: root.subtitle !== ""
            role: "caption"
            text: root.subtitle
            color: Theme.accent
        }

        TextLabel {
            width: parent.width
            role: "title"
            text: root.title
            color: Theme.surface
            // A long name or title shrinks to the body size before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.size["body"]
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: backButton.verticalCenter
    }
}

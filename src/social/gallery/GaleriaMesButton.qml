import QtQuick
import QtQuick.Shapes
import Velunda.Design

/// A month of the gallery's grid: a plate in the month's colour with the month's own drawing in front, the
/// month's name and, while it holds galleries not yet seen, the "Nuevo" mark at its foot. Months without galleries are
/// drawn faint and take no taps.
TapArea {
    id: root

    property string monthName
    property bool showsNew: false
    property color frontColor
    property color backColor
    /// The month's drawing: two outlines in a box 312 x 150, one filled in the month's colour, one light.
    property var drawing: ({
            "front": "",
            "light": ""
        })
    readonly property string ground: "M0 114 Q156 98 312 114 A36 36 0 0 1 276 150 L36 150 A36 36 0 0 1 0 114 Z"

    width: 312
    height: 264
    Accessible.role: Accessible.Button
    Accessible.name: monthName

    Rectangle {
        id: plate

        anchors.fill: parent
        radius: Theme.radiusCard
        color: root.backColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.ink
            opacity: root.pressed ? 0.08 : 0
        }

        // The month's own drawing on a strip of ground, in the month's colour with light details.
        Shape {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 150

            ShapePath {
                fillColor: root.frontColor
                fillRule: ShapePath.WindingFill
                strokeColor: "transparent"

                PathSvg {
                    path: root.ground + " " + root.drawing.front
                }
            }

            ShapePath {
                fillColor: Qt.rgba(1, 1, 1, root.enabled ? 0.9 : 0.5)
                fillRule: ShapePath.WindingFill
                strokeColor: "transparent"

                PathSvg {
                    path: root.drawing.light
                }
            }
        }
    }

    TextLabel {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.s2
        anchors.topMargin: Theme.s3
        role: "label"
        text: root.monthName
        color: root.enabled ? Theme.ink : Theme.disabledInk
        elide: Text.ElideRight
    }

    // At the plate's foot, over the range, so that every month's name keeps its place whatever the plate's height.
    Rectangle {
        objectName: "nuevo"
        visible: root.showsNew
        x: Theme.s2
        y: root.height - height - Theme.s2
        width: newText.implicitWidth + 2 * Theme.s2
        height: Theme.badge
        radius: height / 2
        color: Theme.copper

        TextLabel {
            id: newText

            anchors.centerIn: parent
            role: "chip"
            text: "Nuevo"
            color: Theme.surface
        }
    }
}

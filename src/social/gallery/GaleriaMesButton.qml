import QtQuick
import QtQuick.Shapes
import Velunda.Design

/// A month of the gallery's grid: a plate in the month's colour with a small mountain range in front, the
/// month's name and, while it holds galleries not yet seen, the "Nuevo" mark at its foot. Months without galleries are
/// drawn faint and take no taps.
TapArea {
    id: root

    property string monthName
    property bool showsNew: false
    property color frontColor
    property color backColor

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

        // The range, in the month's own colour.
        Shape {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 120

            ShapePath {
                fillColor: root.frontColor
                strokeColor: "transparent"
                startX: 0
                startY: 84

                PathLine {
                    x: 0
                    y: 70
                }
                PathLine {
                    x: 84
                    y: 18
                }
                PathLine {
                    x: 150
                    y: 62
                }
                PathLine {
                    x: 216
                    y: 8
                }
                PathLine {
                    x: 312
                    y: 76
                }
                PathLine {
                    x: 312
                    y: 84
                }
                PathArc {
                    x: 276
                    y: 120
                    radiusX: 36
                    radiusY: 36
                }
                PathLine {
                    x: 36
                    y: 120
                }
                PathArc {
                    x: 0
                    y: 84
                    radiusX: 36
                    radiusY: 36
                }
            }
        }

        // The sun over the range.
        Rectangle {
            x: 240
            y: 96
            width: 42
            height: 42
            radius: 21
            color: Theme.surface
            opacity: root.enabled ? 0.9 : 0.5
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

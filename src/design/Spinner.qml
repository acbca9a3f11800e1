import QtQuick
import Velunda.Design
import QtQuick.Shapes

/// A loading ring that the app turns by setting `rotation`; it never animates itself.
///
/// `variant` "scene" is the large ring of the full-screen loading scene (on deep), "modal" the ring on a
/// white disc of the loading indicator, "inline" a small ring beside a text or in a list.
Item {
    id: root

    property string variant: "inline"
    readonly property int ring: variant === "scene" ? 216 : variant === "modal" ? 132 : 60
    readonly property int thickness: variant === "inline" ? 9 : 15
    readonly property color arcColor: variant === "scene" ? Theme.accent : Theme.action
    readonly property color trackColor: variant === "scene" ? Theme.primary : Theme.tint

    implicitWidth: variant === "modal" ? 240 : ring
    implicitHeight: implicitWidth
    Accessible.role: Accessible.Indicator
    Accessible.name: "Cargando"

    RoundRect {
        anchors.fill: parent
        visible: root.variant === "modal"
        radius: width / 2
        color: Theme.surface
    }

    Shape {
        anchors.centerIn: parent
        width: root.ring
        height: root.ring

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.trackColor
            strokeWidth: root.thickness
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.ring / 2
                centerY: root.ring / 2
                radiusX: (root.ring - root.thickness) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.arcColor
            strokeWidth: root.thickness
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.ring / 2
                centerY: root.ring / 2
                radiusX: (root.ring - root.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 100
            }
        }
    }
}

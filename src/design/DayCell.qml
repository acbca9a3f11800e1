import QtQuick
import Velunda.Design

/// One day of a month sheet: a number on a square of 132, shaded, ringed for today, filled when selected,
/// with a copper dot when it has something. Empty when `day` is 0.
Item {
    id: root

    property int day: 0
    property bool today: false
    property bool selected: false
    property bool marked: false
    property bool shaded: false
    readonly property bool pressed: tap.pressed

    signal tapped

    implicitWidth: Theme.day
    implicitHeight: Theme.day
    Accessible.role: day > 0 ? Accessible.Button : Accessible.NoRole
    Accessible.name: day > 0 ? String(day) : ""
    Accessible.selected: selected
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - Theme.s1
        height: width
        visible: root.day > 0
        radius: Theme.radiusControl
        color: root.selected ? Theme.primary : root.pressed ? Theme.line : root.shaded ? Theme.tint : "transparent"
        border.width: root.today && !root.selected ? Theme.focusBorder : 0
        border.color: Theme.primary

        TextLabel {
            anchors.centerIn: parent
            role: root.shaded || root.selected || root.today ? "rowTitle" : "body"
            font.pixelSize: Theme.size.rowTitle
            lineHeight: font.pixelSize + Theme.lineGap
            text: root.day
            color: root.selected ? Theme.surface : !root.enabled ? Theme.disabledInk : Theme.ink
        }

        RoundRect {
            visible: root.marked
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15
            width: 15
            height: 15
            radius: 7.5
            color: root.selected ? Theme.copperLight : Theme.copper
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        visible: root.day > 0
        onTapped: root.tapped()
    }
}

import QtQuick
import Velunda.Design

/// The tab of a drawer that rises from the bottom edge: a grip line over an icon, a caption and an arrow.
Item {
    id: root

    property string text
    property string icon
    property bool open: false
    readonly property bool pressed: tap.pressed
    readonly property alias tap: tap

    signal tapped

    implicitWidth: Math.max(480, caption.implicitWidth + 2 * (60 + Theme.s2) + 2 * Theme.s4)
    implicitHeight: 150
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.fill: parent
        anchors.bottomMargin: -Theme.radiusCard
        radius: Theme.radiusCard
        color: root.pressed ? Theme.deep : Theme.primary
    }

    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.s1
        width: 96
        height: 9
        radius: 4.5
        color: Theme.accent
    }

    Row {
        id: content

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.s1
        spacing: Theme.s2

        Icon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 60
            color: Theme.copperLight
        }

        TextLabel {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * Theme.s4 - 2 * (60 + Theme.s2))
            role: "button"
            text: root.text
            color: Theme.surface
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.open ? "expand_more" : "expand_less"
            size: 60
            color: Theme.surface
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

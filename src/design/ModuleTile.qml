import QtQuick
import Velunda.Design

/// A button of the home grid, 276 high: icon disc, caption of up to two lines, and a count badge.
Item {
    id: root

    property string text
    property string icon
    property string badge
    readonly property bool pressed: tap.pressed

    signal tapped

    implicitWidth: 312
    implicitHeight: Theme.tile
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: !root.enabled ? Theme.disabledFill : root.pressed ? Theme.tint : Theme.surface
        border.width: Theme.border
        border.color: root.pressed ? Theme.action : Theme.line
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.s2
        spacing: Theme.s1

        IconDisc {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            size: 120
            iconSize: Theme.iconTile
            color: root.enabled ? Theme.tint : Theme.line
            ink: root.enabled ? Theme.primary : Theme.disabledInk

            // Made only while there is a count to show.
            Loader {
                active: root.badge !== ""
                x: parent.width - Theme.s1 - width / 2
                y: -Theme.s1

                // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
                // qmllint disable unqualified
                sourceComponent: Badge {
                    text: root.badge
                }
                // qmllint enable unqualified
            }
        }

        TextLabel {
            width: parent.width
            role: "label"
            text: root.text
            color: root.enabled ? Theme.ink : Theme.disabledInk
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

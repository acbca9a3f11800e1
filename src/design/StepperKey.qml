import QtQuick
import Velunda.Design

/// One key of a stepper: an icon on a tint square, grey when disabled.
Item {
    id: root

    property string icon
    property string name
    readonly property bool pressed: tap.pressed

    signal tapped

    width: Theme.stepperKey
    height: Theme.stepperKey
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.fill: parent
        radius: Theme.radiusControl
        color: !root.enabled ? Theme.page : root.pressed ? Theme.line : Theme.tint
    }

    Icon {
        anchors.centerIn: parent
        name: root.icon
        color: root.enabled ? Theme.primary : Theme.disabledInk
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

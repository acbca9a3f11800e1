import QtQuick
import Velunda.Design

/// An on/off switch, 90 high, with an optional caption on its left that is part of the touch area.
///
/// It reports `toggled(on)` with the value asked for; the owner sets `checked`.
Item {
    id: root

    property string text
    property bool checked: false
    readonly property bool pressed: tap.pressed

    signal toggled(bool on)

    implicitWidth: (text !== "" ? caption.implicitWidth + Theme.s3 : 0) + track.width
    implicitHeight: Theme.touch
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: root.toggled(!root.checked)
    Accessible.onPressAction: root.toggled(!root.checked)

    TextLabel {
        id: caption

        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text !== ""
        role: "body"
        text: root.text
        color: root.enabled ? Theme.ink : Theme.disabledInk
    }

    RoundRect {
        id: track

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: Theme.toggle
        radius: height / 2
        color: !root.enabled ? Theme.disabledFill : root.checked ? (root.pressed ? Theme.deep : Theme.primary) : (root.pressed ? Theme.tint : Theme.surface)
        border.width: root.checked ? 0 : Theme.border
        border.color: root.enabled ? Theme.outline : Theme.line

        RoundRect {
            id: knob

            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - width - 9 : 9
            width: 72
            height: 72
            radius: 36
            color: root.checked ? Theme.surface : root.enabled ? Theme.outline : Theme.line

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quick
                    easing.type: Easing.OutSine
                }
            }

            Icon {
                anchors.centerIn: parent
                visible: root.checked
                name: "check"
                size: 48
                color: root.enabled ? Theme.primary : Theme.disabledInk
            }
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.toggled(!root.checked)
    }
}

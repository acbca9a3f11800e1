import QtQuick
import Velunda.Design
import Velunda.People

/// An answer button of a health question: a radio or a check, and its caption.
Rectangle {
    id: root

    required property AutoevaluacionButton button
    property bool multiple: false

    width: parent.width
    height: Math.max(Theme.touch, caption.implicitHeight + 2 * Theme.s3)
    radius: Theme.radiusControl
    color: button.isOn ? Theme.tint : Theme.surface
    border.width: button.isOn ? Theme.focusBorder : Theme.border
    border.color: button.isOn ? Theme.action : Theme.line
    Accessible.role: multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: button.text
    Accessible.checked: button.isOn

    Icon {
        id: mark

        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        name: root.multiple ? (root.button.isOn ? "check_box" : "check_box_outline_blank") : (root.button.isOn ? "radio_button_checked" : "radio_button_unchecked")
        color: root.button.isOn ? Theme.action : Theme.outline
    }

    TextLabel {
        id: caption

        anchors.left: mark.right
        anchors.leftMargin: Theme.s2
        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        role: "body"
        wrapMode: Text.WordWrap
        text: root.button.text
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.button.TouchButton()
    }
}

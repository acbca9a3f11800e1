import QtQuick
import Velunda.Design
import Velunda.People

/// One alternative of a choice question: a radio (single choice) or a check (multiple choice) and its text.
Rectangle {
    id: root

    required property EncuestaTogOptionOBJ option
    property bool multiple: false

    width: parent.width
    height: Math.max(Theme.touch, caption.implicitHeight + 2 * Theme.s3)
    visible: option.shown
    radius: Theme.radiusControl
    color: option.isTog ? Theme.tint : Theme.surface
    border.width: option.isTog ? Theme.focusBorder : Theme.border
    border.color: option.isTog ? Theme.action : Theme.line
    Accessible.role: multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: option.title
    Accessible.checked: option.isTog

    Icon {
        id: mark

        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        name: root.multiple ? (root.option.isTog ? "check_box" : "check_box_outline_blank") : (root.option.isTog ? "radio_button_checked" : "radio_button_unchecked")
        color: root.option.isTog ? Theme.action : Theme.outline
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
        text: root.option.title
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.option.TogOption()
    }
}

import QtQuick
import Velunda.Design

/// The message bar of a conversation: a pill field with an optional attach button, and a round send button.
Rectangle {
    id: root

    property string placeholder: "Escriba un mensaje"
    property bool canAttach: true
    property bool canSend: input.text !== ""
    property int maximumLength: 0
    property alias text: input.text
    property alias input: input

    signal edited(string text)
    signal editingFinished
    signal send
    signal attach

    implicitWidth: 1080
    implicitHeight: Theme.touch + 2 * Theme.s2
    color: Theme.surface

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: Theme.border
        color: Theme.line
    }

    RoundRect {
        id: pill

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: sendButton.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.touch
        radius: height / 2
        color: root.enabled ? Theme.surface : Theme.disabledFill
        border.width: input.activeFocus ? Theme.focusBorder : Theme.border
        border.color: input.activeFocus ? Theme.action : Theme.outline

        TextEntry {
            id: input

            anchors.left: parent.left
            anchors.leftMargin: Theme.s4
            anchors.right: attachButton.visible ? attachButton.left : parent.right
            anchors.rightMargin: attachButton.visible ? 0 : Theme.s4
            height: parent.height
            placeholder: root.placeholder
            characterLimit: root.maximumLength
            Accessible.name: root.placeholder
            onTextEdited: root.edited(text)
            onEditingFinished: root.editingFinished()
        }

        IconButton {
            id: attachButton

            visible: root.canAttach
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "attach_file"
            name: "Adjuntar"
            color: Theme.muted
            onTapped: root.attach()
        }
    }

    Item {
        id: sendButton

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch
        height: Theme.touch
        enabled: root.canSend
        Accessible.role: Accessible.Button
        Accessible.name: "Enviar"
        Accessible.onPressAction: root.send()

        RoundRect {
            anchors.fill: parent
            radius: width / 2
            color: !parent.enabled ? Theme.disabledFill : sendTap.pressed ? Theme.deep : Theme.primary
        }

        Icon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 6
            name: "send"
            size: 66
            color: parent.enabled ? Theme.surface : Theme.disabledInk
        }

        TapArea {
            id: sendTap

            anchors.fill: parent
            onTapped: root.send()
        }
    }
}

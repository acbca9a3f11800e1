import QtQuick
import Velunda.Design

/// A labelled text field, 144 high: leading icon, placeholder, password with eye, counter and error line.
Column {
    id: root

    property string label
    property string icon
    property string placeholder
    property bool password: false
    property bool revealed: false
    property int maximumLength: 0
    property string error
    property bool readOnly: false
    property int inputMethodHints: Qt.ImhNone
    property alias text: input.text
    property alias input: input
    readonly property bool editing: input.activeFocus

    signal edited(string text)
    signal editingFinished
    signal accepted

    spacing: Theme.s1
    Accessible.role: Accessible.EditableText
    Accessible.name: label !== "" ? label : placeholder

    TextLabel {
        width: parent.width
        visible: root.label !== ""
        role: "label"
        text: root.label
    }

    RoundRect {
        id: box

        width: parent.width
        height: Theme.field
        radius: Theme.radiusControl
        color: root.enabled ? Theme.surface : Theme.disabledFill
        border.width: root.editing ? Theme.focusBorder : Theme.border
        border.color: root.error !== "" ? Theme.error : root.editing ? Theme.action : root.enabled ? Theme.outline : Theme.line

        Icon {
            id: lead

            visible: root.icon !== ""
            x: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: Theme.iconField
            color: root.enabled ? Theme.primary : Theme.disabledInk
        }

        TextEntry {
            id: input

            anchors.left: lead.visible ? lead.right : parent.left
            anchors.leftMargin: lead.visible ? Theme.s2 : Theme.s3
            anchors.right: eye.visible ? eye.left : parent.right
            anchors.rightMargin: eye.visible ? 0 : Theme.s3
            height: parent.height
            enabled: root.enabled
            placeholder: root.placeholder
            font.letterSpacing: root.password && !root.revealed ? 6 : 0
            echoMode: root.password && !root.revealed ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            characterLimit: root.maximumLength
            readOnly: root.readOnly
            inputMethodHints: root.inputMethodHints
            Accessible.name: root.Accessible.name
            onTextEdited: root.edited(text)
            onEditingFinished: root.editingFinished()
            onAccepted: root.accepted()
        }

        IconButton {
            id: eye

            visible: root.password
            anchors.right: parent.right
            anchors.rightMargin: Theme.s1
            anchors.verticalCenter: parent.verticalCenter
            icon: root.revealed ? "visibility_off" : "visibility"
            name: root.revealed ? "Ocultar contraseña" : "Mostrar contraseña"
            color: Theme.muted
            onTapped: root.revealed = !root.revealed
        }
    }

    Item {
        width: parent.width
        height: Math.max(message.implicitHeight, counter.implicitHeight)
        visible: root.error !== "" || root.maximumLength > 0

        TextLabel {
            id: message

            anchors.left: parent.left
            anchors.right: counter.left
            anchors.rightMargin: Theme.s2
            role: "caption"
            text: root.error
            color: Theme.error
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        TextLabel {
            id: counter

            anchors.right: parent.right
            visible: root.maximumLength > 0
            role: "caption"
            text: input.characterCounter
            color: Theme.muted
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

/// The message form over its page: a box with the field, its counter and the send button.
PanelView {
    id: root

    required property MensajeForm form
    property string title: "Escríbenos"
    property string hint: "Cuéntanos qué piensas de nuestra cultura"

    panel: form.msgPanel
    color: Theme.scrim

    TapArea {
        anchors.fill: parent
        onTapped: root.form.EnableMSGPanel(false)
    }

    Rectangle {
        id: box

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * Theme.margin
        height: boxColumn.implicitHeight + 2 * Theme.s3
        radius: Theme.radiusCard
        color: Theme.surface
        scale: root.form.boxScale

        TapArea {
            anchors.fill: parent
        }

        Column {
            id: boxColumn

            x: Theme.s3
            y: Theme.s3
            width: parent.width - 2 * Theme.s3
            spacing: Theme.s2

            TextLabel {
                width: parent.width
                role: "title"
                text: root.title
            }

            Field {
                id: field

                width: parent.width
                label: root.hint
                placeholder: "Tu mensaje"
                input.maximumLength: root.form.msgCounterMax
                text: root.form.inputText
                onEdited: text => root.form.OnMsgChanged(text)
                onEditingFinished: root.form.SetMsg(field.text)
            }

            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                horizontalAlignment: Text.AlignRight
                text: root.form.msgCounter + " / " + root.form.msgCounterMax
            }

            Button {
                width: parent.width
                text: "Enviar"
                icon: "send"
                enabled: root.form.sendEnabled
                onTapped: root.form.SetSendMsg()
            }

            Button {
                width: parent.width
                tone: "outline"
                text: "Cancelar"
                onTapped: root.form.EnableMSGPanel(false)
            }
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.Core

/// The message form over its page: a box that springs open with a title, a line on what to write, the field, its
/// counter and the two buttons.
PanelView {
    id: root

    required property MensajeForm form
    property string title: "Escríbenos"
    property string hint
    property string placeholder: "Tu mensaje"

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

            TextLabel {
                width: parent.width
                visible: root.hint.length > 0
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: root.hint
            }

            Field {
                id: field

                width: parent.width
                placeholder: root.placeholder
                input.characterLimit: root.form.msgCounterMax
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

            Row {
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: root.form.EnableMSGPanel(false)
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    text: "Enviar"
                    icon: "send"
                    enabled: root.form.sendEnabled
                    onTapped: root.form.SetSendMsg()
                }
            }
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

/// The message to the committee: a box that springs open over the page, a counter and the send button.
PanelView {
    id: root

    required property SeguridadManager manager

    panel: manager.msgPanel
    anchors.fill: parent

    Scrim {
        anchors.fill: parent
        onTapped: root.manager.EnableMSGPanel(false)
    }

    Card {
        id: box

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        scale: root.manager.msgScale

        Column {
            width: parent.width
            spacing: Theme.s2

            TextLabel {
                role: "title"
                text: "Mensaje al comité"
            }

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.muted
                wrapMode: Text.Wrap
                text: "Cuéntenos su inquietud o propuesta. El comité le responderá por correo."
            }

            Field {
                id: field

                width: parent.width
                placeholder: "Escriba su mensaje"
                // The field counts its own characters against the limit, as the form's counter does.
                maximumLength: root.manager.msgLimit
                onEdited: text => root.manager.OnMsgChanged(text)
                onEditingFinished: root.manager.SetMsg(field.text)

                Connections {
                    target: root.manager

                    function onMsgResetChanged() {
                        field.text = "";
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: root.manager.EnableMSGPanel(false)
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    icon: "send"
                    text: "Enviar"
                    enabled: root.manager.msgSendEnabled
                    onTapped: root.manager.SetSendMsg()
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Logistics

/// Queries and suggestions: two lists with marks, the thread of one, and the form of a new one.
Rectangle {
    id: root

    property var section
    property var manager
    property int kind: 0

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Consultas y sugerencias"
        onBack: root.section.DeshabilitarModulo(HoteleriaQNManager.ModConsultasYSugerencias)
    }

    Tabs {
        id: tabs

        anchors.top: bar.bottom
        width: parent.width
        model: [root.manager.iconoConsultasPendientes ? "Consultas •" : "Consultas", root.manager.iconoSugerenciasPendientes ? "Sugerencias •" : "Sugerencias"]
        current: root.kind
        onPicked: index => root.kind = index
    }

    Flickable {
        anchors.top: tabs.bottom
        anchors.bottom: actions.top
        width: parent.width
        contentHeight: list.height
        clip: true

        Column {
            id: list

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s3
            bottomPadding: Theme.s3
            spacing: Theme.s2

            Repeater {
                model: root.kind === 0 ? root.manager.consultasInstanced : root.manager.sugerenciasInstanced

                ListRow {
                    required property var modelData
                    required property int index

                    width: list.width
                    boxed: true
                    icon: root.kind === 0 ? "help" : "lightbulb"
                    title: modelData.titular
                    subtitle: modelData.icono ? modelData.fecha + "  ·  Respuesta nueva" : modelData.fecha
                    subtitleColor: modelData.icono ? Theme.copper : Theme.muted
                    mark: modelData.icono
                    chevron: true
                    onTapped: root.manager.AbrirFila(root.kind === 0, index)
                }
            }

            EmptyState {
                width: list.width
                visible: (root.kind === 0 ? root.manager.consultasInstanced : root.manager.sugerenciasInstanced).length === 0
                scene: "buzon"
                title: root.kind === 0 ? "No tienes consultas" : "No tienes sugerencias"
                text: "Escribe al equipo de hotelería y sigue aquí sus respuestas."
            }
        }
    }

    // The way to write a new one, of the kind of the tab shown.
    Button {
        id: actions

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        text: root.kind === 0 ? "Nueva consulta" : "Nueva sugerencia"
        icon: root.kind === 0 ? "help" : "lightbulb"
        onTapped: root.manager.nueva.Iniciar(root.kind === 0)
    }

    // The thread of one conversation.
    Rectangle {
        anchors.fill: parent
        visible: root.manager.modalChat.shown
        color: Theme.page

        MouseArea {
            anchors.fill: parent
        }

        Header {
            id: chatBar

            width: parent.width
            title: root.kind === 0 ? "Consulta" : "Sugerencia"
            onBack: root.manager.modalChat.Cerrar()
        }

        Flickable {
            anchors.top: chatBar.bottom
            anchors.bottom: chatInput.top
            width: parent.width
            contentHeight: subject.height + thread.height + Theme.s4
            clip: true
            // The newest message stands last: the thread opens on it, and follows what is sent.
            onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

            // The whole subject, however long, above its messages.
            TextLabel {
                id: subject

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: Theme.s3
                role: "rowTitle"
                wrapMode: Text.WordWrap
                text: root.manager.modalChat.titulo
            }
            ChatThread {
                id: thread

                x: Theme.margin
                y: subject.height + Theme.s3
                width: parent.width - 2 * Theme.margin
                rows: root.manager.modalChat.elChats.rows
            }
        }

        InputBar {
            id: chatInput

            anchors.bottom: parent.bottom
            width: parent.width
            canAttach: false
            enabled: root.manager.modalChat.canWrite
            canSend: root.manager.modalChat.enviarBtn && text !== ""
            text: root.manager.modalChat.input
            onEdited: text => root.manager.modalChat.input = text
            onSend: root.manager.modalChat.EnviarComentario()
        }
    }

    // A new query or suggestion.
    Rectangle {
        anchors.fill: parent
        visible: root.manager.nueva.shown
        color: Theme.page

        MouseArea {
            anchors.fill: parent
        }

        Header {
            id: formBar

            width: parent.width
            title: root.manager.nueva.titulo
            onBack: root.manager.nueva.Cerrar()
        }

        Column {
            anchors.top: formBar.bottom
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            spacing: Theme.s4

            Field {
                width: parent.width
                label: "Asunto"
                icon: "subject"
                text: root.manager.nueva.inputAsunto
                onEdited: text => root.manager.nueva.inputAsunto = text
            }
            TextArea {
                width: parent.width
                label: "Mensaje"
                text: root.manager.nueva.inputMensaje
                onEdited: text => root.manager.nueva.inputMensaje = text
            }
            Button {
                width: parent.width
                text: "Enviar"
                icon: "send"
                iconAfter: true
                enabled: root.manager.nueva.enviarBtn
                onTapped: root.manager.nueva.Enviar()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

/// The joint committee: what it is, how to reach it, and its members in four striped groups.
PanelView {
    id: root

    required property SeguridadManager manager

    panel: manager.comitePanel
    anchors.fill: parent
    color: Theme.page

    Header {
        id: bar

        title: "Comité Paritario"
        onBack: root.manager.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: body.height + 2 * Theme.margin
        clip: true

        Column {
            id: body

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.Wrap
                text: root.manager.comiteInfo
            }

            Text {
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.family: Theme.face
                font.pixelSize: Theme.size.body
                color: Theme.ink
                text: root.manager.contacto
                Accessible.role: Accessible.Link
                Accessible.name: "Escribir al contacto del comité"

                TapArea {
                    anchors.fill: parent
                    onTapped: root.manager.SendMail()
                }
            }

            Repeater {
                model: root.manager.grupos

                delegate: RepresentantesPanel {
                    required property var modelData

                    width: body.width
                    titulo: modelData.titulo
                    filas: modelData.filas
                }
            }

            Button {
                width: parent.width
                icon: "edit"
                text: "Escribir al comité"
                onTapped: root.manager.form.EnableMSGPanel(true)
            }

            Button {
                width: parent.width
                tone: "outline"
                icon: "mail"
                text: "Correo"
                onTapped: root.manager.OpenComiteMail()
            }

            Button {
                width: parent.width
                tone: "outline"
                icon: "call"
                text: "Línea de ayuda"
                onTapped: root.manager.OpenPhone()
            }
        }
    }
}

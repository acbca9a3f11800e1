import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

/// One person's detail: photo, name, and where and how to reach them.
PanelView {
    id: root

    required property ContactosManager manager

    panel: root.manager.currentContactPanel
    anchors.fill: parent
    color: Theme.page

    Header {
        id: bar

        title: "Contacto"
        onBack: root.manager.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: body.height + Theme.margin
        clip: true

        Column {
            id: body

            width: parent.width
            topPadding: Theme.s4
            spacing: Theme.s2

            Item {
                width: parent.width
                height: 360

                Avatar {
                    id: photo

                    anchors.centerIn: parent
                    size: 360
                    image: root.manager.imagenContacto
                    initials: root.manager.nombreContacto.charAt(0)
                    visible: !root.manager.isPanelLoading
                }

                Spinner {
                    anchors.centerIn: parent
                    variant: "modal"
                    visible: root.manager.isPanelLoading
                    rotation: root.manager.rowSpin
                }
            }

            TextLabel {
                width: parent.width - 2 * Theme.margin
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                role: "title"
                wrapMode: Text.Wrap
                text: root.manager.nombreContacto
            }

            TextLabel {
                width: parent.width - 2 * Theme.margin
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                role: "body"
                color: Theme.muted
                wrapMode: Text.Wrap
                text: root.manager.cargoContacto
            }

            Card {
                width: parent.width - 2 * Theme.margin
                anchors.horizontalCenter: parent.horizontalCenter

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    Repeater {
                        model: [["Gerencia", root.manager.gerenciaContacto], ["Superintendencia", root.manager.superintendenciaContacto], ["Lugar de trabajo", root.manager.lugarContacto], ["Teléfono", root.manager.telefonoContacto], ["Correo", root.manager.emailContacto]]

                        delegate: Column {
                            id: entry

                            required property var modelData

                            width: parent.width

                            TextLabel {
                                role: "label"
                                color: Theme.muted
                                text: entry.modelData[0]
                            }

                            TextLabel {
                                width: parent.width
                                role: "body"
                                wrapMode: Text.Wrap
                                text: entry.modelData[1] !== "" ? entry.modelData[1] : "—"
                            }
                        }
                    }
                }
            }
        }
    }
}

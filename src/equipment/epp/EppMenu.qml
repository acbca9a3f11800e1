import QtQuick
import Velunda.Design

/// The menu of the section: the user's area and position, the contact data he may edit, what he can do here
/// and whom to write to.
Item {
    id: root

    property var section

    Header {
        id: bar

        width: parent.width
        title: "EPP"
        subtitle: "Equipo de protección personal"
        onBack: root.section.backToMain()
    }

    Flickable {
        objectName: "menu"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        clip: true

        Column {
            id: content

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            Card {
                width: parent.width
                height: datos.height + 2 * padding

                Column {
                    id: datos

                    width: parent.width
                    spacing: Theme.s3

                    Row {
                        width: parent.width
                        spacing: Theme.s3

                        IconDisc {
                            icon: "engineering"
                        }

                        Column {
                            width: parent.width - 126 - Theme.s3
                            anchors.verticalCenter: parent.verticalCenter

                            TextLabel {
                                width: parent.width
                                role: "rowTitle"
                                wrapMode: Text.WordWrap
                                text: root.section.display_cargo
                            }
                            TextLabel {
                                width: parent.width
                                role: "caption"
                                color: Theme.muted
                                wrapMode: Text.WordWrap
                                text: "Área " + root.section.display_area
                            }
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: Theme.border
                        color: Theme.line
                    }

                    TextLabel {
                        role: "label"
                        text: "Tus datos de contacto"
                    }

                    Row {
                        width: parent.width
                        spacing: Theme.s2

                        Field {
                            objectName: "telefono"
                            width: parent.width - guardarFono.width - Theme.s2
                            label: "Teléfono"
                            text: root.section.inputFono
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            onEdited: text => root.section.inputFono = text
                            // Away from the keyboard the field shows where its text begins.
                            onTextChanged: if (!editing)
                                input.cursorPosition = 0
                            onEditingChanged: if (!editing)
                                input.cursorPosition = 0
                        }
                        IconButton {
                            id: guardarFono

                            anchors.bottom: parent.bottom
                            icon: "check"
                            name: "Guardar teléfono"
                            enabled: root.section.fonoButton
                            onTapped: root.section.acceptChangesPhone()
                        }
                    }

                    Row {
                        width: parent.width
                        spacing: Theme.s2

                        Field {
                            objectName: "correo"
                            width: parent.width - guardarCorreo.width - Theme.s2
                            label: "Correo"
                            text: root.section.inputEmail
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                            error: root.section.inputEmail !== "" && !root.section.emailButton ? "Revisa el correo" : ""
                            onEdited: text => root.section.inputEmail = text
                            // Away from the keyboard the field shows where its text begins.
                            onTextChanged: if (!editing)
                                input.cursorPosition = 0
                            onEditingChanged: if (!editing)
                                input.cursorPosition = 0
                        }
                        IconButton {
                            id: guardarCorreo

                            anchors.bottom: parent.bottom
                            icon: "check"
                            name: "Guardar correo"
                            enabled: root.section.emailButton
                            onTapped: root.section.acceptEmail()
                        }
                    }

                    TextLabel {
                        width: parent.width
                        role: "caption"
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: "Registrado en EPP: " + root.section.display_fono + " · " + root.section.display_email
                    }
                }
            }

            TextLabel {
                role: "label"
                text: "¿Qué necesitas?"
            }

            ListRow {
                width: parent.width
                boxed: true
                visible: root.section.menuListo && root.section.isJefe
                icon: "groups"
                title: "Solicitar para mi equipo"
                subtitle: "Para los trabajadores de tu área"
                chevron: true
                onTapped: root.section.goSolicitaEquipo()
            }

            ListRow {
                width: parent.width
                boxed: true
                visible: root.section.menuListo
                icon: "add_task"
                title: root.section.isJefe ? "Solicitar para mí" : "Solicitar EPP"
                subtitle: "Elige tu equipo, talla y cantidad"
                chevron: true
                onTapped: root.section.goSolicita()
            }

            ListRow {
                width: parent.width
                boxed: true
                visible: root.section.menuListo
                icon: "pending_actions"
                title: "Estado de solicitudes"
                subtitle: root.section.isJefe ? "Las solicitudes de tu equipo" : "Pendientes y finalizadas"
                chevron: true
                onTapped: root.section.goEstado()
            }

            ListRow {
                id: retiro

                width: parent.width
                boxed: true
                visible: root.section.menuListo
                icon: "inventory_2"
                title: "Retiro de EPP"
                subtitle: root.section.boss2.iconoRetiroEPP ? "Tienes equipo listo para retirar" : "Confirma lo que retiraste"
                subtitleColor: root.section.boss2.iconoRetiroEPP ? Theme.copper : Theme.muted
                chevron: true
                onTapped: root.section.goRetiro()

                Badge {
                    objectName: "badgeRetiro"
                    x: 100
                    y: retiro.height / 2 - 66
                    visible: root.section.boss2.iconoRetiroEPP
                    text: root.section.boss2.espera
                    scale: root.section.boss2.iconScale
                }
            }

            Card {
                width: parent.width
                height: contacto.height + 2 * padding
                visible: root.section.hayContacto
                interactive: true
                color: pressed ? Theme.deep : Theme.primary
                border.color: Theme.primary
                Accessible.role: Accessible.Button
                Accessible.name: "Escribir a EPP"
                onTapped: root.section.sendMail()

                Row {
                    id: contacto

                    width: parent.width
                    spacing: Theme.s3

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "mail"
                        color: Theme.accent
                    }
                    TextLabel {
                        width: parent.width - Theme.icon - Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.surface
                        wrapMode: Text.WordWrap
                        textFormat: Text.RichText
                        text: root.section.Styled(root.section.contactar)
                    }
                }
            }
        }
    }
}

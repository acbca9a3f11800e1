pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// Step 4: the summary of the request, which can still be corrected, and the send.
Column {
    id: root

    property var wizard

    spacing: Theme.cardGap
    topPadding: Theme.s3

    Card {
        width: parent.width
        height: who.height + 2 * padding

        Column {
            id: who

            width: parent.width
            spacing: Theme.s1

            TextLabel {
                role: "rowTitle"
                text: "Tus datos"
            }
            TextLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.wizard.nombre
            }
            TextLabel {
                width: parent.width
                color: Theme.muted
                elide: Text.ElideRight
                text: root.wizard.telefono + "  ·  " + root.wizard.correo
            }
        }
    }

    Card {
        width: parent.width
        height: where.height + 2 * padding

        Column {
            id: where

            width: parent.width
            spacing: Theme.s1

            Item {
                width: parent.width
                height: Theme.touch

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    role: "rowTitle"
                    text: "Ubicación"
                }
                Link {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Editar"
                    onTapped: root.wizard.AbrirEditor(true)
                }
            }
            Repeater {
                model: [["Turno", root.wizard.turno], ["Team", root.wizard.team], ["Pabellón", root.wizard.pabellon], ["Habitación", root.wizard.habitacion], ["Cama", root.wizard.ubicacionCama], ["Clóset", root.wizard.ubicacionCloset]]

                Item {
                    id: entry

                    required property var modelData

                    width: where.width
                    height: 72

                    TextLabel {
                        color: Theme.muted
                        text: entry.modelData[0]
                    }
                    TextLabel {
                        anchors.right: parent.right
                        width: parent.width * 0.6
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: entry.modelData[1]
                    }
                }
            }
        }
    }

    Card {
        width: parent.width
        height: what.height + 2 * padding

        Column {
            id: what

            width: parent.width
            spacing: Theme.s2

            TextLabel {
                role: "rowTitle"
                text: root.wizard.tipoSoli
            }
            Text {
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font.family: "Inter"
                font.pixelSize: 70
                color: Theme.ink
                text: root.wizard.Styled(root.wizard.listaSoli, 70)
            }
            Column {
                width: parent.width
                visible: root.wizard.parentDetalle
                spacing: Theme.s1

                TextLabel {
                    role: "label"
                    text: "Detalle"
                }
                TextLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.wizard.detalleSoli
                }
            }
        }
    }

    Button {
        width: parent.width
        text: "Enviar solicitud"
        icon: "send"
        iconAfter: true
        onTapped: root.wizard.EnviarNuevaSolicitud()
    }
}

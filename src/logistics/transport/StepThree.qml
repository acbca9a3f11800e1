pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// Step 3: what is about to be asked for, outbound and, for a round trip, the return; and the send.
Column {
    id: root

    property var section

    topPadding: Theme.s4
    bottomPadding: Theme.s4
    spacing: Theme.s3

    Card {
        height: cardBody1.height + 2 * padding
        width: parent.width

        Column {
            id: cardBody1

            width: parent.width
            spacing: Theme.s2

            Row {
                spacing: Theme.s2

                Chip {
                    text: root.section.step3_tipotransporte
                    icon: root.section.step3_tipotransporte === "Aéreo" ? "flight" : "directions_bus"
                }
                Chip {
                    text: root.section.showRegreso ? "Ida y regreso" : "Solo ida"
                    tone: "ok"
                }
            }
            TextLabel {
                role: "rowTitle"
                text: "Ida"
            }
            Repeater {
                model: ["<b>Turno: </b>" + root.section.step3_turno, "<b>Team: </b>" + root.section.step3_team, root.section.step3_diaviaje, root.section.step3_tramo, root.section.step3_asiento, root.section.step3_horario, root.section.step3_conexion]

                ReviewLine {
                    required property string modelData

                    section: root.section
                    markup: modelData
                }
            }
            Rectangle {
                width: parent.width
                height: Theme.border
                color: Theme.line
                visible: root.section.showRegreso
            }
            TextLabel {
                role: "rowTitle"
                visible: root.section.showRegreso
                text: "Regreso"
            }
            Repeater {
                model: root.section.showRegreso ? root.section.packTextroRegreso.slice(1) : []

                ReviewLine {
                    required property string modelData

                    section: root.section
                    markup: modelData
                }
            }
        }
    }
    Button {
        id: button_step3

        width: parent.width
        text: "Enviar solicitud"
        icon: "send"
        iconAfter: true
        onTapped: root.section.sendInsert()
    }
    Button {
        width: parent.width
        tone: "outline"
        text: "Modificar tramo"
        onTapped: root.section.backToStep(2)
    }
}

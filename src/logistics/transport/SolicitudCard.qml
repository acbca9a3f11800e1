pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The request already made: the outbound leg, and the return leg of a round trip, with edit and cancel.
Column {
    id: root

    property var section

    spacing: Theme.s3

    Card {
        id: card

        width: parent.width
        height: cardBody1.height + 2 * padding

        Column {
            id: cardBody1

            width: parent.width
            spacing: Theme.s2

            Row {
                spacing: Theme.s2

                Chip {
                    text: "Solicitud realizada"
                    tone: "ok"
                    icon: "check_circle"
                }
                Chip {
                    text: root.section.solicitud.data_posted_tipoviaje
                    icon: root.section.solicitud.data_posted_tipoviaje === "Aéreo" ? "flight" : "directions_bus"
                }
            }
            // The leg and its connection at a glance, under the kind of transport.
            ReviewLine {
                section: root.section
                role: "caption"
                color: Theme.muted
                markup: root.section.solicitud.subtitle_terrestre
            }
            ReviewLine {
                section: root.section
                role: "caption"
                color: Theme.muted
                markup: root.section.solicitud.subtitle_aereo
            }
            TextLabel {
                role: "rowTitle"
                text: "Ida"
            }
            ReviewLine {
                section: root.section
                markup: "<b>Turno: </b>" + root.section.solicitud.data_posted_turno
            }
            ReviewLine {
                section: root.section
                markup: "<b>Team: </b>" + root.section.solicitud.data_posted_team
            }
            ReviewLine {
                section: root.section
                markup: root.section.solicitud.data_posted_diaviaje
            }
            ReviewLine {
                section: root.section
                markup: root.section.solicitud.data_posted_tramo
            }
            ReviewLine {
                section: root.section
                markup: root.section.solicitud.data_posted_asiento
            }
            ReviewLine {
                section: root.section
                markup: root.section.solicitud.data_posted_hora
            }
            ReviewLine {
                section: root.section
                markup: root.section.solicitud.data_posted_conexion
            }
            Rectangle {
                width: parent.width
                height: Theme.border
                color: Theme.line
                visible: root.section.solicitud.solicitudLegs === 2
            }
            TextLabel {
                role: "rowTitle"
                visible: root.section.solicitud.solicitudLegs === 2
                text: "Regreso"
            }
            Repeater {
                model: [5, 0, 1, 2, 4]

                ReviewLine {
                    required property int modelData

                    section: root.section
                    visible: root.section.solicitud.solicitudLegs === 2 && markup.length > 0
                    markup: root.section.solicitud.packInfoSolicitada[modelData]
                }
            }
        }
    }
    Button {
        id: edit

        width: parent.width
        visible: root.section.solicitud.botoneditar
        text: "Editar solicitud"
        icon: "edit"
        onTapped: {
            root.section.switchEditmode();
            root.section.proceedSolicitar();
        }
    }
    Button {
        id: cancel

        width: parent.width
        tone: "danger"
        text: "Cancelar solicitud"
        icon: "close"
        onTapped: root.section.cancelarSolicitud()
    }
}

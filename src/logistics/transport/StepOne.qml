import QtQuick
import Velunda.Design

/// Step 1: the shift, the team and the travel day.
Column {
    id: root

    property var section

    topPadding: Theme.s4
    bottomPadding: Theme.s4
    spacing: Theme.s3

    TextLabel {
        width: parent.width
        role: "title"
        wrapMode: Text.WordWrap
        text: "¿Cuándo viajas?"
    }
    ChoiceBox {
        width: parent.width
        label: "Turno"
        icon: "schedule"
        value: root.section.turnos.turno_text
        onTapped: root.section.turnos.openTurnos()
    }
    ChoiceBox {
        width: parent.width
        label: "Team"
        icon: "groups"
        value: root.section.turnos.teams_text
        onTapped: root.section.turnos.consultaTeamsOtraVez()
    }
    ChoiceBox {
        width: parent.width
        label: "Día de viaje"
        icon: "event"
        enabled: root.section.turnos.botondelasfechas
        value: root.section.turnos.diaviaje_text
        onTapped: root.section.turnos.openDias()
    }
    Button {
        id: button_step1

        width: parent.width
        text: "Continuar"
        icon: "arrow_forward"
        iconAfter: true
        onTapped: root.section.step2()
    }
}

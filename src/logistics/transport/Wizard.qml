import QtQuick
import Velunda.Design

/// The three steps of a seat request: shift, team and day; leg, seat and trip kind; review and send.
Rectangle {
    id: root

    property var section

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Solicitar asiento"
        onBack: root.section.backToProceed()
    }

    Steps {
        id: steps

        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        model: ["Turno y día", "Tramo", "Enviar"]
        current: root.section.step - 1
    }

    Flickable {
        anchors.top: steps.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: pages.height
        clip: true

        Item {
            id: pages

            width: parent.width
            height: Math.max(solicitaRect_step1.visible ? solicitaRect_step1.height : 0, solicitaRect_step2.visible ? solicitaRect_step2.height : 0, solicitaRect_step3.visible ? solicitaRect_step3.height : 0)

            StepOne {
                id: solicitaRect_step1

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.section.step === 1
                section: root.section
            }
            StepTwo {
                id: solicitaRect_step2

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.section.step === 2
                section: root.section
            }
            StepThree {
                id: solicitaRect_step3

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.section.step === 3
                section: root.section
            }
        }
    }

    RowPicker {
        anchors.fill: parent
        visible: root.section.turnos.openPicker === 1
        title: "Selecciona tu turno"
        rows: root.section.turnos.turnoRows
        onTapped: index => root.section.turnos.turnoSelect(index)
        onConfirmed: root.section.turnos.chooseTurno()
        onClosed: root.section.turnos.closePicker()
    }
    RowPicker {
        anchors.fill: parent
        visible: root.section.turnos.openPicker === 2
        title: "Selecciona tu team"
        rows: root.section.turnos.teamRows
        onTapped: index => root.section.turnos.teamsSelect(index)
        onConfirmed: root.section.turnos.chooseTeams()
        onClosed: root.section.turnos.closePicker()
    }
    RowPicker {
        anchors.fill: parent
        visible: root.section.turnos.openPicker === 3
        title: "Selecciona el día de viaje"
        rows: root.section.turnos.diaRows
        onTapped: index => root.section.turnos.diaviajeSelect(index)
        onConfirmed: root.section.turnos.chooseDiaviaje()
        onClosed: root.section.turnos.closePicker()
    }
}

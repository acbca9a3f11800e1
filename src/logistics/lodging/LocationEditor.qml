import QtQuick
import Velunda.Design

/// The location editor of the summary: the same seven selectors, saved into the request being built.
Rectangle {
    id: root

    property var wizard
    readonly property var p1: wizard.parte1

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Editar ubicación"
        onBack: root.wizard.AbrirEditor(false)
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: save.top
        anchors.bottomMargin: Theme.s3
        width: parent.width
        contentHeight: pickers.height + 2 * Theme.s4
        clip: true

        LocationPickers {
            id: pickers

            x: Theme.margin
            y: Theme.s4
            width: parent.width - 2 * Theme.margin
            host: root
            turno: root.p1.dTurno
            team: root.p1.dTeam
            pabellon: root.p1.dPabellon
            piso: root.p1.dPiso
            habitacion: root.p1.dHabitacion
            cama: root.p1.dUbicacionCama
            closet: root.p1.dUbicacionCloset
        }
    }

    Button {
        id: save

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        text: "Guardar ubicación"
        onTapped: root.wizard.GuardarEdicion()
    }
}

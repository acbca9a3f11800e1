import QtQuick
import Velunda.Design

/// Step 1: the worker's contact data with its editors, and where the service is wanted.
Column {
    id: root

    property var wizard
    property Item host
    readonly property var p1: wizard.parte1

    spacing: Theme.cardGap
    topPadding: Theme.s3

    Card {
        width: parent.width
        height: contact.height + 2 * padding

        Column {
            id: contact

            width: parent.width
            spacing: Theme.s2

            TextLabel {
                role: "rowTitle"
                text: "Tus datos"
            }
            TextLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.p1.nombreUsuario
            }
            Row {
                width: parent.width
                spacing: Theme.s2

                Field {
                    width: parent.width - saveTel.width - Theme.s2
                    label: "Teléfono"
                    icon: "call"
                    text: root.p1.textoTelefono
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    onEdited: text => root.p1.textoTelefono = text
                }
                IconButton {
                    id: saveTel

                    anchors.bottom: parent.bottom
                    icon: "save"
                    name: "Guardar teléfono"
                    enabled: root.p1.botonEnviarTelefono
                    onTapped: root.p1.EnviarTelefono()
                }
            }
            Row {
                width: parent.width
                spacing: Theme.s2

                Field {
                    width: parent.width - saveMail.width - Theme.s2
                    label: "Correo"
                    icon: "mail"
                    text: root.p1.textoCorreo
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    onEdited: text => root.p1.textoCorreo = text
                }
                IconButton {
                    id: saveMail

                    anchors.bottom: parent.bottom
                    icon: "save"
                    name: "Guardar correo"
                    enabled: root.p1.botonEnviarCorreo
                    onTapped: root.p1.EnviarCorreo()
                }
            }
        }
    }

    LocationPickers {
        width: parent.width
        host: root.host
        turno: root.p1.iTurno
        team: root.p1.iTeam
        pabellon: root.p1.iPabellon
        piso: root.p1.iPiso
        habitacion: root.p1.iHabitacion
        cama: root.p1.iUbicacionCama
        closet: root.p1.iUbicacionCloset
    }

    Button {
        width: parent.width
        text: "Continuar"
        icon: "arrow_forward"
        iconAfter: true
        onTapped: {
            root.p1.GuardarDatos();
            root.wizard.MostrarPaso(2);
            root.wizard.CargarServicios();
        }
    }
}

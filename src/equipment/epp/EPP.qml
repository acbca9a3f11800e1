import QtQuick
import Velunda.Design
import Velunda.Equipment

EPPQNManager {
    id: section

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920
    x: section.baseX

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    EppMenu {
        anchors.fill: parent
        section: section
        opacity: section.mainAlpha
        visible: opacity > 0
    }

    EppSolicitud {
        section: section
        wizard: section.nuevasolicitudepp
        offsetX: section.solicitaX
        opacity: section.solicitaAlpha
    }

    EppEstados {
        section: section
        admin: section.adminsolic
        offsetX: section.estadoX
        opacity: section.estadoAlpha
    }

    EppRetiro {
        section: section
        retiro: section.solicretiro
        offsetX: section.retiroX
        opacity: section.retiroAlpha
    }

    EppTallas {
        section: section
        wizard: section.nuevasolicitudepp
        opacity: section.panelSelectTallas ? 1 : 0
    }

    EppPlantillas {
        wizard: section.nuevasolicitudepp
        picker: section.selectorPlantilla
        opacity: section.nuevasolicitudepp.panelTemplates ? 1 : 0
    }

    PopUp {
        objectName: "exito"
        opacity: section.veloExitoEnvio ? 1 : 0
        icon: "check_circle"
        iconFill: Theme.okFill
        iconInk: Theme.ok
        textFormat: Text.PlainText
        text: section.mensajeExito + "\n\n" + section.codigoExito

        Button {
            width: parent.width
            text: "Aceptar"
            onTapped: section.cerrarExito()
        }
    }

    PopUp {
        objectName: "noExito"
        opacity: section.veloNotExitoEnvio ? 1 : 0
        icon: "error"
        iconFill: Theme.errorFill
        iconInk: Theme.error
        textFormat: Text.PlainText
        text: section.mensajeNotExito + "\n\n" + section.mensajeNotExito2

        Button {
            width: parent.width
            text: "Entendido"
            onTapped: section.cerrarNotExito()
        }
    }

    PopUp {
        opacity: section.veloEquipo ? 1 : 0
        icon: "groups"
        iconFill: Theme.tint
        iconInk: Theme.primary
        textFormat: Text.PlainText
        text: "La solicitud para tu equipo llegará pronto a la app. Mientras tanto, puedes pedir tu propio equipo y seguir las solicitudes de tu equipo."
        onScrimTapped: section.CerrarEquipo()

        Button {
            width: parent.width
            text: "Entendido"
            onTapped: section.CerrarEquipo()
        }
    }

    PopUp {
        opacity: section.panelAlerta ? 1 : 0
        textFormat: Text.PlainText
        text: section.alerta

        Button {
            width: parent.width
            text: "Entendido"
            onTapped: section.OpenPanelAlerta(false)
        }
    }

    // A touch while the section waits for a reply reaches nothing.
    TapArea {
        anchors.fill: parent
        visible: section.isLoadingShown
        blocking: true
    }
}

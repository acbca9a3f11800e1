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

    EppSolicitudJefe {
        section: section
        wizard: section.nuevaSolicJefe
        offsetX: section.solicitaJefeX
        opacity: section.solicitaJefeAlpha
    }

    EppCantidadesPanel {
        objectName: "cantidadesTrabajador"
        panel: section.nuevaSolicJefe.panelEpps
        persona: true
        title: section.nuevaSolicJefe.panelEpps.nombreUser
        subtitle: section.nuevaSolicJefe.panelEpps.areaUser
        foto: section.nuevaSolicJefe.panelEpps.foto
        intro: "Elige la talla y cuántas unidades recibe. El stock se comparte con el resto del equipo."
        confirmText: "Confirmar"
        onConfirmar: section.nuevaSolicJefe.panelEpps.Confirmar()
        onOmitir: section.nuevaSolicJefe.panelEpps.Cerrar()
    }

    EppCantidadesPanel {
        objectName: "autorelleno"
        panel: section.nuevaSolicJefe.refAutorelleno
        intro: "Estos artículos no tienen talla. Elige cuántas unidades recibe cada trabajador; si el stock no alcanza para todos, llegan a los primeros de la lista."
        confirmText: "Aplicar a todos"
        skipText: "Omitir"
        onConfirmar: section.nuevaSolicJefe.refAutorelleno.HaySolicitudDatos()
        onOmitir: section.nuevaSolicJefe.refAutorelleno.Cerrar()
    }

    EppCalzado {
        objectName: "calzado"
        panel: section.nuevaSolicJefe.veloCalzado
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

    SelectTallasPersona {
        section: section
        wizard: section.nuevasolicitudepp
        opacity: section.panelSelectTallas ? 1 : 0
    }

    EppPlantillas {
        wizard: section.nuevasolicitudepp
        picker: section.selectorPlantilla
        opacity: section.nuevasolicitudepp.panelTemplates ? 1 : 0
    }

    EppPlantillas {
        wizard: section.nuevaSolicJefe
        picker: section.selectorPlantilla
        opacity: section.nuevaSolicJefe.panelTemplates ? 1 : 0
    }

    PopUp {
        objectName: "dataAnterior"
        opacity: section.nuevaSolicJefe.openAlertaDataAnterior ? 1 : 0
        icon: "history"
        iconFill: Theme.tint
        iconInk: Theme.primary
        textFormat: Text.PlainText
        text: "Ya hiciste una solicitud para tu equipo. Puedes repetirla tal cual o empezar una nueva."
        onScrimTapped: section.nuevaSolicJefe.CerrarAlertaDataAnterior()

        Button {
            width: parent.width
            text: "Repetir última solicitud"
            onTapped: section.nuevaSolicJefe.ContinuarAlerta(2)
        }
        Button {
            width: parent.width
            tone: "outline"
            text: "Nueva solicitud"
            onTapped: section.nuevaSolicJefe.ContinuarAlerta(1)
        }
    }

    PopUp {
        objectName: "aviso"
        opacity: section.nuevaSolicJefe.panelAviso ? 1 : 0
        textFormat: Text.PlainText
        text: "Si vuelves a elegir el equipo, revisa después las cantidades: solo se envían las de los trabajadores y artículos que queden elegidos."

        Button {
            width: parent.width
            text: "Volver al equipo"
            onTapped: section.nuevaSolicJefe.AceptarAviso()
        }
        Button {
            width: parent.width
            tone: "outline"
            text: "Seguir aquí"
            onTapped: section.nuevaSolicJefe.OpenPanelAviso(false)
        }
    }

    PopUp {
        objectName: "faltanEpps"
        opacity: section.nuevaSolicJefe.openAlertaFaltanEPPS ? 1 : 0
        textFormat: Text.PlainText
        text: "Aún faltan trabajadores sin cantidades. Toca a cada uno para completarlo antes de revisar."

        Button {
            width: parent.width
            text: "Entendido"
            onTapped: section.nuevaSolicJefe.CerrarAlertaFaltanEPPS()
        }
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

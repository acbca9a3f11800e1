pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The state of the user's requests, pending or finished, and the detail of one of them.
SlidePanel {
    id: root

    property var section
    property var admin

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: "Mis solicitudes"
        onBack: root.section.goOutEstado()
    }

    Tabs {
        id: tabs

        anchors.top: bar.bottom
        width: parent.width
        model: ["Pendientes", "Finalizadas"]
        current: root.admin.tab
        onPicked: index => index === 0 ? root.section.GoEstadoPendientes() : root.section.GoEstadoFinalizadas()
    }

    Flickable {
        objectName: "estados"
        anchors.top: tabs.bottom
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

            Repeater {
                model: root.admin.rows

                ListRow {
                    required property var modelData
                    required property int index

                    width: content.width
                    boxed: true
                    icon: "assignment"
                    title: "N.º " + modelData.codigo
                    subtitle: modelData.fecha
                    chip: modelData.estado
                    chipTone: modelData.tono === "" ? "neutral" : modelData.tono
                    onTapped: root.admin.showMeTheticket(index)
                }
            }

            EmptyState {
                width: parent.width
                visible: root.admin.cargado && root.admin.rows.length === 0
                scene: "documentos"
                title: root.admin.tab === 0 ? "No tienes solicitudes pendientes" : "Aún no hay solicitudes finalizadas"
                text: "Las solicitudes de EPP aparecerán aquí con su estado."
            }
        }
    }

    EppDetalle {
        section: root.section
        opacity: root.section.veloEstadosPends || root.section.veloEstadosPendsJefe ? 1 : 0
        titulo: "Solicitud N.º " + root.admin.detalleCodigo
        estado: root.admin.detalleEstado
        persona: root.admin.persona
        lineas: root.admin.lineas
        trabajadores: root.admin.trabajadores
        openVis: root.admin.openVis
        equipo: root.section.veloEstadosPendsJefe
        onCerrar: root.section.cerrarDetalle()
        onVerTrabajadores: root.admin.VerMasTrabajadores()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Logistics

/// My requests: the active and finished lists, and the detail of each kind.
Rectangle {
    id: root

    property var section
    property var lista

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Mis solicitudes"
        onBack: root.section.DeshabilitarModulo(HoteleriaQNManager.ModMisSolicitudes)
    }

    Tabs {
        id: tabs

        anchors.top: bar.bottom
        width: parent.width
        model: ["Activas (" + root.lista.numeroContadorActivas + ")", "Finalizadas (" + root.lista.numeroContadorFinalizadas + ")"]
        current: root.lista.isActivas ? 0 : 1
        onPicked: index => root.lista.CrearLista(index === 0)
    }

    Flickable {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: list.height
        clip: true

        Column {
            id: list

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s3
            bottomPadding: Theme.s4
            spacing: Theme.s2

            Repeater {
                model: root.lista.solicitudesInstanced

                ListRow {
                    required property var modelData
                    required property int index

                    width: list.width
                    boxed: true
                    icon: "home_repair_service"
                    title: modelData.titular
                    subtitle: modelData.fecha
                    chip: modelData.estado
                    chipTone: root.lista.isActivas ? "warn" : "ok"
                    mark: modelData.icono
                    onTapped: root.lista.Abrir(index)
                }
            }

            EmptyState {
                width: list.width
                visible: root.lista.solicitudesInstanced.length === 0
                scene: "bandeja"
                title: root.lista.isActivas ? "No tienes solicitudes activas" : "No tienes solicitudes finalizadas"
                text: "Las solicitudes que hagas al equipo de hotelería aparecerán aquí."
            }
        }
    }

    DetalleScreen {
        anchors.fill: parent
        visible: root.lista.detalleActiva.shown
        detalle: root.lista.detalleActiva
    }
    DetalleScreen {
        anchors.fill: parent
        visible: root.lista.detalleFinalizada.shown
        detalle: root.lista.detalleFinalizada
    }
}

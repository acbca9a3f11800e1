pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.Logistics

/// Good practices: coexistence tips, the camp rules and the worker's warnings.
Rectangle {
    id: root

    property var section
    property var hub
    readonly property var lista: hub.listaBuenasPracticas

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Buenas prácticas"
        onBack: root.section.DeshabilitarModulo(HoteleriaQNManager.ModBuenasPracticas)
    }

    Column {
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        topPadding: Theme.s4
        spacing: Theme.cardGap

        Illustration {
            width: parent.width
            height: 360
            radius: Theme.radiusCard
            scene: "noche"
        }
        HubEntry {
            width: parent.width
            icon: "groups"
            title: "Tips de convivencia"
            subtitle: "Cómo compartir el campamento en armonía"
            onTapped: root.hub.VerListaConvivencia()
        }
        HubEntry {
            width: parent.width
            icon: "gavel"
            title: "Reglamento"
            subtitle: "Las normas del campamento"
            onTapped: root.hub.VerReglamento()
        }
        HubEntry {
            width: parent.width
            icon: "report"
            title: "Mis advertencias"
            subtitle: root.hub.cantidadAdvertencias === "1" ? "1 advertencia" : root.hub.cantidadAdvertencias + " advertencias"
            mark: root.hub.iconoNuevaAdvertencia
            onTapped: root.hub.VerListaAdvertencias()
        }
    }

    // The list of tips or warnings.
    Rectangle {
        anchors.fill: parent
        visible: root.lista.shown
        color: Theme.page

        MouseArea {
            anchors.fill: parent
        }

        Header {
            id: listBar

            width: parent.width
            title: root.lista.tituloLista
            onBack: root.lista.Cerrar()
        }

        Flickable {
            anchors.top: listBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: rows.height
            clip: true

            Column {
                id: rows

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: Theme.s3
                bottomPadding: Theme.s4
                spacing: Theme.s2

                Repeater {
                    model: root.lista.instancedPlantillas

                    ListRow {
                        required property var modelData
                        required property int index

                        width: rows.width
                        boxed: true
                        icon: root.lista.iconoView
                        title: modelData.titular
                        subtitle: modelData.fecha
                        mark: modelData.icono
                        chip: modelData.icono ? "Sin leer" : ""
                        chipTone: "error"
                        chevron: !modelData.icono
                        onTapped: root.lista.Tocar(index)
                    }
                }

                EmptyState {
                    width: rows.width
                    visible: root.lista.instancedPlantillas.length === 0
                    scene: root.lista.index === 1 ? "listo" : "documentos"
                    title: root.lista.index === 1 ? "No tienes advertencias" : "Sin tips por ahora"
                    text: root.lista.index === 1 ? "Sigue así: tu convivencia en el campamento está al día." : "Pronto habrá consejos de convivencia."
                }
            }
        }
    }

    // The warning detail.
    Rectangle {
        anchors.fill: parent
        visible: root.hub.advertenciaViewer.shown
        color: Theme.page

        MouseArea {
            anchors.fill: parent
        }

        Header {
            id: warnBar

            width: parent.width
            title: root.hub.advertenciaViewer.titular
            onBack: root.hub.advertenciaViewer.Cerrar()
        }

        Flickable {
            anchors.top: warnBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: warn.height
            clip: true

            Column {
                id: warn

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: Theme.s4
                bottomPadding: Theme.s4
                spacing: Theme.s3

                TextLabel {
                    role: "caption"
                    color: Theme.muted
                    text: root.hub.advertenciaViewer.fecha
                }
                TextLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.hub.advertenciaViewer.detalle
                }
                RemotePicture {
                    id: warnPicture

                    url: root.hub.advertenciaViewer.imagen
                    size: "984x738"
                    cover: true
                }
                RoundImage {
                    visible: root.hub.advertenciaViewer.imagen !== ""
                    width: parent.width
                    height: width * 0.75
                    radius: Theme.radiusCard
                    image: warnPicture.image
                }
            }
        }
    }

    // The in-app page viewer.
    Rectangle {
        anchors.fill: parent
        visible: root.hub.visorInformacion.shown
        color: Theme.surface

        Header {
            id: pageBar

            width: parent.width
            title: "Buenas prácticas"
            onBack: root.hub.visorInformacion.Cerrar()
        }
        WebPage {
            anchors.top: pageBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            url: root.hub.visorInformacion.url
            opacity: root.hub.visorInformacion.alpha
        }
    }
}

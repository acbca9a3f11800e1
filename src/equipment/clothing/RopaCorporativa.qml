pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velunda.Design
import Velunda.Core
import Velunda.Equipment

RopaCorporativaManager {
    id: section

    readonly property bool enFormulario: section.panelPrendas.alpha > 0 || section.panelLugar.alpha > 0 || section.panelResumen.alpha > 0

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920
    x: section.baseX
    exitoWarning: exito

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        width: parent.width
        title: "Ropa corporativa"
        subtitle: section.panelReparto.alpha > 0 ? "Entregas de tu pabellón" : section.turnoTexto
        onBack: section.BackButton()
    }

    Item {
        id: stage

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Rectangle {
            id: stepsBar

            visible: section.enFormulario
            width: parent.width
            height: visible ? steps.implicitHeight + 2 * Theme.s3 : 0
            color: Theme.surface

            Steps {
                id: steps

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                model: ["Prendas", "Entrega", "Resumen"]
                current: section.isResumenOpen ? 2 : section.isPabellonOpen ? 1 : 0
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.border
                color: Theme.line
            }
        }

        Item {
            anchors.top: stepsBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            // Step 1: the garments.
            PanelView {
                panel: section.panelPrendas

                RopaPagina {
                    anchors.fill: parent
                    scrollTop: section.scrollTop

                    TextLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.muted
                        text: "Elige la talla y el número de prendas que necesitas para la próxima entrega."
                    }

                    Card {
                        visible: section.prendas.length > 0
                        width: parent.width
                        height: garments.height + 2 * padding

                        Column {
                            id: garments

                            width: parent.width
                            spacing: Theme.s3

                            Repeater {
                                model: section.prendas

                                delegate: PrendaFila {
                                    required property int index
                                    required property var modelData

                                    width: garments.width
                                    row: modelData
                                    divider: index < section.prendas.length - 1
                                }
                            }
                        }
                    }

                    EmptyState {
                        visible: section.prendas.length === 0
                        width: parent.width
                        icon: "checkroom"
                        title: "No tienes prendas disponibles"
                        text: "Cuando haya ropa corporativa para tu turno, la verás aquí."
                    }

                    Link {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Ver tabla de tallas"
                        onTapped: chart.LoadTallas()
                    }
                    footer: BottomBar {
                        Button {
                            Layout.fillWidth: true
                            text: "Continuar"
                            icon: "arrow_forward"
                            iconAfter: true
                            onTapped: section.EnablePabellon(true)
                        }
                    }
                }
            }

            // Step 2: the delivery place.
            PanelView {
                panel: section.panelLugar

                RopaPagina {
                    anchors.fill: parent
                    scrollTop: section.scrollTop

                    Illustration {
                        width: parent.width
                        height: 420
                        scene: "campamento"
                        radius: Theme.radiusCard
                    }

                    TextLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.muted
                        text: "Te entregaremos la ropa en tu habitación del campamento."
                    }

                    DropBox {
                        width: parent.width
                        label: "Pabellón"
                        icon: "apartment"
                        drop: section.pabellonManager.pabellonDrop
                        onOpened: section.pabellonManager.OpenPabellon()
                    }

                    DropBox {
                        width: parent.width
                        label: "Habitación"
                        icon: "bed"
                        drop: section.pabellonManager.habitacionDrop
                        onOpened: section.pabellonManager.OpenHabitacion()
                    }
                    footer: BottomBar {
                        Button {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            tone: "outline"
                            text: "Volver"
                            onTapped: section.EnablePabellon(false)
                        }
                        Button {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            text: "Continuar"
                            icon: "arrow_forward"
                            iconAfter: true
                            onTapped: section.EnableResumen(true)
                        }
                    }
                }
            }

            // Step 3: the summary.
            PanelView {
                panel: section.panelResumen

                RopaPagina {
                    anchors.fill: parent
                    scrollTop: section.scrollTop

                    TextLabel {
                        role: "label"
                        text: "Tu pedido"
                    }

                    Card {
                        width: parent.width
                        height: summary.height + 2 * padding

                        Column {
                            id: summary

                            width: parent.width

                            Repeater {
                                model: section.resumen

                                delegate: RopaCorporativaResumenItem {
                                    required property var modelData

                                    width: summary.width
                                    prenda: modelData.prenda
                                    talla: modelData.talla
                                    cantidad: modelData.cantidad
                                    divider: modelData.line
                                }
                            }
                        }
                    }

                    TextLabel {
                        role: "label"
                        text: "Lugar de entrega"
                    }

                    Lugar {
                        width: parent.width
                        pabellon: section.pabellonText
                        habitacion: section.habitacionText
                    }
                    footer: BottomBar {
                        Button {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            tone: "outline"
                            text: "Volver"
                            onTapped: section.EnableResumen(false)
                        }
                        Button {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            text: "Enviar solicitud"
                            icon: "send"
                            iconAfter: true
                            onTapped: section.SetSolicitarPrendas()
                        }
                    }
                }
            }

            // The distributor's orders.
            PanelView {
                panel: section.panelReparto

                RopaPagina {
                    anchors.fill: parent
                    scrollTop: section.scrollTop

                    Card {
                        width: parent.width
                        height: assignment.height + 2 * padding

                        Row {
                            id: assignment

                            width: parent.width
                            spacing: Theme.s3

                            IconDisc {
                                icon: "apartment"
                                size: 144
                                iconSize: 72
                            }

                            Column {
                                width: parent.width - 144 - Theme.s3
                                anchors.verticalCenter: parent.verticalCenter

                                TextLabel {
                                    width: parent.width
                                    role: "rowTitle"
                                    elide: Text.ElideRight
                                    text: section.repartoCurrentPabellon
                                }
                                TextLabel {
                                    width: parent.width
                                    role: "caption"
                                    color: Theme.muted
                                    text: "Habitaciones " + section.repartoCurrentHabitacion
                                }
                            }
                        }
                    }

                    Tabs {
                        width: parent.width
                        model: section.tipos
                        current: Math.max(0, section.currentTipo)
                        onPicked: index => section.SetTipo(index)
                    }

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: section.isLoadingSolicitudes
                        Accessible.name: "Cargando"
                    }

                    Card {
                        visible: !section.isLoadingSolicitudes && section.repartoRows.length > 0
                        width: parent.width
                        height: orders.height + 2 * padding

                        Column {
                            id: orders

                            width: parent.width

                            Repeater {
                                model: section.repartoRows

                                delegate: RopaCorporativaSolicitudItem {
                                    required property int index
                                    required property var modelData

                                    width: orders.width
                                    title: modelData.habitacion
                                    subtitle: modelData.turno
                                    chip: modelData.estado
                                    entregado: modelData.entregado
                                    divider: modelData.line
                                    onTapped: section.OpenSolicitudInfo(index)
                                }
                            }
                        }
                    }

                    EmptyState {
                        visible: !section.isLoadingSolicitudes && section.repartoRows.length === 0
                        width: parent.width
                        icon: "inventory_2"
                        title: "No hay solicitudes"
                        text: "Las solicitudes de ropa de tu pabellón aparecerán aquí."
                    }
                }
            }

            // The user's order.
            PanelView {
                panel: section.panelEstado

                RopaPagina {
                    anchors.fill: parent
                    scrollTop: section.scrollTop

                    Card {
                        width: parent.width
                        height: state.height + 2 * padding

                        Row {
                            id: state

                            width: parent.width
                            spacing: Theme.s3

                            IconDisc {
                                readonly property string tone: section.solicitudEditStatusTone

                                icon: tone === "ok" ? "task_alt" : tone === "warn" ? "schedule" : "help_outline"
                                size: 144
                                iconSize: 72
                                color: tone === "ok" ? Theme.okFill : tone === "warn" ? Theme.warnFill : Theme.infoFill
                                ink: tone === "ok" ? Theme.ok : tone === "warn" ? Theme.warn : Theme.info
                            }

                            Column {
                                width: parent.width - 144 - Theme.s3
                                anchors.verticalCenter: parent.verticalCenter

                                TextLabel {
                                    role: "label"
                                    color: Theme.muted
                                    text: "Estado"
                                }
                                TextLabel {
                                    width: parent.width
                                    role: "rowTitle"
                                    wrapMode: Text.WordWrap
                                    text: section.solicitudEditStatusText
                                }
                            }
                        }
                    }

                    TextLabel {
                        role: "label"
                        text: section.isEditSolicitud ? "Cambia la talla o el número de prendas" : "Prendas solicitadas"
                    }

                    Card {
                        width: parent.width
                        height: orderLines.height + 2 * padding

                        Column {
                            id: orderLines

                            width: parent.width
                            spacing: section.isEditSolicitud ? Theme.s3 : 0

                            Repeater {
                                model: section.lineas

                                delegate: Item {
                                    id: orderLine

                                    required property var modelData
                                    readonly property RopaCorporativaResumenEditItem line: modelData

                                    width: orderLines.width
                                    height: section.isEditSolicitud ? editor.height : shown.implicitHeight

                                    RopaCorporativaResumenItem {
                                        id: shown

                                        visible: !section.isEditSolicitud
                                        width: parent.width
                                        prenda: orderLine.line.titleText
                                        talla: orderLine.line.tallaText
                                        cantidad: orderLine.line.cantidadText
                                        divider: orderLine.line.line
                                    }

                                    Column {
                                        id: editor

                                        visible: section.isEditSolicitud
                                        width: parent.width
                                        spacing: Theme.s2

                                        TextLabel {
                                            width: parent.width
                                            role: "rowTitle"
                                            text: orderLine.line.titleText
                                        }
                                        DropBox {
                                            width: parent.width
                                            drop: orderLine.line.tallaDrop
                                            icon: "straighten"
                                            onOpened: orderLine.line.OpenTalla()
                                        }
                                        DropBox {
                                            width: parent.width
                                            drop: orderLine.line.cantidadDrop
                                            icon: "tag"
                                            cancelable: false
                                            onOpened: orderLine.line.OpenCantidad()
                                        }
                                    }
                                }
                            }

                            TextLabel {
                                visible: section.lineas.length === 0
                                width: parent.width
                                color: Theme.muted
                                text: "Tu solicitud no tiene prendas registradas."
                            }
                        }
                    }

                    TextLabel {
                        role: "label"
                        text: "Lugar de entrega"
                    }

                    Lugar {
                        width: parent.width
                        pabellon: section.editSolicitudPabellonText
                        habitacion: section.editSolicitudHabitacionText
                    }

                    TextLabel {
                        role: "label"
                        text: "¿Dudas con tu entrega?"
                    }

                    Card {
                        width: parent.width
                        height: contact.height + 2 * padding

                        Column {
                            id: contact

                            width: parent.width
                            spacing: Theme.s2

                            TextLabel {
                                width: parent.width
                                role: "rowTitle"
                                wrapMode: Text.WordWrap
                                text: section.solicitudContactoNameText
                            }

                            ListRow {
                                width: parent.width
                                icon: "call"
                                title: section.solicitudConctactoPhoneText
                                subtitle: "Llamar"
                                chevron: true
                                onTapped: section.CallContacto()
                            }

                            ListRow {
                                width: parent.width
                                icon: "mail"
                                title: section.solicitudContactoMailText
                                subtitle: "Escribir un correo"
                                chevron: true
                                divider: false
                                onTapped: section.SendMail()
                            }
                        }
                    }
                    footer: BottomBar {
                        visible: section.editVisible

                        Button {
                            Layout.fillWidth: true
                            text: section.editSolicitudButtonText
                            icon: section.isEditSolicitud ? "send" : "edit"
                            onTapped: section.SetEditStatus()
                        }
                    }
                }
            }
        }
    }

    OpcionesPopup {
        onVerTallasPressed: chart.LoadTallas()
    }

    SolicitudInfoPopup {
    }

    TallasPanel {
        id: chart
    }

    PanelWarning {
        id: exito

        anchors.fill: parent

        PanelView {
            panel: exito.panel

            PopUp {
                icon: "task_alt"
                iconFill: Theme.okFill
                iconInk: Theme.ok
                text: exito.warningText
                textFormat: Text.PlainText
                boxScale: exito.boxScale
                onScrimTapped: exito.ForceClose()

                Button {
                    width: parent.width
                    text: "Aceptar"
                    onTapped: exito.ForceClose()
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Equipment

/// The distributor's pop-up of one order: room, name and shift of the requester, the garments, and the button
/// that records the delivery of a pending order.
RopaCorporativaSolicitudInfo {
    id: info

    anchors.fill: parent

    PanelView {
        panel: info.panel

        Scrim {
            onTapped: info.EnablePanel(false)
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: body.height + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface
            scale: info.boxScale

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Column {
                id: body

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s3

                Row {
                    width: parent.width
                    spacing: Theme.s3

                    IconDisc {
                        icon: "checkroom"
                        size: 144
                        iconSize: 72
                        color: Theme.tint
                        ink: Theme.primary
                    }

                    Column {
                        width: parent.width - 144 - Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.s1

                        TextLabel {
                            width: parent.width
                            role: "rowTitle"
                            wrapMode: Text.WordWrap
                            text: info.nameText
                        }
                        TextLabel {
                            width: parent.width
                            role: "caption"
                            color: Theme.muted
                            text: info.habitacionText + "  ·  " + info.turnoText
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: Theme.border
                    color: Theme.line
                }

                Flickable {
                    id: lines

                    width: parent.width
                    height: Math.min(detail.height, 5 * Theme.row)
                    contentHeight: detail.height
                    clip: true
                    interactive: detail.height > height
                    opacity: info.listAlpha
                    boundsBehavior: Flickable.StopAtBounds

                    Connections {
                        target: info
                        function onScrollTopChanged() {
                            lines.contentY = 0;
                        }
                    }

                    Column {
                        id: detail

                        width: parent.width

                        Repeater {
                            model: info.detalles

                            delegate: RopaCorporativaResumenItem {
                                required property var modelData

                                width: detail.width
                                prenda: modelData.prenda
                                talla: modelData.talla
                                cantidad: modelData.cantidad
                                divider: modelData.line
                            }
                        }

                        TextLabel {
                            visible: info.detalles.length === 0
                            width: parent.width
                            color: Theme.muted
                            text: "Esta solicitud no tiene prendas."
                        }
                    }
                }

                Button {
                    visible: info.entregaVisible
                    width: parent.width
                    icon: "inventory"
                    text: "Registrar entrega"
                    onTapped: info.SetEntrega()
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cerrar"
                    onTapped: info.EnablePanel(false)
                }
            }
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

/// One incident: context, data, summary with picture, actions and two collapsible blocks.
PanelView {
    id: root

    required property SeguridadManager manager

    panel: manager.detallePanel
    anchors.fill: parent
    color: Theme.page

    Header {
        id: bar

        title: "Incidente"
        onBack: root.manager.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: body.height + 2 * Theme.margin
        clip: true

        Column {
            id: body

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            TextLabel {
                width: parent.width
                role: "title"
                wrapMode: Text.Wrap
                text: root.manager.nombre
            }

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        role: "rowTitle"
                        text: "Contexto"
                    }

                    Repeater {
                        model: [["Fecha", root.manager.fecha], ["Hora", root.manager.hora], ["Posición", root.manager.posicion], ["Edificio", root.manager.edificio]]

                        delegate: Pair {
                        }
                    }
                }
            }

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        role: "rowTitle"
                        text: "Datos"
                    }

                    Repeater {
                        model: [["Número", root.manager.numero], ["Nivel", root.manager.nivel], ["Área", root.manager.area], ["Descripción", root.manager.descripcion]]

                        delegate: Pair {
                        }
                    }
                }
            }

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        role: "rowTitle"
                        text: "Resumen"
                    }

                    Item {
                        width: parent.width
                        height: Math.max(summary.height, picture.height) + 32

                        TextLabel {
                            id: summary

                            width: parent.width * 0.55
                            role: "body"
                            wrapMode: Text.Wrap
                            text: root.manager.resumen
                        }

                        RoundImage {
                            id: picture

                            anchors.right: parent.right
                            width: parent.width * 0.4
                            height: root.manager.incidentePicRatio > 0 ? width * root.manager.incidentePicRatio : width
                            image: root.manager.incidentePic
                            radius: Theme.radiusPlate
                        }

                        Illustration {
                            anchors.fill: picture
                            visible: root.manager.incidentePicRatio === 0
                            scene: "alerta"
                            radius: Theme.radiusPlate
                        }
                    }
                }
            }

            Card {
                width: parent.width
                visible: root.manager.acciones.length > 0

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        role: "rowTitle"
                        text: "Acciones inmediatas"
                    }

                    TextRows {
                        width: parent.width
                        rows: root.manager.acciones
                    }
                }
            }

            AccordionEntry {
                objectName: "causas"
                width: parent.width
                tituloText: "Causas y acciones posteriores"

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        role: "label"
                        color: Theme.muted
                        text: "Causas"
                    }

                    TextRows {
                        width: parent.width
                        rows: root.manager.posteriorCausas
                    }

                    TextLabel {
                        role: "label"
                        color: Theme.muted
                        text: "Acciones"
                    }

                    TextRows {
                        width: parent.width
                        rows: root.manager.posteriorAcciones
                    }
                }
            }

            AccordionEntry {
                objectName: "aprendizajes"
                width: parent.width
                tituloText: "Aprendizajes"

                TextRows {
                    width: parent.width
                    rows: root.manager.aprendizaje
                }
            }
        }
    }
}

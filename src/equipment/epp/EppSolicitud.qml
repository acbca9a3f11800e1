pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velunda.Design

/// The worker's request in three steps: the articles, their size and quantity, and the review before sending.
SlidePanel {
    id: root

    property var section
    property var wizard

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: "Solicitar EPP"
        onBack: root.section.goOutSolicita()
    }

    Steps {
        id: steps

        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        model: ["Artículos", "Cantidad", "Confirmar"]
        current: root.wizard.paso - 1
    }

    Flickable {
        objectName: "pasos"
        anchors.top: steps.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: pages.height
        clip: true

        Item {
            id: pages

            width: parent.width
            height: root.wizard.paso === 1 ? one.height : root.wizard.paso === 2 ? two.height : three.height

            Column {
                id: one

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.paso === 1
                topPadding: Theme.s3
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                Row {
                    width: parent.width
                    spacing: Theme.s2
                    visible: root.wizard.catalogoListo && root.wizard.eppRows.length > 0

                    Button {
                        width: root.section.boss2.hayPlantillas ? (parent.width - Theme.s2) / 2 : parent.width
                        tone: "outline"
                        icon: root.wizard.todosEppSeleccionados ? "remove_done" : "done_all"
                        text: root.wizard.todosEppSeleccionados ? "Quitar todos" : "Elegir todos"
                        onTapped: root.wizard.SeleccionarTodosLosEPPS()
                    }
                    Button {
                        width: (parent.width - Theme.s2) / 2
                        visible: root.section.boss2.hayPlantillas
                        tone: "outline"
                        icon: "library_add_check"
                        text: "Plantillas"
                        onTapped: root.wizard.OpenPanelTemplates(true)
                    }
                }

                Chip {
                    visible: root.wizard.plantillaAplicada !== ""
                    icon: "library_add_check"
                    tone: "ok"
                    text: "Plantilla: " + root.wizard.plantillaAplicada
                }

                Repeater {
                    model: root.wizard.eppRows.length

                    Card {
                        id: entry

                        required property int index
                        readonly property var modelData: root.wizard.eppRows[index] ?? ({})

                        width: one.width
                        height: Math.max(Theme.row, item.height + 2 * padding)
                        interactive: true
                        border.color: modelData.elegido ? Theme.primary : Theme.line
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: modelData.nombre
                        Accessible.checked: modelData.elegido
                        onTapped: root.wizard.SeleccionarNewEPPS(modelData.idEpp)

                        Row {
                            id: item

                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.s3

                            EppCheck {
                                anchors.verticalCenter: parent.verticalCenter
                                checked: entry.modelData.elegido
                            }
                            Column {
                                width: parent.width - 84 - Theme.s3
                                anchors.verticalCenter: parent.verticalCenter

                                TextLabel {
                                    width: parent.width
                                    role: "rowTitle"
                                    wrapMode: Text.WordWrap
                                    text: entry.modelData.nombre
                                }
                                TextLabel {
                                    width: parent.width
                                    role: "caption"
                                    color: entry.modelData.detalle === "Sin stock por ahora" ? Theme.copper : Theme.muted
                                    wrapMode: Text.WordWrap
                                    text: entry.modelData.detalle
                                }
                            }
                        }
                    }
                }

                EmptyState {
                    width: parent.width
                    visible: root.wizard.catalogoListo && root.wizard.eppRows.length === 0
                    scene: "casco"
                    title: "Sin artículos por ahora"
                    text: "Tu área aún no tiene equipo disponible para solicitar."
                }
            }

            Column {
                id: two

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.paso === 2
                topPadding: Theme.s3
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Indica la talla y cuántas unidades necesitas de cada artículo."
                }

                Card {
                    width: parent.width
                    height: rows.height + 2 * padding

                    Column {
                        id: rows

                        width: parent.width

                        Repeater {
                            model: root.wizard.cantidadRows.length

                            EppCantidad {
                                required property int index
                                readonly property var modelData: root.wizard.cantidadRows[index] ?? ({})

                                width: rows.width
                                row: modelData
                                last: index === root.wizard.cantidadRows.length - 1
                                onMas: root.wizard.Increase(index)
                                onMenos: root.wizard.Decrease(index)
                                onTallaSiguiente: root.wizard.IncreaseTalla(index)
                                onTallaAnterior: root.wizard.DecreaseTalla(index)
                            }
                        }
                    }
                }
            }

            Column {
                id: three

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.paso === 3
                topPadding: Theme.s3
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Revisa tu solicitud antes de enviarla."
                }

                Card {
                    width: parent.width
                    height: review.height + 2 * padding

                    Column {
                        id: review

                        width: parent.width

                        Repeater {
                            model: root.wizard.reviewRows.length

                            EPPVisualizer {
                                required property int index

                                width: review.width
                                linea: root.wizard.reviewRows[index] ?? ({})
                            }
                        }
                    }
                }
            }
        }
    }

    BottomBar {
        id: foot

        anchors.bottom: parent.bottom
        width: parent.width

        Button {
            Layout.preferredWidth: 360
            visible: root.wizard.paso > 1
            tone: "outline"
            text: "Volver"
            onTapped: root.wizard.SiguientePaso(root.wizard.paso - 1)
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.paso === 1
            enabled: root.wizard.siguientePaso
            text: "Continuar"
            icon: "arrow_forward"
            iconAfter: true
            onTapped: root.wizard.SiguientePaso(2)
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.paso === 2
            enabled: root.wizard.eppsSelected
            text: "Continuar"
            icon: "arrow_forward"
            iconAfter: true
            onTapped: root.wizard.SiguientePaso(3)
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.paso === 3
            text: "Enviar solicitud"
            icon: "send"
            iconAfter: true
            onTapped: root.section.EnviarSolic()
        }
    }
}

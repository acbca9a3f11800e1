pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velunda.Design
import Velunda.Core

/// The supervisor's request for his team in four stages: the workers, the EPPs, the quantities of each worker
/// and the totals before sending.
SlidePanel {
    id: root

    property var section
    property var wizard

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: root.wizard.typeSolicitud === 2 ? "Repetir solicitud" : "Solicitud para mi equipo"
        onBack: root.section.goOutSolicita()
    }

    Steps {
        id: steps

        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        model: ["Equipo", "Artículos", "Cantidades", "Revisión"]
        current: root.wizard.etapa - 1
    }

    Flickable {
        objectName: "etapas"
        anchors.top: steps.bottom
        anchors.topMargin: Theme.s2
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: pages.height
        clip: true

        Item {
            id: pages

            width: parent.width
            height: [etapa1.height, etapa2.height, etapa3.height, etapa4.height][root.wizard.etapa - 1] ?? 0

            Column {
                id: etapa1

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.etapa === 1
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                Item {
                    width: parent.width
                    height: Theme.button
                    visible: root.wizard.trabajadorRows.length > 0

                    TextLabel {
                        anchors.left: parent.left
                        anchors.right: todos.left
                        anchors.rightMargin: Theme.s2
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        role: "label"
                        text: root.wizard.contadorTrabajadoresSeleccionados === 1 ? "1 trabajador elegido" : root.wizard.contadorTrabajadoresSeleccionados + " trabajadores elegidos"
                    }
                    Button {
                        id: todos

                        anchors.right: parent.right
                        tone: "outline"
                        icon: root.wizard.btnTodos ? "remove_done" : "done_all"
                        text: "Todos"
                        onTapped: root.wizard.SeleccionarTodosLosTrabajadores()
                    }
                }

                Repeater {
                    model: root.wizard.trabajadorRows.length

                    EppTrabajadorCard {
                        required property int index

                        width: etapa1.width
                        trabajador: root.wizard.trabajadorRows[index] ?? ({})
                        onTapped: root.wizard.SeleccionarTrabajadores(trabajador.id, true)
                    }
                }

                EmptyState {
                    width: parent.width
                    visible: root.wizard.trabajadoresListos && root.wizard.trabajadorRows.length === 0
                    scene: "grupo"
                    title: "Sin trabajadores por ahora"
                    text: "No encontramos trabajadores de tu área. Vuelve a intentarlo más tarde."
                }
            }

            Column {
                id: etapa2

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.etapa === 2
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                Row {
                    width: parent.width
                    spacing: Theme.s2
                    visible: root.wizard.eppRows.length > 0

                    Button {
                        id: todosEpp

                        width: root.wizard.plantillaS ? Math.min(implicitWidth, (parent.width - Theme.s2) / 2) : parent.width
                        tone: "outline"
                        icon: root.wizard.btnEPPTodos ? "remove_done" : "done_all"
                        text: root.wizard.btnEPPTodos ? "Quitar todos" : "Elegir todos"
                        onTapped: root.wizard.SeleccionarTodosLosEPPS()
                    }
                    Button {
                        width: parent.width - Theme.s2 - todosEpp.width
                        visible: root.wizard.plantillaS
                        tone: "outline"
                        icon: root.wizard.plantillaSelect ? "" : "library_add_check"
                        text: root.wizard.plantillaSelect ? "Quitar plantilla" : "Plantillas"
                        onTapped: root.wizard.OpenPanelTemplates(true)
                    }
                }

                Chip {
                    visible: root.wizard.plantillaSelect && root.wizard.plantillaNombre !== ""
                    icon: "library_add_check"
                    tone: "ok"
                    text: "Plantilla: " + root.wizard.plantillaNombre
                }

                Repeater {
                    model: root.wizard.eppRows.length

                    Card {
                        id: entry

                        required property int index
                        readonly property var modelData: root.wizard.eppRows[index] ?? ({})

                        width: etapa2.width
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
                id: etapa3

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.etapa === 3
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Toca a cada trabajador para indicar sus tallas y cantidades."
                }

                Repeater {
                    model: root.wizard.userRows.length

                    Card {
                        id: entry2

                        required property int index
                        readonly property var modelData: root.wizard.userRows[index] ?? ({})

                        width: etapa3.width
                        height: Math.max(Theme.rowTall + 2 * Theme.s2, userInfo.implicitHeight + 2 * padding)
                        interactive: true
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.nombre
                        onTapped: root.wizard.TallaEPP(String(modelData.id))

                        RemotePicture {
                            id: userPicture

                            url: entry2.modelData.foto
                            size: "126x126"
                            cover: true
                            round: true
                        }

                        Row {
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.s3

                            Avatar {
                                anchors.verticalCenter: parent.verticalCenter
                                image: userPicture.image
                                initials: (entry2.modelData.nombre ?? "?").charAt(0)
                            }
                            Column {
                                id: userInfo

                                width: parent.width - 126 - Theme.icon - 2 * Theme.s3
                                anchors.verticalCenter: parent.verticalCenter

                                TextLabel {
                                    width: parent.width
                                    role: "rowTitle"
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    text: entry2.modelData.nombre
                                }
                                TextLabel {
                                    width: parent.width
                                    role: "caption"
                                    color: !entry2.modelData.check ? Theme.muted : modelData.completo ? Theme.ok : Theme.copper
                                    text: !entry2.modelData.check ? "Sin cantidades" : modelData.completo ? "Completo" : "Incompleto"
                                }
                            }
                            Icon {
                                objectName: "marca"
                                anchors.verticalCenter: parent.verticalCenter
                                name: !entry2.modelData.check ? "chevron_right" : modelData.completo ? "check_circle" : "error"
                                color: !entry2.modelData.check ? Theme.muted : modelData.completo ? Theme.ok : Theme.copper
                            }
                        }
                    }
                }
            }

            Column {
                id: etapa4

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.etapa === 4
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Revisa el total de tu equipo antes de enviar: " + root.wizard.contadorTrabajadoresSeleccionados + (root.wizard.contadorTrabajadoresSeleccionados === 1 ? " trabajador, " : " trabajadores, ") + root.wizard.totalUnidades + (root.wizard.totalUnidades === 1 ? " unidad." : " unidades.")
                }

                Card {
                    width: parent.width
                    height: review.height + 2 * padding

                    Column {
                        id: review

                        width: parent.width

                        Repeater {
                            model: root.wizard.reviewRows.length

                            Item {
                                id: entry3

                                required property int index
                                readonly property var modelData: root.wizard.reviewRows[index] ?? ({})

                                width: review.width
                                height: Theme.row

                                Column {
                                    anchors.left: parent.left
                                    anchors.right: amount.left
                                    anchors.rightMargin: Theme.s2
                                    anchors.verticalCenter: parent.verticalCenter

                                    TextLabel {
                                        width: parent.width
                                        role: "rowTitle"
                                        elide: Text.ElideRight
                                        text: entry3.modelData.nombre
                                    }
                                    TextLabel {
                                        visible: entry3.modelData.talla !== ""
                                        role: "caption"
                                        color: Theme.muted
                                        text: entry3.modelData.talla
                                    }
                                }
                                TextLabel {
                                    id: amount

                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    role: "title"
                                    color: entry3.modelData.cantidad > 0 ? Theme.ink : Theme.disabledInk
                                    text: "× " + entry3.modelData.cantidad
                                }
                                Rectangle {
                                    visible: !entry3.modelData.ultima
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: Theme.border
                                    color: Theme.line
                                }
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
            visible: root.wizard.etapa > 2
            tone: "outline"
            text: "Equipo"
            icon: "groups"
            onTapped: root.wizard.AbrirMenu(1)
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.etapa === 1
            tone: root.wizard.siguienteTrabajadorActivo ? "primary" : "outline"
            text: "Continuar"
            icon: "arrow_forward"
            iconAfter: true
            onTapped: root.wizard.Paso2()
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.etapa === 2
            tone: root.wizard.siguienteEppActivo ? "primary" : "outline"
            text: "Continuar"
            icon: "arrow_forward"
            iconAfter: true
            onTapped: root.wizard.SiguientePaso(3)
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.etapa === 3
            enabled: root.wizard.btnSeleccionados
            text: "Revisar"
            icon: "arrow_forward"
            iconAfter: true
            onTapped: root.wizard.SiguientePaso(4)
        }
        Button {
            Layout.fillWidth: true
            visible: root.wizard.etapa === 4
            text: "Enviar solicitud"
            icon: "send"
            iconAfter: true
            onTapped: root.section.EnviarSolic()
        }
    }
}

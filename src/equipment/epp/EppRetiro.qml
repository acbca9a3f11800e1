pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velunda.Design

/// The pick-up: the requests ready to be picked up, and the confirmation of what was received.
SlidePanel {
    id: root

    property var section
    property var retiro

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: "Retiro de EPP"
        onBack: root.section.goOutRetiro()
    }

    Flickable {
        objectName: "retiros"
        anchors.top: bar.bottom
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

            TextLabel {
                width: parent.width
                visible: root.retiro.rows.length > 0
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: "Tu equipo está listo en bodega. Al retirarlo, confirma aquí lo que recibiste."
            }

            Repeater {
                model: root.retiro.rows

                ListRow {
                    required property var modelData
                    required property int index

                    width: content.width
                    boxed: true
                    icon: "inventory_2"
                    title: "N.º " + modelData.codigo
                    subtitle: modelData.fecha
                    chip: modelData.estado
                    chipTone: "ok"
                    onTapped: root.retiro.showMeTheticket(index)
                }
            }

            EmptyState {
                width: parent.width
                visible: root.retiro.cargado && root.retiro.rows.length === 0
                scene: "bandeja"
                title: "Nada por retirar"
                text: "Cuando bodega prepare tu equipo, aparecerá aquí para que confirmes el retiro."
            }
        }
    }

    EppDetalle {
        id: detalle

        section: root.section
        opacity: root.section.veloEpprecibidos || root.section.veloEpprecibidosJefe ? 1 : 0
        titulo: "Retiro N.º " + root.retiro.retiroCodigo
        estado: root.retiro.quants.length > 0 ? "Marca lo que recibiste" : "Confirma el retiro completo"
        persona: root.retiro.persona
        lineas: root.retiro.lineas
        trabajadores: root.retiro.trabajadores
        openVis: root.retiro.openVis
        equipo: root.retiro.quants.length === 0
        onCerrar: root.section.cerrarRecibido()
        onVerTrabajadores: root.retiro.VerMasTrabajadores()
        pie: BottomBar {
            width: detalle.width

            Button {
                Layout.fillWidth: true
                enabled: root.retiro.aceptar
                text: "Confirmar retiro"
                icon: "task_alt"
                onTapped: root.section.checkSolicitudDespacho()
            }
        }

        Card {
            width: parent.width
            height: receipt.height + 2 * padding
            visible: root.retiro.quants.length > 0

            Column {
                id: receipt

                width: parent.width

                Repeater {
                    model: root.retiro.quants.length

                    Item {
                        id: entry

                        required property int index
                        readonly property var modelData: root.retiro.quants[index] ?? ({})

                        width: receipt.width
                        height: line.height + Theme.stepperKey + 2 * Theme.s2

                        TapArea {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: line.height + Theme.s2
                            Accessible.role: Accessible.CheckBox
                            Accessible.name: entry.modelData.titulo ?? ""
                            Accessible.checked: entry.modelData.marcado ?? false
                            onTapped: root.retiro.selected(entry.index)
                        }
                        Row {
                            id: line

                            y: Theme.s2
                            width: parent.width
                            spacing: Theme.s3

                            EppCheck {
                                anchors.verticalCenter: parent.verticalCenter
                                checked: entry.modelData.marcado ?? false
                            }
                            Column {
                                width: parent.width - 84 - Theme.s3
                                anchors.verticalCenter: parent.verticalCenter

                                TextLabel {
                                    width: parent.width
                                    role: "rowTitle"
                                    wrapMode: Text.WordWrap
                                    text: entry.modelData.titulo ?? ""
                                }
                                TextLabel {
                                    width: parent.width
                                    role: "caption"
                                    color: Theme.muted
                                    wrapMode: Text.WordWrap
                                    text: entry.modelData.detalle ?? ""
                                }
                            }
                        }
                        TextLabel {
                            anchors.right: stepper.left
                            anchors.rightMargin: Theme.s2
                            anchors.verticalCenter: stepper.verticalCenter
                            role: "label"
                            color: entry.modelData.marcado ? Theme.ink : Theme.disabledInk
                            text: "Recibido"
                        }
                        Stepper {
                            id: stepper

                            anchors.right: parent.right
                            anchors.top: line.bottom
                            anchors.topMargin: Theme.s1
                            value: entry.modelData.cantidad ?? 0
                            minimum: entry.modelData.baja ? modelData.cantidad - 1 : (modelData.cantidad ?? 0)
                            maximum: entry.modelData.sube ? modelData.cantidad + 1 : (modelData.cantidad ?? 0)
                            onIncreased: root.retiro.increase(entry.index)
                            onDecreased: root.retiro.decrease(entry.index)
                        }
                        Rectangle {
                            visible: !entry.modelData.ultima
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

    PopUp {
        opacity: root.section.veloNotAll ? 1 : 0
        icon: "rule"
        textFormat: Text.PlainText
        text: "No marcaste todo lo solicitado. ¿Recibiste menos de lo que pediste?"

        Button {
            width: parent.width
            text: "Sí, confirmar lo recibido"
            onTapped: root.section.EnviarFinish()
        }
        Button {
            width: parent.width
            tone: "outline"
            text: "Revisar"
            onTapped: root.section.cerrarNotAll()
        }
    }

    PopUp {
        opacity: root.section.veloSendSolicitudDespacho ? 1 : 0
        icon: "task_alt"
        iconFill: Theme.okFill
        iconInk: Theme.ok
        textFormat: Text.PlainText
        text: "¡Retiro confirmado! Gracias por cuidarte."

        Button {
            width: parent.width
            text: "Listo"
            onTapped: root.section.closeSendFinish()
        }
    }
}

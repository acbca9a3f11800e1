pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velunda.Design

/// The footwear panel: pairs per size, their sum against the most that may be asked, and the accept.
SlidePanel {
    id: root

    property var panel

    color: Theme.page
    opacity: root.panel.abierto ? 1 : 0

    Header {
        id: bar

        width: parent.width
        title: "Tallas de calzado"
        onBack: root.panel.Cerrar()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: pane.height
        clip: true

        Column {
            id: pane

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: "Reparte los pares entre las tallas que necesitas. La suma no puede pasar la cantidad máxima."
            }

            Row {
                id: figures

                width: parent.width
                spacing: Theme.cardGap

                Repeater {
                    model: [root.panel.cantidadActualHtml, root.panel.maxCantidadHtml]

                    Card {
                        id: figureCard

                        required property string modelData

                        width: (figures.width - Theme.cardGap) / 2
                        height: 3 * Theme.size["body"] * 1.2 + 2 * padding

                        Text {
                            id: figure

                            width: parent.width
                            color: Theme.ink
                            font.family: Theme.face
                            font.pixelSize: Theme.size["body"]
                            lineHeight: 1.2
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            text: figureCard.modelData
                        }
                    }
                }
            }

            EppDropTalla {
                width: parent.width
                drop: root.panel.tallaDrop
            }

            Card {
                width: parent.width
                height: rows.height + 2 * padding

                Column {
                    id: rows

                    width: parent.width

                    Repeater {
                        model: root.panel.rows.length

                        Item {
                            id: line

                            required property int index
                            readonly property var row: root.panel.rows[index] ?? ({})

                            width: rows.width
                            height: Theme.stepperRow

                            Rectangle {
                                id: mark

                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: 36
                                height: 36
                                radius: 18
                                color: line.row.elegida ? Theme.primary : "transparent"
                                border.width: 4
                                border.color: line.row.elegida ? Theme.primary : Theme.line
                            }
                            TapArea {
                                anchors.left: parent.left
                                anchors.right: stepper.left
                                height: parent.height
                                onTapped: root.panel.Seleccionar(line.index)
                            }
                            Stepper {
                                id: stepper

                                anchors.left: mark.right
                                anchors.leftMargin: Theme.s3
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                title: "Talla " + (line.row.titulo ?? "")
                                value: Number(line.row.cantidad ?? 0)
                                minimum: line.row.baja ? value - 1 : value
                                maximum: line.row.sube ? value + 1 : value
                                divider: line.index < root.panel.rows.length - 1
                                onIncreased: root.panel.Increase(line.index)
                                onDecreased: root.panel.Decrease(line.index)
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
            Layout.fillWidth: true
            enabled: root.panel.aceptartallaBtn
            text: "Aceptar tallas"
            icon: "check"
            iconAfter: true
            onTapped: root.panel.Aceptar()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Velunda.Design

/// The size panel: before the first request, the worker gives his size for every article that comes in sizes.
SlidePanel {
    id: root

    property var section
    property var wizard

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: "Tus tallas"
        onBack: root.section.OpenTallas(false)
    }

    Flickable {
        objectName: "tallas"
        anchors.top: bar.bottom
        anchors.bottom: foot.top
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

            Row {
                width: parent.width
                spacing: Theme.s3

                Illustration {
                    width: 264
                    height: 264
                    scene: "botas"
                }
                TextLabel {
                    width: parent.width - 264 - Theme.s3
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: "Antes de pedir tu equipo necesitamos tus tallas. Revisa cada artículo y guárdalas."
                }
            }

            Card {
                width: parent.width
                height: rows.height + 2 * padding

                Column {
                    id: rows

                    width: parent.width

                    Repeater {
                        model: root.wizard.tallaRows.length

                        Item {
                            required property int index
                            readonly property var modelData: root.wizard.tallaRows[index] ?? ({})

                            width: rows.width
                            height: Theme.stepperRow

                            TextLabel {
                                anchors.left: parent.left
                                anchors.right: selector.left
                                anchors.rightMargin: Theme.s2
                                anchors.verticalCenter: parent.verticalCenter
                                role: "rowTitle"
                                wrapMode: Text.WordWrap
                                text: modelData.titulo
                            }
                            Row {
                                id: selector

                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Theme.s1

                                StepperKey {
                                    icon: "chevron_left"
                                    name: "Talla anterior"
                                    enabled: modelData.baja
                                    onTapped: root.wizard.TallaAnterior(index)
                                }
                                TextLabel {
                                    width: 180
                                    height: Theme.stepperKey
                                    role: "title"
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 30
                                    text: modelData.talla
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                                StepperKey {
                                    icon: "chevron_right"
                                    name: "Talla siguiente"
                                    enabled: modelData.sube
                                    onTapped: root.wizard.TallaSiguiente(index)
                                }
                            }
                            Rectangle {
                                visible: index < root.wizard.tallaRows.length - 1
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

    BottomBar {
        id: foot

        anchors.bottom: parent.bottom
        width: parent.width

        Button {
            Layout.fillWidth: true
            enabled: root.wizard.tallasSelected
            text: "Guardar tallas"
            icon: "save"
            onTapped: root.wizard.Send()
        }
    }
}

pragma ComponentBehavior: Bound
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

                        NewSetTallas {
                            required property int index

                            width: rows.width
                            fila: root.wizard.tallaRows[index] ?? ({})
                            last: index === root.wizard.tallaRows.length - 1
                            onSiguiente: root.wizard.TallaSiguiente(index)
                            onAnterior: root.wizard.TallaAnterior(index)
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

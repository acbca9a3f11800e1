import QtQuick
import QtQuick.Layouts
import Velunda.Design

/// The template picker: one template chosen, then applied to the request being built.
SlidePanel {
    id: root

    property var wizard
    property var picker

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: "Plantillas"
        subtitle: "Un grupo de artículos de una vez"
        onBack: root.wizard.OpenPanelTemplates(false)
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: list.height
        clip: true

        Column {
            id: list

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            Repeater {
                model: root.picker.plantillas.length

                Card {
                    required property int index
                    readonly property var modelData: root.picker.plantillas[index] ?? ({})

                    width: list.width
                    height: Math.max(Theme.row, body.height + 2 * padding)
                    interactive: true
                    color: modelData.selected ? Qt.rgba(40 / 255, 198 / 255, 207 / 255, 25 / 255) : Theme.surface
                    border.color: modelData.selected ? Theme.action : Theme.line
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.titulo
                    Accessible.checked: modelData.selected
                    onTapped: root.picker.SeleccionarPlantilla(modelData.id)

                    Column {
                        id: body

                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.s1

                        TextLabel {
                            width: parent.width
                            role: "rowTitle"
                            wrapMode: Text.WordWrap
                            text: modelData.titulo
                        }
                        TextLabel {
                            width: parent.width
                            role: "caption"
                            color: Theme.muted
                            wrapMode: Text.WordWrap
                            text: modelData.descripcion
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
            enabled: root.picker.confirm
            text: "Aplicar plantilla"
            onTapped: root.picker.Confirmar()
        }
    }
}

pragma ComponentBehavior: Bound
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

                Plantilla {
                    required property int index

                    width: list.width
                    plantilla: root.picker.plantillas[index] ?? ({})
                    onTapped: root.picker.SeleccionarPlantilla(plantilla.id)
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

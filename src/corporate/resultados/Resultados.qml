pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Corporate

ResultadosManager {
    id: section

    // The further indicators' icons, by place (tab id - 2).
    readonly property var iconSprites: ["precision_manufacturing", "savings", "water_drop"]

    tabCount: 5

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Resultados"
        subtitle: "Indicadores del mes"
        onBack: section.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: list.implicitHeight + 2 * Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            Illustration {
                width: parent.width
                height: 420
                radius: Theme.radiusCard
                source: Qt.resolvedUrl("resultados.svg")
            }

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: "Elige un mes para ver cómo nos fue en seguridad, producción y costos."
            }

            Repeater {
                model: section.meses

                ResultadosMesButton {
                    width: list.width
                    onTapped: section.LoadDetalleData(mes, anio)
                }
            }
        }
    }

    // A month's results, on tabs.
    PanelView {
        z: 2
        panel: section.resultadosPanel
        color: Theme.page

        Header {
            id: panelBar

            title: "Resultados"
            subtitle: section.currentMonthName
            onBack: section.BackButton()
        }

        Tabs {
            id: tabs

            anchors.top: panelBar.bottom
            width: parent.width
            model: section.buttonTitlesText
            current: section.currentID
            onPicked: index => section.SetResultados(index)
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: panelBar.height + tabs.height

            TRIFRPanel {
                manager: section
            }

            KPIPanel {
                manager: section
            }

            GenericResultadosPanel {
                manager: section
                iconSprites: section.iconSprites
            }
        }
    }
}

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

                ListRow {
                    required property string titulo
                    required property int mes
                    required property int anio
                    required property bool active

                    width: list.width
                    visible: active
                    boxed: true
                    icon: "insights"
                    title: titulo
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

            // Safety.
            ResultadosTab {
                panel: section.trifrPanel
                heading: section.seguridadTitleLines
                drawing: "casco"
                banner: section.colorBanner
                firstCaption: "Acumulado"
                firstValue: section.acumuladoText
                secondCaption: "Meta"
                secondValue: section.targetText
                note: section.seguridadTitle
            }

            // Month and day KPI.
            ResultadosTab {
                panel: section.kpiPanel
                heading: "KPI de " + section.currentMonthName
                drawing: "rajo"
                banner: section.mesAcumuladoBanner
                firstCaption: "Real del mes"
                firstValue: section.mesAcumuladoText
                secondCaption: "Meta del mes"
                secondValue: section.mesTargetText
                secondBanner: section.diaAcumuladoBanner
                thirdCaption: "Real del día"
                thirdValue: section.diaAcumuladoText
                fourthCaption: "Meta del día"
                fourthValue: section.diaTargetText
            }

            // Every further indicator.
            ResultadosTab {
                panel: section.genericPanel
                heading: section.genericTitleText
                icon: section.iconSprites[section.genericIcon] ?? ""
                banner: section.genericColor
                firstCaption: "Real"
                firstValue: section.genericAcumuladoText
                secondCaption: "Meta"
                secondValue: section.genericTargetText
                thirdCaption: "Variación"
                thirdValue: section.gananciaText
                thirdColor: section.genericColor
            }
        }
    }
}

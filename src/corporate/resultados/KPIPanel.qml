import QtQuick
import Velunda.Corporate

/// The KPI tab of a month's results: the month's and the day's values against their targets.
ResultadosPanels {
    required property ResultadosManager manager

    panel: manager.kpiPanel
    heading: "KPI de " + manager.currentMonthName
    drawing: "rajo"
    banner: manager.mesAcumuladoBanner
    firstCaption: "Real del mes"
    firstValue: manager.mesAcumuladoText
    secondCaption: "Meta del mes"
    secondValue: manager.mesTargetText
    secondBanner: manager.diaAcumuladoBanner
    thirdCaption: "Real del día"
    thirdValue: manager.diaAcumuladoText
    fourthCaption: "Meta del día"
    fourthValue: manager.diaTargetText
}

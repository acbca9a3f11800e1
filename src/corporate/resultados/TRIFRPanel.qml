import QtQuick
import Velunda.Corporate

/// The safety tab of a month's results: the safety indicator, its accumulated value against its target.
ResultadosPanels {
    required property ResultadosManager manager

    panel: manager.trifrPanel
    heading: manager.seguridadTitleLines
    drawing: "casco"
    banner: manager.colorBanner
    firstCaption: "Acumulado"
    firstValue: manager.acumuladoText
    secondCaption: "Meta"
    secondValue: manager.targetText
    note: manager.seguridadTitle
}

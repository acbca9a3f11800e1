import QtQuick
import Velunda.Corporate

/// The tab of every further indicator of a month's results, filled for the tab chosen, with its own icon.
ResultadosPanels {
    required property ResultadosManager manager
    /// The further indicators' icons, by place (tab id - 2).
    property var iconSprites: []

    panel: manager.genericPanel
    heading: manager.genericTitleText
    icon: iconSprites[manager.genericIcon] ?? ""
    banner: manager.genericColor
    firstCaption: "Real"
    firstValue: manager.genericAcumuladoText
    secondCaption: "Meta"
    secondValue: manager.genericTargetText
    thirdCaption: "Variación"
    thirdValue: manager.gananciaText
    thirdColor: manager.genericColor
}

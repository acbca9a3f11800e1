pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Equipment

/// The size chart over the whole section: the figure with its measurements beside it, and the size buttons of
/// the four kinds below.
TallasRopa {
    id: chart

    readonly property var etiquetas: ["Pecho", "Cintura", "Cadera", "Largo"]
    readonly property var medidas: chart.hombre ? chart.tallasHombre : chart.tallasMujer

    anchors.fill: parent
    visible: opacity > 0
    opacity: chart.isOpen ? 1 : 0
    enabled: chart.isOpen

    Rectangle {
        anchors.fill: parent
        color: Theme.page

        TapArea {
            anchors.fill: parent
            blocking: true
        }
    }

    Header {
        id: bar

        width: parent.width
        title: "Tabla de tallas"
        subtitle: chart.hombre ? "Hombre" : "Mujer"
        onBack: chart.CloseTalla()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            Card {
                width: parent.width
                height: figure.height + 2 * padding

                Row {
                    id: figure

                    width: parent.width
                    spacing: Theme.s3

                    Image {
                        width: 360
                        height: 720
                        sourceSize.width: 360
                        sourceSize.height: 720
                        fillMode: Image.PreserveAspectFit
                        source: chart.hombre ? Qt.resolvedUrl("figura-hombre.svg") : Qt.resolvedUrl("figura-mujer.svg")
                        Accessible.name: chart.hombre ? "Figura de hombre" : "Figura de mujer"
                    }

                    Column {
                        width: parent.width - 360 - Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.s3

                        Repeater {
                            model: chart.etiquetas

                            delegate: Column {
                                id: entry

                                required property int index
                                required property string modelData

                                width: parent.width
                                spacing: 0

                                TextLabel {
                                    role: "label"
                                    color: Theme.muted
                                    text: entry.modelData
                                }
                                TextLabel {
                                    width: parent.width
                                    role: "title"
                                    wrapMode: Text.WordWrap
                                    text: chart.medidas[entry.index] !== "" ? chart.medidas[entry.index] : "—"
                                }
                            }
                        }
                    }
                }
            }

            TallasFila {
                width: parent.width
                title: "Pantalones"
                kind: TallasRopa.Numero
                model: chart.botonesNumero
                onPicked: id => chart.OpenInfo(TallasRopa.Numero, id)
            }
            TallasFila {
                width: parent.width
                title: "Poleras y camisas"
                kind: TallasRopa.Letra
                model: chart.botonesLetras
                onPicked: id => chart.OpenInfo(TallasRopa.Letra, id)
            }
            TallasFila {
                width: parent.width
                title: "Chaquetas"
                kind: TallasRopa.Chaqueta
                model: chart.botonesChaquetas
                onPicked: id => chart.OpenInfo(TallasRopa.Chaqueta, id)
            }
            TallasFila {
                width: parent.width
                title: "Micropolar"
                kind: TallasRopa.MicroPolar
                model: chart.botonesMicroPolar
                onPicked: id => chart.OpenInfo(TallasRopa.MicroPolar, id)
            }
        }
    }
}

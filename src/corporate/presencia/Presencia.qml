import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.Corporate

PresenciaManager {
    id: section

    /// The building buttons' colours, by position.
    readonly property var edificioColors: ["#0A6673", "#A64A17", "#1A5199", "#17623A", "#754A00", "#07434C"]
    readonly property var layerTitles: ["Presencia nacional", "Empresas", "Edificios", "Sedes", "Estaciones de servicio", "Sede"]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 2
        title: section.layerTitles[section.currentLayer]
        subtitle: "Ostrana"
        onBack: section.BackButton()
    }

    Item {
        id: layers

        anchors.fill: parent
        anchors.topMargin: bar.height

        // Plants
        PanelView {
            panel: section.layer0

            // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
            // qmllint disable unqualified
            ListView {
                anchors.fill: parent
                model: section.presenciaStored
                spacing: Theme.cardGap
                topMargin: Theme.s3
                bottomMargin: Theme.s3
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                header: Column {
                    width: ListView.view.width
                    spacing: Theme.s3
                    bottomPadding: Theme.s3

                    Illustration {
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        height: 420
                        source: Qt.resolvedUrl("../art/presencia.svg")
                        radius: Theme.radiusCard
                    }

                    TextLabel {
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        role: "body"
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: "Operamos plantas, oficinas y estaciones de servicio de norte a sur. Elija una planta para ver sus empresas y sedes."
                    }
                }
                delegate: PresenciaMainButtons {
                    onTapped: section.OpenSection(index)
                }
            }
            // qmllint enable unqualified
        }

        // Companies
        PanelView {
            panel: section.layer1

            // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
            // qmllint disable unqualified
            ListView {
                anchors.fill: parent
                model: section.empresaStored
                spacing: Theme.cardGap
                topMargin: Theme.s3
                bottomMargin: Theme.s3
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: PresenciaMainButtons {
                    onTapped: section.OpenSection(index)
                }
            }
            // qmllint enable unqualified
        }

        // Buildings
        PanelView {
            panel: section.layer2

            Column {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.s3

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Cada edificio muestra cuántas sedes reúne. Toque uno para verlas."
                }

                Grid {
                    columns: 2
                    spacing: Theme.cardGap

                    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
                    // qmllint disable unqualified
                    Repeater {
                        model: section.edificiosButtons

                        Rectangle {
                            id: edificio

                            required property int index
                            required property bool active
                            required property bool shown
                            required property int edificioCounter

                            width: (984 - Theme.cardGap) / 2
                            height: 300
                            radius: Theme.radiusCard
                            color: section.edificioColors[index]
                            visible: active && shown
                            Accessible.role: Accessible.Button
                            Accessible.name: "Edificio " + (index + 1)
                            Accessible.onPressAction: section.SelectEdificio(index, color)

                            Icon {
                                x: Theme.s3
                                y: Theme.s3
                                name: "apartment"
                                size: Theme.iconTile
                                color: Theme.surface
                            }

                            TextLabel {
                                x: Theme.s3
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: Theme.s3
                                role: "title"
                                color: Theme.surface
                                text: "Edificio " + (edificio.index + 1)
                            }

                            Rectangle {
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.margins: Theme.s3
                                width: Math.max(height, count.implicitWidth + Theme.s3)
                                height: 84
                                radius: height / 2
                                color: Theme.surface

                                TextLabel {
                                    id: count

                                    anchors.centerIn: parent
                                    role: "label"
                                    color: edificio.color
                                    text: edificio.edificioCounter
                                }
                            }

                            TapArea {
                                anchors.fill: parent
                                onTapped: section.SelectEdificio(edificio.index, edificio.color)
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }

        // Sites
        PanelView {
            panel: section.layer3

            // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
            // qmllint disable unqualified
            ListView {
                anchors.fill: parent
                model: section.sedesStored
                spacing: Theme.cardGap
                topMargin: Theme.s3
                bottomMargin: Theme.s3
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: Item {
                    id: sede

                    required property int id
                    required property bool eds
                    required property string sedeName
                    required property int counter
                    required property string color
                    required property bool active

                    width: ListView.view.width
                    height: active ? row.height : 0
                    visible: active

                    PictureRow {
                        id: row

                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        title: sede.sedeName
                        subtitle: sede.eds ? "Con estaciones de servicio" : "Oficinas y faenas"
                        mark: sede.color
                        count: sede.counter
                        onTapped: section.SelectSede(sede.id)
                    }
                }
            }
            // qmllint enable unqualified
        }

        // Service stations
        PanelView {
            panel: section.layer4

            // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
            // qmllint disable unqualified
            ListView {
                anchors.fill: parent
                model: section.edsStored
                spacing: Theme.cardGap
                topMargin: Theme.s3
                bottomMargin: Theme.s3
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: Item {
                    id: eds

                    required property int id
                    required property string nombre
                    required property bool active

                    width: ListView.view.width
                    height: active ? stationRow.height : 0
                    visible: active

                    PictureRow {
                        id: stationRow

                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        title: eds.nombre
                        subtitle: "Estación de servicio"
                        mark: section.tempColor
                        onTapped: section.SelectEDS(eds.id)
                    }
                }
            }
            // qmllint enable unqualified
        }

        // Site information
        PanelView {
            panel: section.layer5

            Card {
                id: info

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                height: infoColumn.implicitHeight + 2 * padding
                opacity: section.mainInfoAlpha
                visible: opacity > 0

                Column {
                    id: infoColumn

                    width: parent.width
                    spacing: Theme.s2

                    Row {
                        spacing: Theme.s2

                        IconDisc {
                            icon: "place"
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 984 - 2 * Theme.cardPadding - 126 - Theme.s2

                            TextLabel {
                                role: "caption"
                                color: Theme.muted
                                text: "Dirección"
                            }

                            TextLabel {
                                width: parent.width
                                role: "rowTitle"
                                wrapMode: Text.WordWrap
                                text: section.direccionText
                            }
                        }
                    }

                    Row {
                        spacing: Theme.s2

                        IconDisc {
                            icon: "call"
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter

                            TextLabel {
                                role: "caption"
                                color: Theme.muted
                                text: "Teléfono"
                            }

                            TextLabel {
                                role: "rowTitle"
                                text: section.telefonoText
                            }
                        }
                    }

                    Link {
                        width: parent.width
                        visible: section.mapUrl !== ""
                        text: "Para ver cómo llegar, haga clic aquí"
                        onTapped: section.OpenPathMap()
                    }

                    TextLabel {
                        width: parent.width
                        visible: section.mapUrl === ""
                        role: "caption"
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: "Esta sede aún no tiene su ubicación en el mapa."
                    }
                }
            }

            Item {
                id: miniMap

                x: Theme.margin
                anchors.top: info.bottom
                anchors.topMargin: Theme.s3
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.s3
                width: parent.width - 2 * Theme.margin
            }

            Item {
                id: pathMap

                anchors.fill: parent
            }

            Rectangle {
                id: frame

                readonly property Item area: section.mapType === 1 ? pathMap : miniMap

                x: area.x
                y: area.y
                width: area.width
                height: area.height
                radius: section.mapType === 1 ? 0 : Theme.radiusCard
                color: Theme.tint
                clip: true
                opacity: section.iFrameAlpha
                visible: section.isIFrameOpen && opacity > 0

                WebPage {
                    anchors.fill: parent
                    url: section.isIFrameOpen ? section.mapUrl : ""
                }
            }
        }
    }
}

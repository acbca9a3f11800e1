pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Corporate

NosotrosManager {
    id: section

    // The history's year icons, by the year's place.
    readonly property var historiaAnioSprites: ["flag", "construction", "factory", "local_shipping", "eco", "rocket_launch"]

    PanelView {
        panel: section.mainPanel
        color: Theme.page

        Header {
            id: bar

            z: 1
            title: "Nosotros"
            subtitle: "Conoce Talvora"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: menu.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: menu

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.cardGap

                Illustration {
                    width: parent.width
                    height: 420
                    radius: Theme.radiusCard
                    scene: "rajo"
                }

                Repeater {
                    model: [{
                            "title": "Ubicación",
                            "subtitle": "Dónde estamos",
                            "icon": "place"
                        }, {
                            "title": "Quiénes somos",
                            "subtitle": "Visión, misión y valores",
                            "icon": "groups"
                        }, {
                            "title": "Historia",
                            "subtitle": "Los hitos de nuestra faena",
                            "icon": "history_edu"
                        }, {
                            "title": "Propiedad",
                            "subtitle": "Nuestros dueños",
                            "icon": "account_balance"
                        }, {
                            "title": "Equipo ejecutivo",
                            "subtitle": "Quiénes nos dirigen",
                            "icon": "badge"
                        }]

                    NosotrosMenuButton {
                        width: menu.width
                        onTapped: section.SetSection(id, title)
                    }
                }
            }
        }
    }

    PanelPage {
        panel: section.ubicacionPanel
        title: "Ubicación"
        onBack: section.BackButton()

        Illustration {
            width: parent.width
            height: 600
            radius: Theme.radiusCard
            source: Qt.resolvedUrl("ubicacion.svg")
        }

        TextLabel {
            width: parent.width
            role: "title"
            wrapMode: Text.WordWrap
            text: section.ubicacionTitle
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.ubicacionInfo
        }
    }

    PanelPage {
        panel: section.quienesPanel
        title: "Quiénes somos"
        onBack: section.BackButton()

        TextLabel {
            width: parent.width
            role: "title"
            wrapMode: Text.WordWrap
            text: section.quienesTitle
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.quienesInfo
        }

        QuienesItem {
            width: parent.width
            caption: "Visión"
            icon: "visibility"
            text: section.quienesVision
        }

        QuienesItem {
            width: parent.width
            caption: "Misión"
            icon: "flag"
            text: section.quienesMision
        }

        Row {
            width: parent.width
            spacing: Theme.s2

            NosotrosPicture {
                width: (parent.width - 2 * Theme.s2) / 3
                image: section.culturaImg
                title: section.culturaTitulo
            }

            NosotrosPicture {
                width: (parent.width - 2 * Theme.s2) / 3
                image: section.excelenciaImg
                title: section.excelenciaTitulo
            }

            NosotrosPicture {
                width: (parent.width - 2 * Theme.s2) / 3
                image: section.cobreImg
                title: section.cobreTitulo
            }
        }
    }

    PanelPage {
        panel: section.historiaPanel
        title: "Historia"
        onBack: section.BackButton()

        Repeater {
            model: section.historia

            NosotrosHistoriaAnio {
                width: parent.width
                icons: section.historiaAnioSprites
            }
        }
    }

    PanelPage {
        panel: section.propiedadPanel
        title: "Propiedad"
        onBack: section.BackButton()

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.propiedadInfo
        }

        Repeater {
            model: [section.varnInfo, section.oltessaMMInfo, section.oltessaCorpInfo]

            PropiedadEmpresa {
                width: parent.width
            }
        }
    }

    PanelPage {
        panel: section.equipoPanel
        title: "Equipo ejecutivo"
        onBack: section.BackButton()

        Repeater {
            model: section.equipo

            NosotrosEquipoButton {
                width: parent.width
                onTapped: section.SetEquipo(id, caption)
            }
        }
    }

    // One member of the executive team.
    PanelView {
        panel: section.equipoInfoPanel
        color: Theme.page

        Header {
            id: infoBar

            z: 1
            title: section.equipoNameText
            subtitle: "Equipo ejecutivo"
            onBack: section.BackButton()
        }

        Flickable {
            id: infoScroll

            anchors.fill: parent
            anchors.topMargin: infoBar.height
            contentHeight: infoColumn.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Connections {
                target: section
                function onEquipoScrollResetChanged() {
                    infoScroll.contentY = 0;
                }
            }

            Column {
                id: infoColumn

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 420
                    radius: 210
                    color: Theme.tint

                    RoundImage {
                        id: teamPicture

                        anchors.fill: parent
                        radius: 210
                        image: section.equipoEncargadoPic
                    }

                    Spinner {
                        anchors.centerIn: parent
                        visible: !teamPicture.ready
                    }
                }

                TextLabel {
                    width: parent.width
                    role: "title"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: section.equipoEncargadoText
                }

                TextLabel {
                    width: parent.width
                    role: "label"
                    color: Theme.action
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: section.equipoNameText
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.equipoInfoText
                }
            }
        }
    }
}

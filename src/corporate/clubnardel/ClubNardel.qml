pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.Corporate

ClubNardelManager {
    id: section

    readonly property var basicCaptions: ["Día", "Horario", "Valor", "Lugar"]
    readonly property var basicIcons: ["event", "schedule", "payments", "place"]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Club Nardel"
        subtitle: "Clubes y talleres"
        onBack: section.BackButton()
    }

    Flickable {
        objectName: "clubes"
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

            TextLabel {
                role: "title"
                text: "Sin copago"
            }

            Repeater {
                model: section.sinCopago

                ClubRow {
                    onTapped: section.OpenClub(0, index)
                }
            }

            TextLabel {
                role: "title"
                text: "Con copago"
            }

            Repeater {
                model: section.conCopago

                ClubRow {
                    onTapped: section.OpenClub(1, index)
                }
            }

            Rectangle {
                width: parent.width
                height: anexo.implicitHeight + 2 * Theme.s3
                radius: Theme.radiusCard
                color: Theme.copperTint
                visible: section.anexoText !== ""

                Row {
                    x: Theme.s3
                    y: Theme.s3
                    spacing: Theme.s2

                    Icon {
                        name: "info"
                        color: Theme.copper
                    }

                    TextLabel {
                        id: anexo

                        width: 984 - 2 * Theme.s3 - Theme.icon - Theme.s2
                        role: "caption"
                        color: Theme.ink
                        wrapMode: Text.WordWrap
                        text: section.anexoText
                    }
                }
            }
        }
    }

    // The club's information.
    PanelView {
        z: 2
        panel: section.infoPanel
        color: Theme.page

        Header {
            id: infoBar

            title: section.infoTitleText
            subtitle: section.pagoMode ? "Con copago" : "Sin copago"
            onBack: section.BackButton()
        }

        Flickable {
            objectName: "club"
            anchors.fill: parent
            anchors.topMargin: infoBar.height
            anchors.bottomMargin: reservar.height + 2 * Theme.s3
            contentHeight: infoColumn.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: infoColumn

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Rectangle {
                    width: parent.width
                    height: 480
                    radius: Theme.radiusCard
                    color: Theme.tint
                    visible: section.infoPicLoading || pic.ready

                    RoundImage {
                        id: pic

                        anchors.fill: parent
                        radius: Theme.radiusCard
                        image: section.infoTex
                    }

                    Spinner {
                        anchors.centerIn: parent
                        visible: section.infoPicLoading
                    }
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.infoDescripcion
                }

                // The simple block: one day, time, price and place.
                Card {
                    width: parent.width
                    height: basic.implicitHeight + 2 * padding
                    visible: section.currentMode === 0

                    Column {
                        id: basic

                        width: parent.width
                        spacing: Theme.s2

                        Repeater {
                            model: 4

                            Row {
                                id: fact

                                required property int index

                                spacing: Theme.s2
                                visible: index !== 2 || section.pagoMode

                                IconDisc {
                                    size: 96
                                    icon: section.basicIcons[fact.index]
                                }

                                Column {
                                    anchors.verticalCenter: parent.verticalCenter

                                    TextLabel {
                                        role: "caption"
                                        color: Theme.muted
                                        text: section.basicCaptions[fact.index]
                                    }

                                    TextLabel {
                                        width: 984 - 2 * Theme.cardPadding - 96 - Theme.s2
                                        role: "label"
                                        wrapMode: Text.WordWrap
                                        text: section.basicTexts[fact.index]
                                    }
                                }
                            }
                        }
                    }
                }

                // The complex block: dates, each with its times and places.
                Card {
                    width: parent.width
                    height: fechas.implicitHeight + 2 * padding
                    visible: section.currentMode === 1

                    Column {
                        id: fechas

                        width: parent.width
                        spacing: Theme.s1

                        Repeater {
                            model: section.fechaStored

                            Column {
                                id: hora

                                required property string dia
                                required property string hora
                                required property string ubicacion
                                required property bool first
                                required property bool active

                                width: fechas.width
                                visible: active
                                topPadding: first && y > 0 ? Theme.s2 : 0

                                TextLabel {
                                    role: "label"
                                    color: Theme.action
                                    text: hora.dia
                                    visible: hora.first
                                }

                                Row {
                                    spacing: Theme.s2
                                    visible: hora.hora !== ""

                                    Icon {
                                        name: "schedule"
                                        size: Theme.iconField
                                        color: Theme.muted
                                    }

                                    TextLabel {
                                        width: fechas.width - Theme.iconField - Theme.s2
                                        role: "body"
                                        wrapMode: Text.WordWrap
                                        text: hora.hora + " · " + hora.ubicacion
                                    }
                                }
                            }
                        }
                    }
                }

                Chip {
                    visible: section.currentMode === 1 && section.pagoMode
                    tone: "warn"
                    icon: "payments"
                    text: "Valor: " + section.complexPrice
                }
            }
        }

        Button {
            id: reservar

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s3
            text: "Reservar"
            icon: "event_available"
            onTapped: section.EnableForm(true)
        }
    }

    // The booking form.
    PanelView {
        z: 3
        panel: section.formularioPanel
        color: Theme.page

        Header {
            id: formBar

            title: "Reserva"
            subtitle: section.infoTitleText
            onBack: section.BackButton()
        }

        Spinner {
            anchors.centerIn: parent
            visible: section.iFrameUrl === ""
        }

        WebPage {
            anchors.fill: parent
            anchors.topMargin: formBar.height
            opacity: section.iFrameAlpha
            visible: section.iFrameUrl !== ""
            url: section.iFrameUrl
        }
    }
}

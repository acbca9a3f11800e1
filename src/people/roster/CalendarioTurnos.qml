pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.People

CalendarioTurnosManager {
    id: section

    /// Day shift, night shift, rest: each stands apart from the dark page.
    readonly property var coloresTurno: ["#F5B82E", "#4A6FC9", Theme.line]
    readonly property var tintasTurno: [Theme.ink, Theme.surface, Theme.muted]
    /// One reference unit of the strips, in canvas units.
    readonly property real escala: 1.8

    Rectangle {
        anchors.fill: parent
        color: Theme.deep
        visible: section.blackbackground
    }

    Item {
        id: top

        width: parent.width
        height: Theme.header

        IconButton {
            id: back

            anchors.left: parent.left
            anchors.leftMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"
            name: "Volver"
            color: Theme.surface
            onTapped: section.backToMain()
        }

        Row {
            anchors.left: back.right
            anchors.leftMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.s1
            visible: x + width < buttons.x

            TextLabel {
                role: "title"
                color: Theme.surface
                text: "Calendario de Turnos"
            }

            TextLabel {
                anchors.baseline: parent.children[0].baseline
                role: "title"
                font.pixelSize: Theme.size.title * 0.9
                color: Theme.copperLight
                text: section.titleYear
            }
        }

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.s2

            Repeater {
                model: section.botonesTurno

                delegate: Rectangle {
                    id: boton

                    required property int index
                    required property var modelData

                    width: Theme.touch
                    height: Theme.touch
                    radius: width / 2
                    color: section.selectedTurno === index ? Theme.accent : Theme.action
                    border.width: section.selectedTurno === index ? Theme.focusBorder : 0
                    border.color: Theme.surface
                    Accessible.role: Accessible.Button
                    Accessible.name: "Turno " + modelData.primera + modelData.segunda

                    Row {
                        anchors.centerIn: parent

                        TextLabel {
                            role: "title"
                            color: Theme.surface
                            text: boton.modelData.primera
                        }

                        TextLabel {
                            anchors.baseline: parent.children[0].baseline
                            role: "title"
                            font.pixelSize: Theme.size.title * 0.8
                            color: Theme.surface
                            text: boton.modelData.segunda
                        }
                    }

                    TapArea {
                        anchors.fill: parent
                        onTapped: section.DesplegarCalendarioTurnos(boton.index)
                    }
                }
            }
        }
    }

    Row {
        id: legend

        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        spacing: Theme.s4

        Repeater {
            model: ["Turno de día", "Turno de noche", "Descanso"]

            delegate: Row {
                id: entry

                required property int index
                required property string modelData

                spacing: Theme.s1

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.s3
                    height: Theme.s3
                    radius: Theme.s1
                    color: section.coloresTurno[entry.index]
                }

                TextLabel {
                    role: "caption"
                    color: Theme.surface
                    text: entry.modelData
                }
            }
        }
    }

    Flickable {
        id: strips

        objectName: "meses"
        anchors.fill: parent
        anchors.topMargin: top.height + legend.height + Theme.s2
        anchors.leftMargin: Theme.margin
        contentWidth: column.width
        contentHeight: column.height + Theme.margin
        clip: true

        Connections {
            target: section

            function onScrollResetChanged() {
                strips.contentY = 0;
            }
        }

        Column {
            id: column

            spacing: Theme.s2

            Repeater {
                model: section.meses

                delegate: Row {
                    id: mes

                    required property string fecha
                    required property int ancho
                    required property var dias

                    spacing: Theme.s2

                    TextLabel {
                        width: 240
                        anchors.verticalCenter: parent.verticalCenter
                        role: "rowTitle"
                        color: Theme.surface
                        text: mes.fecha
                    }

                    Row {
                        width: mes.ancho * section.escala

                        Repeater {
                            model: mes.dias

                            delegate: Column {
                                id: dia

                                required property var modelData
                                readonly property int tipo: Math.max(0, Math.min(2, modelData.tipoTurno - 1))

                                width: 28 * section.escala
                                topPadding: 2
                                spacing: 3

                                RunShape {
                                    width: parent.width
                                    height: 30 * section.escala
                                    tipoDia: dia.modelData.tipoDia
                                    color: section.coloresTurno[dia.tipo]

                                    TextLabel {
                                        anchors.centerIn: parent
                                        role: "caption"
                                        color: section.tintasTurno[dia.tipo]
                                        text: dia.modelData.letra
                                    }
                                }

                                RunShape {
                                    width: parent.width
                                    height: 30 * section.escala
                                    tipoDia: dia.modelData.tipoDia
                                    color: Qt.darker(section.coloresTurno[dia.tipo], 1.08)

                                    TextLabel {
                                        anchors.centerIn: parent
                                        role: "caption"
                                        font.weight: Font.DemiBold
                                        font.letterSpacing: -1
                                        color: section.tintasTurno[dia.tipo]
                                        text: dia.modelData.numero
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "cubierta"
        anchors.fill: parent
        anchors.topMargin: top.height
        color: Theme.deep
        visible: section.coverShown
    }
}

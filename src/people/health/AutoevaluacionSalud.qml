pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

AutoevaluacionManager {
    id: section

    informativoPanel: informativo
    confirmWarning: confirm

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Autoevaluación de salud"
        onBack: section.BackButton()

        IconButton {
            icon: "info"
            name: "Información"
            color: Theme.surface
            onTapped: section.EnableInformativo(true)
        }
    }

    Flickable {
        id: form

        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.height + 2 * Theme.margin
        clip: true

        Column {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            Illustration {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 360
                scene: "corazon"
            }

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: "Antes de subir a faena, cuéntenos cómo está. Sus respuestas llegan solo al equipo de salud."
            }

            Repeater {
                model: section.areas

                delegate: HealthArea {
                    required property AutoevaluacionInfoArea modelData

                    area: modelData
                }
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: section.declaracionText
            }

            Button {
                width: parent.width
                icon: "send"
                text: "Enviar autoevaluación"
                enabled: section.sendEnabled
                onTapped: section.PrepareFormData()
            }

            Button {
                width: parent.width
                tone: "outline"
                icon: "format_list_numbered"
                text: "Completar en pasos"
                enabled: section.sendEnabled
                onTapped: section.EnableForm(true, false)
            }

            Item {
                width: parent.width
                height: Math.max(Theme.touch, contact.implicitHeight)

                TextLabel {
                    id: contact

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    color: Theme.action
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    horizontalAlignment: Text.AlignHCenter
                    text: section.introSubText
                    Accessible.role: Accessible.Link
                    Accessible.name: "Escribir al equipo de salud"
                }

                TapArea {
                    anchors.fill: parent
                    onTapped: section.OpenContactoMail()
                }
            }
        }
    }

    PanelView {
        panel: section.formsPanel
        color: Theme.page

        Header {
            id: pagedBar

            title: "Autoevaluación en pasos"
            onBack: section.BackButton()
        }

        Column {
            id: counters

            anchors.top: pagedBar.bottom
            anchors.topMargin: Theme.s4
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.s4

                Repeater {
                    model: section.pageCounters

                    delegate: PageCounter {
                        onTapped: page => section.SkipPage(page)
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 24
                radius: height / 2
                color: Theme.tint

                Rectangle {
                    width: parent.width * Math.min(1, section.pageBarProgress)
                    height: parent.height
                    radius: height / 2
                    color: Theme.primary
                }
            }
        }

        Item {
            anchors.top: counters.bottom
            anchors.topMargin: Theme.s4
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true

            Repeater {
                model: section.pages

                delegate: PanelView {
                    id: page

                    required property AutoevaluacionPage modelData
                    required property int index

                    panel: modelData.panel
                    color: Theme.page

                    Column {
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.cardGap

                        Repeater {
                            model: page.modelData.areas

                            delegate: HealthArea {
                                required property AutoevaluacionInfoArea modelData

                                area: modelData
                            }
                        }

                        Button {
                            width: parent.width
                            icon: page.index === section.pages.length - 1 ? "send" : "arrow_forward"
                            iconAfter: true
                            text: page.index === section.pages.length - 1 ? "Enviar" : "Siguiente"
                            onTapped: section.SetNext(page.index)
                        }
                    }
                }
            }
        }
    }

    PanelWarning {
        id: informativo

        anchors.fill: parent

        PanelView {
            panel: informativo.panel

            Scrim {
                onTapped: section.EnableInformativo(false)
            }

            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                scale: informativo.boxScale

                Column {
                    width: parent.width
                    spacing: Theme.s3

                    Row {
                        spacing: Theme.s2

                        IconDisc {
                            icon: "health_and_safety"
                        }

                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            role: "title"
                            text: "Información"
                        }
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        wrapMode: Text.WordWrap
                        text: section.informativoText
                    }

                    Repeater {
                        model: section.informativoContactoText

                        delegate: ListRow {
                            required property string modelData
                            required property int index

                            width: parent.width
                            icon: "call"
                            title: modelData
                            subtitle: "Llamar"
                            chevron: true
                            onTapped: section.CallInformativo(index)
                        }
                    }

                    Button {
                        width: parent.width
                        text: "Cerrar"
                        onTapped: section.EnableInformativo(false)
                    }
                }
            }
        }
    }

    WarningPopUp {
        id: confirm

        choice: true
        yesText: "Sí, salir"
        noText: "Cancelar"
        onYes: section.ConfirmExit()
        onNo: section.EnableConfirm(false)
    }
}

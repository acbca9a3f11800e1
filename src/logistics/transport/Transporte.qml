import QtQuick
import Velunda.Design
import Velunda.Logistics

TransporteQNManager {
    id: section

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920
    x: section.baseX

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The main view: the worker's data, the travel days, then the request, the request made or the closed panel.
    Item {
        anchors.fill: parent
        opacity: section.mainAlpha
        visible: opacity > 0

        Header {
            id: header

            width: parent.width
            title: "Transporte"
            subtitle: "Cambio de turno"
            onBack: section.backToMain()
        }

        Flickable {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: content.height
            clip: true

            Column {
                id: content

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: Theme.s4
                bottomPadding: Theme.s4
                spacing: Theme.cardGap

                Card {
                    height: cardBody1.height + 2 * padding
                    width: parent.width

                    Column {
                        id: cardBody1

                        width: parent.width
                        spacing: Theme.s2

                        TextLabel {
                            role: "rowTitle"
                            text: "Tus datos"
                        }
                        TextLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: section.nombreData
                        }
                        TextLabel {
                            width: parent.width
                            visible: text !== ""
                            wrapMode: Text.WordWrap
                            role: "caption"
                            color: Theme.muted
                            // Qt 6.4's qmllint knows no array method on a list; the engine gives it those of an array.
                            text: [section.rutData, section.gerenciaData].filter(part => part !== "").join("  ·  ") // qmllint disable type
                        }
                        Field {
                            width: parent.width
                            label: "Teléfono"
                            icon: "call"
                            text: section.fono_input
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            onEdited: text => section.fono_input = text
                        }
                        Field {
                            width: parent.width
                            label: "Correo"
                            icon: "mail"
                            text: section.email_input
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                            onEdited: text => section.email_input = text
                        }
                    }
                }

                Card {
                    height: cardBody2.height + 2 * padding
                    width: parent.width
                    visible: section.day1Tit.length > 0

                    Column {
                        id: cardBody2

                        width: parent.width
                        spacing: Theme.s2

                        TextLabel {
                            role: "rowTitle"
                            text: "Próximos días de viaje"
                        }
                        Row {
                            width: parent.width
                            spacing: Theme.s3

                            DayBox {
                                width: (parent.width - Theme.s3) / 2
                                day: section.day1Tit
                                date: section.day1Data
                            }
                            DayBox {
                                width: (parent.width - Theme.s3) / 2
                                visible: section.day2Tit.length > 0
                                day: section.day2Tit
                                date: section.day2Data
                            }
                        }
                        ReviewLine {
                            section: section
                            markup: section.plazotext
                        }
                    }
                }

                Button {
                    width: parent.width
                    visible: section.canSolicitar
                    text: "Solicitar transporte"
                    icon: "directions_bus"
                    onTapped: section.proceedSolicitar()
                }

                SolicitudCard {
                    width: parent.width
                    section: section
                    visible: section.solicitud.panelSolicitudexistente
                }

                Card {
                    width: parent.width
                    height: cardBody3.height + 2 * padding
                    visible: section.paneldatanotavailable

                    Column {
                        id: cardBody3

                        width: parent.width
                        spacing: Theme.s3

                        Illustration {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 360
                            height: 360
                            scene: "calendario"
                        }
                        TextLabel {
                            width: parent.width
                            role: "rowTitle"
                            horizontalAlignment: Text.AlignHCenter
                            text: "Solicitudes cerradas"
                        }
                        TextLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            text: section.currentwAvailableText
                        }
                        Grid {
                            width: parent.width
                            columns: 2
                            spacing: Theme.s2

                            Button {
                                width: (parent.width - Theme.s2) / 2
                                tone: "outline"
                                icon: "mail"
                                text: "Correo 1"
                                onTapped: section.buttonNotavailables("email1")
                            }
                            Button {
                                width: (parent.width - Theme.s2) / 2
                                tone: "outline"
                                icon: "call"
                                text: "Llamar 1"
                                onTapped: section.buttonNotavailables("fono1")
                            }
                            Button {
                                width: (parent.width - Theme.s2) / 2
                                tone: "outline"
                                icon: "mail"
                                text: "Correo 2"
                                onTapped: section.buttonNotavailables("email2")
                            }
                            Button {
                                width: (parent.width - Theme.s2) / 2
                                tone: "outline"
                                icon: "call"
                                text: "Llamar 2"
                                onTapped: section.buttonNotavailables("fono2")
                            }
                        }
                    }
                }
            }
        }
    }

    // The request panel: what the request is about, and the way into the wizard.
    Rectangle {
        x: section.solicitaX
        width: parent.width
        height: parent.height
        color: Theme.page
        opacity: section.solicitaAlpha
        visible: opacity > 0 && x < parent.width

        MouseArea {
            anchors.fill: parent
        }

        Header {
            id: solicitaHeader

            width: parent.width
            title: "Solicitud de transporte"
            onBack: section.backToStart()
        }

        Column {
            anchors.top: solicitaHeader.bottom
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            spacing: Theme.s4

            Illustration {
                width: parent.width
                height: 560
                radius: Theme.radiusCard
                scene: "bus"
            }
            TextLabel {
                width: parent.width
                role: "title"
                wrapMode: Text.WordWrap
                text: "Reserva tu asiento para el cambio de turno"
            }
            TextLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.muted
                text: "Elige tu turno, tu team y el día de viaje; luego el tramo en bus o en avión, tu asiento y si vuelves en la misma reserva."
            }
            Button {
                width: parent.width
                text: "Comenzar"
                icon: "arrow_forward"
                iconAfter: true
                onTapped: section.EnableComenzar()
            }
        }
    }

    Wizard {
        x: section.comenzarX
        width: parent.width
        height: parent.height
        opacity: section.comenzarAlpha
        visible: opacity > 0 && x < parent.width
        section: section
    }

    DonePage {
        anchors.fill: parent
        visible: section.veloexito
        scene: "listo"
        title: "¡Solicitud enviada!"
        text: "Tu asiento quedó reservado. Te esperamos en el punto de salida a la hora indicada."
        onLeave: section.backToMain()
    }

    DonePage {
        anchors.fill: parent
        visible: section.solicitud.cancelSolicitudDone
        scene: "documentos"
        title: "Solicitud cancelada"
        text: "Tu solicitud de transporte fue cancelada y el asiento quedó libre para otro compañero."
        onLeave: section.backToMain()
    }

    // The section's own loading overlay: nothing below takes a touch while a request runs.
    MouseArea {
        anchors.fill: parent
        visible: section.isLoadingShown
    }
}

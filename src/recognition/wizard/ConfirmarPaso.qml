import QtQuick
import Velunda.Design
import Velunda.Recognition

/// Step 3 of giving: the summary, the send and the thank-you.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    required property ReconociendoManager1 pasoDos
    readonly property ConfirmarManager manager: paso

    signal terminado

    ConfirmarManager {
        id: paso

        section: root.section
        alturaPantalla: root.Window.height
    }

    Header {
        id: bar

        title: "Confirmar"
        onBack: root.section.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.height + 600
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Steps {
                width: parent.width
                model: ["Destinatario", "Detalle", "Confirmar"]
                current: 2
            }

            Rectangle {
                width: parent.width
                height: info.implicitHeight + 2 * Theme.cardPadding
                radius: Theme.radiusCard
                color: paso.panelZelta ? Theme.copper : Theme.info

                Text {
                    id: info

                    x: Theme.cardPadding
                    y: Theme.cardPadding
                    width: parent.width - 2 * Theme.cardPadding
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.label
                    color: Theme.surface
                    text: RecoTexto.html(paso.infoText)
                }
            }

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s3

                    Text {
                        width: parent.width
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.ink
                        text: RecoTexto.html(root.pasoDos.nombreUsuarioText)
                        visible: !paso.integrantesShown
                    }

                    Text {
                        width: parent.width
                        visible: paso.integrantesShown
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.ink
                        text: RecoTexto.html(paso.integrantesText)
                    }

                    Text {
                        width: parent.width
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.ink
                        text: RecoTexto.html(paso.conducta)
                    }

                    Text {
                        width: parent.width
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.ink
                        text: RecoTexto.html(paso.argumento)
                    }

                    Text {
                        width: parent.width
                        visible: paso.jefesShown
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.ink
                        text: RecoTexto.html(paso.jefes)
                    }
                }
            }

            RoundImage {
                width: parent.width
                height: 480
                radius: Theme.radiusCard
                visible: paso.fotoAdjunta
                image: root.pasoDos.fotoReconocimiento.tex
            }

            Item {
                width: parent.width
                height: paso.rectConfirmarAlto > 0 ? paso.rectConfirmarAlto : enviar.height

                Button {
                    id: enviar

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: paso.botonConfirmar
                    icon: "send"
                    iconAfter: true
                    text: "Enviar reconocimiento"
                    onTapped: paso.ConfirmarReconocimiento()
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.s2
                visible: paso.loader

                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                }

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    color: Theme.muted
                    text: "Enviando…"
                }
            }
        }
    }

    RecoAviso {
        aviso: paso.aviso
    }

    Rectangle {
        anchors.fill: parent
        visible: paso.gracias
        opacity: paso.graciasAlpha
        color: Theme.scrim
        z: 60

        TapArea {
            anchors.fill: parent
        }

        Rectangle {
            id: box

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: graciasColumn.height + 2 * Theme.s4
            scale: paso.graciasScale
            radius: Theme.radiusPopUp
            color: Theme.surface

            ParticleBurst {
                id: burst

                anchors.centerIn: parent
                visible: paso.particulas
                onVisibleChanged: if (visible)
                    burst.burst()
            }

            Column {
                id: graciasColumn

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s3

                Illustration {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 420
                    scene: "trofeo"
                }

                TextLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "title"
                    wrapMode: Text.WordWrap
                    text: "¡Gracias por reconocer!"
                }

                TextLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: paso.textPanelGracias === 0 ? "Tu reconocimiento a un poder VOVEV ya está en el muro." : "Tu reconocimiento a un valor ZELTA ya está en el muro."
                }

                Button {
                    width: parent.width
                    text: "Volver al inicio"
                    onTapped: {
                        paso.CerrarReconocimiento();
                        root.terminado();
                    }
                }
            }
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.Recognition

/// A person's recognitions: the card, the count and the committee medals over the list, received or sent.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    readonly property ReconocimientosCreator creator: section.perfil

    Header {
        id: bar

        title: root.creator.isLider ? "Mis reconocimientos" : "Reconocimientos"
        onBack: root.section.BackButton()
    }

    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
    // qmllint disable unqualified
    ListView {
        id: list

        objectName: "recoPerfilLista"
        anchors.fill: parent
        anchors.topMargin: bar.height
        model: root.creator
        spacing: Theme.s2
        bottomMargin: Theme.s4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        header: Column {
            width: ListView.view.width
            topPadding: Theme.s3
            bottomPadding: Theme.s3
            spacing: Theme.s3

            Rectangle {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: cardColumn.height + 2 * Theme.cardPadding
                radius: Theme.radiusCard
                color: Theme.primary

                Column {
                    id: cardColumn

                    x: Theme.cardPadding
                    y: Theme.cardPadding
                    width: parent.width - 2 * Theme.cardPadding
                    spacing: Theme.s3

                    Row {
                        width: parent.width
                        spacing: Theme.s3

                        Avatar {
                            id: cardPicture

                            visible: root.creator.usuarioImagenVisible
                            size: 216
                            image: root.creator.usuarioImagen
                            initials: root.creator.usuarioIniciales
                        }

                        Text {
                            width: parent.width - (cardPicture.visible ? cardPicture.width + parent.spacing : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            font.family: Theme.face
                            font.pixelSize: Theme.size.rowTitle
                            font.weight: Font.Bold
                            color: Theme.surface
                            text: root.creator.nombreText
                        }
                    }

                    Row {
                        spacing: Theme.s2

                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            role: "brand"
                            color: Theme.accent
                            text: root.creator.reconocimientosText === "" ? "0" : root.creator.reconocimientosText
                        }

                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            role: "body"
                            color: Theme.tint
                            text: root.creator.grupalObjs ? "reconocimientos entregados" : "reconocimientos recibidos"
                        }
                    }

                    Row {
                        width: parent.width
                        visible: root.creator.individualObjs
                        spacing: Theme.s2

                        Repeater {
                            model: root.creator.iconMedals

                            Rectangle {
                                id: medal

                                required property var modelData

                                width: (cardColumn.width - 2 * Theme.s2) / 3
                                height: 216
                                radius: Theme.radiusControl
                                color: Theme.deep

                                Column {
                                    anchors.centerIn: parent
                                    spacing: Theme.s1

                                    Icon {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        name: "military_tech"
                                        size: 96
                                        color: medal.modelData.lit ? Theme.copperLight : Theme.outline
                                    }

                                    TextLabel {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        role: "chip"
                                        color: medal.modelData.lit ? Theme.surface : Theme.outline
                                        text: medal.modelData.count === "" ? medal.modelData.nombre : medal.modelData.nombre + " · " + medal.modelData.count
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Tabs {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.creator.isLider
                model: ["Recibidos", "Enviados"]
                current: root.creator.grupalObjs ? 1 : 0
                onPicked: index => root.section.muro.SetReconocimientosLider(index === 0 ? 1 : 0)
            }

            Tabs {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.creator.botonesLider && root.creator.grupalObjs
                model: root.creator.verExternos ? ["Dotación", "Contratistas"] : ["Dotación"]
                current: root.creator.btnLider
                onPicked: index => index === 0 ? root.creator.CallInternalReconocimientos() : root.creator.CallExternalReconocimientos()
            }
        }

        delegate: ReconPerfilRow {
            x: Theme.margin
            width: ListView.view.width - 2 * Theme.margin
            creator: root.creator
        }

        footer: Item {
            width: ListView.view.width
            height: root.creator.sinRecibidos && root.creator.count === 0 ? 720 : Theme.s4

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: root.creator.sinRecibidos && root.creator.count === 0
                spacing: Theme.s2

                Illustration {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 420
                    scene: "medalla"
                }

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.creator.sinRecibidosText
                }
            }
        }
    }

    // qmllint enable unqualified
    Rectangle {
        anchors.fill: list
        color: Theme.page
        opacity: root.creator.canvasCargandoRecibidos
        visible: opacity > 0.01

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Spinner {
            id: spinner

            anchors.centerIn: parent
            variant: "modal"

            RotationAnimation on rotation  {
                running: root.creator.loadingOnRecibidos
                loops: Animation.Infinite
                from: 0
                to: -360
                duration: 1000
            }
        }
    }

    ReconDetalle {
        popUp: root.creator.ventanaInfo
        color: root.creator.panelColor
        informacion: root.creator.informacionText
        reconocido: root.creator.infoReconocido
        grupo: root.creator.infoGrupo
        grupoVisible: root.creator.infoGrupoVisible
        conducta: root.creator.conductaText
        reconocedor: root.creator.infoReconocedor
        comentario: root.creator.comentarioText
        comentarioVisible: root.creator.comentarioVisible
        espaditas: root.creator.espaditas
        foto: root.creator.fotoPerfil
        fotoLista: root.creator.fotoPerfilLista
        iniciales: root.creator.fotoIniciales
        onCerrar: root.creator.CerrarInfo()
    }
}

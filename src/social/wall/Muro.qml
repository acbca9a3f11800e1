import QtQuick
import Velunda.Design
import Velunda.Social

ZozoVEManager {
    id: wall

    seenMarkerY: 1200

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Muro"
        subtitle: "Comunidad Talvora"
        onBack: wall.Close()
    }

    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
    // qmllint disable unqualified
    ListView {
        id: feed

        objectName: "muro"
        anchors.fill: parent
        anchors.topMargin: bar.height
        model: wall.lista
        reuseItems: true
        clip: true
        cacheBuffer: 1200
        boundsBehavior: Flickable.StopAtBounds
        header: Item {
            width: feed.width
            height: share.height + 2 * Theme.cardGap

            Card {
                id: share

                x: Theme.margin
                y: Theme.cardGap
                width: parent.width - 2 * Theme.margin
                interactive: true
                Accessible.name: "Crear publicación"
                onTapped: wall.AddFoto()

                Row {
                    spacing: Theme.s3

                    Avatar {
                        size: 126
                        image: wall.headerPic
                        initials: wall.headerInitials
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: share.width - 2 * share.padding - 126 - Theme.s3 - Theme.touch
                        spacing: 4

                        TextLabel {
                            width: parent.width
                            role: "label"
                            text: wall.headerName
                        }

                        TextLabel {
                            width: parent.width
                            role: "body"
                            color: Theme.muted
                            text: "¿Qué quieres compartir hoy?"
                        }
                    }

                    IconDisc {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "add_photo_alternate"
                    }
                }
            }
        }
        delegate: PostCell {
            id: row

            section: wall

            Connections {
                target: wall

                function onRebind() {
                    row.Bind(row.index);
                }
            }
        }
        footer: Item {
            width: feed.width
            height: wall.cargarPost ? Theme.touch : Theme.s4

            Spinner {
                anchors.centerIn: parent
                visible: wall.cargarPost
            }
        }
    }

    // qmllint enable unqualified
    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: wall.listo && wall.lista.count === 0
        scene: "grupo"
        title: "Aún no hay publicaciones"
        text: "Sé el primero en compartir algo con tus compañeros."
    }

    WallComposer {
        wall: wall
    }

    PopUp {
        objectName: "confirmacion"
        opacity: wall.panelEstasSeguro.alpha
        enabled: wall.panelEstasSeguro.interactable
        boxScale: wall.confirmScale
        icon: "delete_outline"
        iconFill: Theme.errorFill
        iconInk: Theme.error
        text: "¿Quieres eliminar esta publicación?"
        onScrimTapped: wall.OpenPanelEstasSeguro(false)

        Button {
            width: parent.width
            text: "Eliminar"
            onTapped: wall.SolicitarRemover()
        }

        Button {
            width: parent.width
            tone: "outline"
            text: "Cancelar"
            onTapped: wall.OpenPanelEstasSeguro(false)
        }
    }

    PopUp {
        objectName: "resultado"
        opacity: wall.panelDatosEnviados.alpha
        enabled: wall.panelDatosEnviados.interactable
        boxScale: wall.resultScale
        icon: wall.resultOk ? "check" : "warning"
        iconFill: wall.resultOk ? Theme.okFill : Theme.warnFill
        iconInk: wall.resultOk ? Theme.ok : Theme.warn
        text: wall.datosEnviados
        textFormat: Text.PlainText
        onScrimTapped: wall.OpenPanelEnviarDatos(false)

        Button {
            width: parent.width
            text: "Aceptar"
            onTapped: wall.OpenPanelEnviarDatos(false)
        }
    }
}

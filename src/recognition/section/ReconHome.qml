import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The programme's home: the give buttons, the way to one's own recognitions, to one's team and to the totals
/// by value, and the wall of recognitions below, internal or external.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    required property MiMuroSlider slider
    readonly property ReconScMain scMain: section.scMain
    readonly property MuroManager muro: section.muro

    signal abrirPerfil
    signal abrirMiEquipo
    /// A give button: 1 individual, 2 group, 0 a button that names no modality.
    signal reconocer(int modalidad)
    signal abrirTotales

    Header {
        id: bar

        title: "Reconocimientos"
        subtitle: "Programa de reconocimiento Talvora"
        onBack: root.section.BackButton()
    }

    MuroLista {
        id: wall

        objectName: "recoMuro"
        anchors.fill: parent
        anchors.topMargin: bar.height
        muro: root.muro
        // The header grows as the answers show its buttons and tabs: a view still in the header keeps its top.
        onOriginYChanged: if (!moving && contentY < 0)
            positionViewAtBeginning()

        // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
        // qmllint disable unqualified
        cabecera: Column {
            topPadding: Theme.s3
            bottomPadding: Theme.s3
            spacing: Theme.s3

            Rectangle {
                id: hero

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: heroColumn.height + 2 * Theme.cardPadding
                radius: Theme.radiusCard
                color: Theme.primary
                clip: true

                Illustration {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.cardPadding
                    width: 300
                    height: 300
                    scene: "trofeo"
                }

                Column {
                    id: heroColumn

                    x: Theme.cardPadding
                    y: Theme.cardPadding
                    width: parent.width - 2 * Theme.cardPadding
                    spacing: Theme.s2

                    TextLabel {
                        width: parent.width - 340
                        role: "title"
                        color: Theme.surface
                        wrapMode: Text.WordWrap
                        text: "Reconoce a tus compañeros"
                    }

                    TextLabel {
                        width: parent.width - 340
                        role: "body"
                        color: Theme.tint
                        wrapMode: Text.WordWrap
                        text: "Destaca a quienes viven nuestros valores cada día en la faena."
                    }

                    Item {
                        width: 1
                        height: Theme.s2
                    }

                    Button {
                        width: parent.width
                        visible: root.scMain.showBtnIndividual
                        tone: "copper"
                        icon: "person_add"
                        text: "Reconocer a un compañero"
                        onTapped: root.reconocer(0)
                    }

                    Row {
                        width: parent.width
                        spacing: Theme.s2
                        visible: root.scMain.showBtnsGrupal[0] || root.scMain.showBtnsGrupal[1]

                        Button {
                            width: (parent.width - Theme.s2) / 2
                            visible: root.scMain.showBtnsGrupal[0]
                            tone: "copper"
                            icon: "person"
                            text: "Individual"
                            onTapped: root.reconocer(1)
                        }

                        Button {
                            width: (parent.width - Theme.s2) / 2
                            visible: root.scMain.showBtnsGrupal[1]
                            tone: "copper"
                            icon: "groups"
                            text: "Grupal"
                            onTapped: root.reconocer(2)
                        }
                    }

                    Button {
                        width: parent.width
                        visible: root.scMain.showBtnsGrupal[2]
                        tone: "outline"
                        icon: "workspace_premium"
                        text: "Reconocer como líder"
                        onTapped: root.reconocer(0)
                    }
                }
            }

            Row {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.cardGap

                readonly property int tiles: root.scMain.showBtnsGrupal[3] ? 3 : 2
                readonly property real tileWidth: (width - (tiles - 1) * spacing) / tiles

                ReconTile {
                    width: parent.tileWidth
                    icon: "emoji_events"
                    iconOffset: root.muro.medallaY - 8
                    text: "Mi perfil"
                    onTapped: root.abrirPerfil()
                }

                ReconTile {
                    width: parent.tileWidth
                    visible: root.scMain.showBtnsGrupal[3]
                    icon: "groups"
                    text: "Mi equipo"
                    onTapped: root.abrirMiEquipo()
                }

                ReconTile {
                    width: parent.tileWidth
                    icon: "military_tech"
                    text: "Por valor"
                    onTapped: root.abrirTotales()
                }
            }

            Item {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: Theme.touch

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    role: "rowTitle"
                    text: "Muro de reconocimientos"
                }

                IconButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "help_outline"
                    name: "Cómo funciona el muro"
                    color: Theme.action
                    onTapped: root.muro.LastZ()
                }
            }

            Tabs {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                model: root.muro.puedeVerExternos ? ["Internos", "Externos"] : ["Internos"]
                current: root.muro.externos ? 1 : 0
                onPicked: index => root.section.MostrarMuro(index === 1)
            }
        }
        // qmllint enable unqualified
    }

    Rectangle {
        id: handle

        x: root.slider.handleX - radius
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: bar.height / 2
        width: 66
        height: 240
        radius: 30
        color: Theme.copper
        Accessible.role: Accessible.Button
        Accessible.name: "Mis reconocimientos enviados"

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: -6
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 48
            color: Theme.surface
        }

        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: active ? root.slider.Pressed() : root.slider.DragEnded()
            onTranslationChanged: root.slider.Dragged(handle, translation)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

EstrategiaCorporativaManager {
    id: section

    readonly property var focoIcons: ["health_and_safety", "precision_manufacturing", "eco"]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Estrategia corporativa"
        subtitle: "Hacia dónde vamos"
        onBack: section.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: page.implicitHeight + 2 * Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Illustration {
                width: parent.width
                height: 360
                scene: "rajo"
                radius: Theme.radiusCard
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.WordWrap
                text: section.textoDescripcion
            }

            MenuTile {
                width: parent.width
                title: "Misión"
                subtitle: "Por qué existimos"
                icon: "flag"
                onTapped: section.TriggerMision()
            }

            MenuTile {
                width: parent.width
                color: Theme.copper
                title: "Visión"
                subtitle: "Lo que queremos llegar a ser"
                icon: "visibility"
                onTapped: section.TriggerVision()
            }

            TextLabel {
                width: parent.width
                role: "title"
                wrapMode: Text.WordWrap
                text: section.focos
                visible: text !== ""
            }

            Repeater {
                model: 3

                Card {
                    id: foco

                    required property int index
                    readonly property var picture: index === 0 ? section.textura1 : index === 1 ? section.textura2 : section.textura3

                    width: page.width
                    interactive: true
                    visible: section.focosE[index] !== ""
                    onTapped: section.TriggerFocoEstrategico(index)

                    Row {
                        width: parent.width
                        spacing: Theme.s3

                        Rectangle {
                            width: 168
                            height: 168
                            radius: Theme.radiusCard
                            color: Theme.tint

                            Icon {
                                anchors.centerIn: parent
                                name: section.focoIcons[foco.index]
                                color: Theme.primary
                                visible: !focoPic.ready
                            }

                            RoundImage {
                                id: focoPic

                                anchors.fill: parent
                                radius: Theme.radiusCard
                                image: foco.picture
                            }
                        }

                        TextLabel {
                            width: parent.width - 168 - Theme.s3
                            anchors.verticalCenter: parent.verticalCenter
                            role: "rowTitle"
                            wrapMode: Text.WordWrap
                            text: section.focosE[foco.index]
                        }
                    }
                }
            }

            TextLabel {
                width: parent.width
                role: "title"
                text: "Nuestros valores"
                visible: section.valoresTitulos.length > 0
            }

            Repeater {
                model: section.valoresTitulos

                Card {
                    id: entry

                    required property int index
                    required property string modelData

                    width: page.width

                    Column {
                        width: parent.width
                        spacing: 6

                        TextLabel {
                            width: parent.width
                            role: "rowTitle"
                            wrapMode: Text.WordWrap
                            text: entry.modelData
                        }

                        TextLabel {
                            width: parent.width
                            role: "body"
                            wrapMode: Text.WordWrap
                            text: section.valoresTextos[entry.index] ?? ""
                        }
                    }
                }
            }

            MenuTile {
                width: parent.width
                color: Theme.action
                title: "Poder creciente"
                subtitle: "Las capacidades que estamos construyendo"
                icon: "trending_up"
                onTapped: section.TriggerVovev()
            }

            MenuTile {
                width: parent.width
                color: Theme.deep
                title: "Programa ZELTA"
                subtitle: "Valores que se viven en terreno"
                icon: "workspace_premium"
                onTapped: section.TriggerZELTA()
            }

            Button {
                width: parent.width
                tone: "outline"
                text: "Acerca de la estrategia"
                icon: "info"
                onTapped: section.OpenPopup(true)
            }
        }
    }

    ModalVisionMision {
        z: 2
        panel: section.panelMision
        title: "Misión"
        texto: section.misionText
        onClose: section.TriggerMision()
    }

    ModalVisionMision {
        z: 2
        panel: section.panelVision
        title: "Visión"
        texto: section.visionText
        onClose: section.TriggerVision()
    }

    ModalFocosEstrategicos {
        z: 2
        manager: section
    }

    // Growing power.
    PanelView {
        z: 3
        panel: section.panelVovev
        color: Theme.page

        Header {
            id: vovevBar

            z: 1
            title: "Poder creciente"
            subtitle: "Estrategia corporativa"
            onBack: section.TriggerVovev()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: vovevBar.height
            contentHeight: accordion.implicitHeight + 2 * Theme.s3
            contentY: Math.min(section.vovevScroll, Math.max(0, contentHeight - height))
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: accordion

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                Repeater {
                    model: section.vovevInstanciados

                    ItemVovevCreciente {
                        width: accordion.width
                        manager: section
                    }
                }
            }
        }
    }

    // The values programme.
    PanelView {
        z: 3
        panel: section.panelZELTA
        color: Theme.page

        Header {
            id: zeltaBar

            z: 1
            title: "Programa ZELTA"
            subtitle: "Estrategia corporativa"
            onBack: section.TriggerZELTA()
        }

        Column {
            anchors.top: zeltaBar.bottom
            anchors.topMargin: Theme.s3
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Illustration {
                x: (parent.width - width) / 2
                width: 420
                height: 420
                scene: "trofeo"
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.WordWrap
                text: "ZELTA reconoce a quienes viven nuestros valores en el día a día: Seguridad, Zeal por el trabajo bien hecho, Equipo, Lealtad, Transparencia y Austeridad."
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.WordWrap
                text: "Cada trimestre, los equipos proponen a sus compañeros y un comité de todas las áreas elige a quienes recibirán el reconocimiento en la ceremonia de faena."
            }
        }
    }

    // The information pop-up.
    EstrategiaModal {
        z: 4
        panel: section.panelPopUp
        title: "Acerca de la estrategia"
        scrollSerial: section.popUpSerial
        onClose: section.OpenPopup(false)

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: "La estrategia 2027 se construyó con los aportes de más de 600 trabajadores en talleres en la mina, la planta y las oficinas. El directorio la revisa cada año."
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

CulturaNardelManager {
    id: section

    /// The two colours of the how-we-live-it entries, by interval.
    readonly property var intervalColors: [Theme.action, Theme.copper]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Cultura Nardel"
        subtitle: "Lo que somos"
        onBack: section.BackButton()
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.cardGap

        Illustration {
            width: parent.width
            height: 420
            radius: Theme.radiusCard
            source: Qt.resolvedUrl("../art/cultura-nardel.svg")
        }

        MenuTile {
            width: parent.width
            title: "Creencias"
            subtitle: "Qué es nuestra cultura y en qué creemos"
            icon: "lightbulb"
            onTapped: section.SetSection(0)
        }

        MenuTile {
            width: parent.width
            color: Theme.action
            title: "Principios"
            subtitle: "Las reglas que nos guían cada día"
            icon: "gavel"
            onTapped: section.SetSection(1)
        }

        MenuTile {
            width: parent.width
            color: Theme.copper
            title: "Cómo lo vivimos"
            subtitle: "La cultura en el trabajo de cada turno"
            icon: "handshake"
            onTapped: section.SetSection(2)
        }

        MenuTile {
            width: parent.width
            color: Theme.deep
            title: "Liderazgo"
            subtitle: "Lo que esperamos de quienes lideran"
            icon: "military_tech"
            onTapped: section.SetSection(3)
        }
    }

    PanelPage {
        z: 2
        panel: section.panel0
        title: "Creencias"
        subtitle: "Cultura Nardel"
        onBack: section.BackButton()

        TextLabel {
            role: "title"
            text: "¿Qué es la cultura?"
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.queEsText
        }

        TextLabel {
            role: "title"
            text: "¿En qué creemos?"
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.enQueCreemosText
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            text: "Toque una tarjeta para darla vuelta."
        }

        Grid {
            columns: 2
            spacing: Theme.cardGap

            Repeater {
                model: section.creenciasItem

                Rectangle {
                    id: creencia

                    required property int index
                    required property var modelData

                    width: (984 - Theme.cardGap) / 2
                    height: 420
                    radius: Theme.radiusCard
                    color: modelData.id === 0 ? (index % 2 === 0 ? Theme.primary : Theme.copper) : Theme.surface
                    border.width: modelData.id === 0 ? 0 : Theme.border
                    border.color: Theme.line
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.text
                    Accessible.onPressAction: modelData.CambiarTexto()
                    transform: Scale {
                        origin.x: creencia.width / 2
                        xScale: creencia.modelData.scaleX
                    }

                    TextLabel {
                        anchors.fill: parent
                        anchors.margins: Theme.s3
                        role: creencia.modelData.id === 0 ? "title" : "body"
                        color: creencia.modelData.id === 0 ? Theme.surface : Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        text: creencia.modelData.text
                    }

                    TapArea {
                        anchors.fill: parent
                        onTapped: creencia.modelData.CambiarTexto()
                    }
                }
            }
        }
    }

    PanelPage {
        id: principios

        z: 2
        panel: section.panel1
        title: "Principios"
        subtitle: "Cultura Nardel"
        onBack: section.BackButton()

        Repeater {
            model: section.principiosStored

            CulturaNardelItemPrincipios {
                onLaidOut: section.AddUpdateCounter()
            }
        }
    }

    PanelPage {
        z: 2
        panel: section.panel2
        title: "Cómo lo vivimos"
        subtitle: "Cultura Nardel"
        onBack: section.BackButton()

        Repeater {
            model: section.vivimosStored

            Item {
                id: vivimos

                required property string titulo
                required property string contenido
                required property int interval
                required property bool active

                width: 984
                height: active ? entry.height : 0
                visible: active

                AccordionEntry {
                    id: entry

                    width: parent.width
                    tituloText: vivimos.titulo
                    contenidoText: vivimos.contenido
                    accordion.border.color: section.intervalColors[vivimos.interval]
                }

                Rectangle {
                    x: Theme.s1
                    y: Theme.s3
                    width: Theme.s1
                    height: Theme.accordion - 2 * Theme.s3
                    radius: Theme.s1 / 2
                    color: section.intervalColors[vivimos.interval]
                }
            }
        }
    }

    PanelPage {
        z: 2
        panel: section.panel3
        title: "Liderazgo"
        subtitle: "Cultura Nardel"
        onBack: section.BackButton()

        Illustration {
            width: parent.width
            height: 360
            radius: Theme.radiusCard
            source: Qt.resolvedUrl("../art/liderazgo.svg")
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.liderazgoText
        }
    }
}

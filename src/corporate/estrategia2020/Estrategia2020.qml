pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

EstrategiaTwoZeroManager {
    id: section

    /// The culture boxes' titles.
    readonly property var culturaTitles: ["Seguridad ante todo", "Colaboración", "Innovación", "Compromiso"]
    readonly property var tones: [Theme.primary, Theme.action, Theme.copper, Theme.deep]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Estrategia Nardel"
        subtitle: "Hacia 2030"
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
            source: Qt.resolvedUrl("../art/estrategia-nardel.svg")
        }

        MenuTile {
            width: parent.width
            title: "Estrategia y misión"
            subtitle: "Hacia dónde vamos y para qué"
            icon: "explore"
            onTapped: section.SetPanels(1)
        }

        MenuTile {
            width: parent.width
            color: Theme.action
            title: "Pilares estratégicos"
            subtitle: "Las bases de nuestro plan"
            icon: "account_balance"
            onTapped: section.SetPanels(2)
        }

        MenuTile {
            width: parent.width
            color: Theme.copper
            title: "Iniciativas"
            subtitle: "Los proyectos en marcha"
            icon: "rocket_launch"
            onTapped: section.SetPanels(3)
        }

        MenuTile {
            width: parent.width
            color: Theme.deep
            title: "Cultura organizacional"
            subtitle: "Cómo queremos trabajar"
            icon: "groups"
            onTapped: section.SetPanels(4)
        }
    }

    PanelPage {
        z: 2
        panel: section.panel1
        title: "Estrategia y misión"
        subtitle: "Estrategia Nardel"
        onBack: section.BackButton()

        Card {
            width: parent.width
            height: estrategia.implicitHeight + 2 * padding
            color: Theme.tint

            Column {
                id: estrategia

                width: parent.width
                spacing: Theme.s1

                TextLabel {
                    role: "title"
                    color: Theme.primary
                    text: "Nuestra estrategia"
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.estrategiaText
                }
            }
        }

        Card {
            width: parent.width
            height: mision.implicitHeight + 2 * padding
            color: Theme.copperTint

            Column {
                id: mision

                width: parent.width
                spacing: Theme.s1

                TextLabel {
                    role: "title"
                    color: Theme.copper
                    text: "Nuestra misión"
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.misionText
                }
            }
        }
    }

    PanelPage {
        z: 2
        panel: section.panel2
        title: "Pilares estratégicos"
        subtitle: "Estrategia Nardel"
        onBack: section.BackButton()

        Column {
            width: parent.width

            Repeater {
                model: section.pilaresTitleLines

                TextLabel {
                    required property int index
                    required property string modelData

                    width: parent.width
                    role: index === 0 ? "title" : "rowTitle"
                    color: index === 0 ? Theme.primary : Theme.copper
                    wrapMode: Text.WordWrap
                    text: modelData
                    visible: text !== ""
                }
            }
        }

        TextLabel {
            width: parent.width
            role: "body"
            color: Theme.muted
            wrapMode: Text.WordWrap
            text: section.pilaresInfo
        }

        Repeater {
            model: section.pilaresToggle

            InfoToggleBox {
                required property int index
                required property var modelData

                box: modelData
                tone: section.tones[index % 4]
            }
        }
    }

    PanelPage {
        z: 2
        panel: section.panel3
        title: "Iniciativas"
        subtitle: "Estrategia Nardel"
        onBack: section.BackButton()

        Repeater {
            model: section.iniciativaStored

            Item {
                id: iniciativa

                required property string titulo
                required property string info
                required property bool active

                width: 984
                height: active ? entry.height : 0
                visible: active

                AccordionEntry {
                    id: entry

                    width: parent.width
                    tituloText: iniciativa.titulo
                    contenidoText: iniciativa.info
                }
            }
        }

        Item {
            width: parent.width
            height: Theme.s4
        }
    }

    PanelPage {
        z: 2
        panel: section.panel4
        title: "Cultura organizacional"
        subtitle: "Estrategia Nardel"
        onBack: section.BackButton()

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: section.culturaText
        }

        Repeater {
            model: section.culturaToggle

            InfoToggleBox {
                required property int index
                required property var modelData

                box: modelData
                title: section.culturaTitles[index]
                tone: section.tones[index % 4]
            }
        }
    }
}

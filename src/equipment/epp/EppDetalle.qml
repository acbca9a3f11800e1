pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The detail of a stored request over its list: the person, or the workers of a team request, and its lines.
SlidePanel {
    id: root

    property var section
    property string titulo
    property string estado
    property var persona
    property var lineas: []
    property var trabajadores: []
    property bool openVis: false
    property bool equipo: false
    default property alias extra: extra.data
    property alias pie: foot.data

    signal cerrar
    signal verTrabajadores

    color: Theme.page

    Header {
        id: bar

        width: parent.width
        title: root.titulo
        subtitle: root.estado
        onBack: root.cerrar()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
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
                width: parent.width
                height: Theme.rowTall + 2 * padding
                visible: !root.equipo && root.persona !== undefined && root.persona.nombre !== undefined

                EppPersona {
                    width: parent.width
                    divider: false
                    persona: root.persona
                }
            }

            Button {
                width: parent.width
                visible: root.equipo && root.trabajadores.length > 0
                tone: "outline"
                icon: root.openVis ? "expand_less" : "groups"
                text: root.openVis ? "Ocultar trabajadores" : "Ver trabajadores (" + root.trabajadores.length + ")"
                onTapped: root.verTrabajadores()
            }

            Card {
                width: parent.width
                height: cards.height + 2 * padding
                visible: root.equipo && root.openVis && root.trabajadores.length > 0

                Column {
                    id: cards

                    width: parent.width

                    Repeater {
                        model: root.trabajadores

                        EppPersona {
                            required property var modelData
                            required property int index

                            width: cards.width
                            persona: modelData
                            divider: index < root.trabajadores.length - 1
                        }
                    }
                }
            }

            Card {
                width: parent.width
                height: lines.height + 2 * padding
                visible: root.lineas.length > 0

                Column {
                    id: lines

                    width: parent.width

                    Repeater {
                        model: root.lineas

                        EppLinea {
                            required property var modelData

                            width: lines.width
                            linea: modelData
                            section: root.section
                        }
                    }
                }
            }

            Item {
                id: extra

                width: parent.width
                height: childrenRect.height
            }
        }
    }

    Item {
        id: foot

        anchors.bottom: parent.bottom
        width: parent.width
        height: childrenRect.height
    }
}

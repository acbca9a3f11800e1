pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Corporate

CulturaManager {
    id: section

    readonly property var captions: ["Propósito", "Misión", "Visión", "Valores", "Seguridad primero", "Nuestra gente", "Excelencia operacional", "Documento de cultura"]
    readonly property var icons: ["flag", "rocket_launch", "visibility", "diamond", "health_and_safety", "groups", "trending_up", "description"]
    readonly property var fallbackColors: [Theme.primary, Theme.action, Theme.copper, Theme.info, Theme.ok, Theme.warn, Theme.deep, Theme.muted]

    edificioSpeed: 6
    nubeSpeed: 14
    nubes: 3

    Rectangle {
        anchors.fill: parent
        color: Theme.tint
    }

    // The drifting building and clouds, behind everything; on a short phone they shrink to the room below the tiles.
    Item {
        id: scenery

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(0, Math.min(760, parent.height - keys.y - keys.height - Theme.s2))

        Repeater {
            model: section.nubesX

            Image {
                required property int index
                required property var modelData

                x: 140 + index * 340 + modelData * 3
                y: 40 + (index % 2) * 90
                width: 260
                height: 110
                source: Qt.resolvedUrl("../art/nube.svg")
                sourceSize.width: 260
                sourceSize.height: 110
            }
        }

        Image {
            x: (parent.width - width) / 2 + section.edificioX * 2
            anchors.bottom: parent.bottom
            width: height * 1220 / 560
            height: Math.min(560, scenery.height)
            source: Qt.resolvedUrl("../art/edificio.svg")
            sourceSize.width: 1220
            sourceSize.height: 560
        }
    }

    Header {
        id: bar

        z: 1
        title: "Nuestra cultura"
        subtitle: "Ostrana"
        onBack: section.BackButton()
    }

    Column {
        id: keys

        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s3

        TextLabel {
            width: parent.width
            role: "body"
            color: Theme.ink
            wrapMode: Text.WordWrap
            text: "Lo que nos mueve y cómo trabajamos juntos, en ocho claves."
        }

        Grid {
            columns: 2
            spacing: Theme.cardGap

            Repeater {
                model: 8

                Rectangle {
                    id: tile

                    required property int index
                    readonly property string given: index < section.buttonColors.length ? section.buttonColors[index] : ""

                    width: (984 - Theme.cardGap) / 2
                    height: 192
                    radius: Theme.radiusCard
                    color: given !== "" ? given : section.fallbackColors[index]
                    opacity: tap.pressed ? 0.85 : 1
                    Accessible.role: Accessible.Button
                    Accessible.name: section.captions[index]
                    Accessible.onPressAction: section.OpenSection(index)

                    Icon {
                        id: tileIcon

                        x: Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        name: section.icons[tile.index]
                        color: Theme.surface
                    }

                    TextLabel {
                        anchors.left: tileIcon.right
                        anchors.leftMargin: Theme.s2
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        role: "label"
                        color: Theme.surface
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: section.captions[tile.index]
                    }

                    TapArea {
                        id: tap

                        anchors.fill: parent
                        onTapped: section.OpenSection(tile.index)
                    }
                }
            }
        }
    }

    // The text panel.
    SlidePanel {
        z: 2
        color: Theme.page
        opacity: section.panelAlpha
        enabled: section.panelInteractable

        Header {
            id: panelBar

            title: "Nuestra cultura"
            subtitle: "Ostrana"
            canGoBack: false
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: panelBar.height
            anchors.bottomMargin: closeButton.height + 2 * Theme.s3
            contentHeight: text.implicitHeight + 2 * Theme.s4
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextLabel {
                id: text

                x: Theme.margin
                y: Theme.s4
                width: parent.width - 2 * Theme.margin
                role: "body"
                wrapMode: Text.WordWrap
                visible: section.textShown
                text: section.culturaText
            }
        }

        Button {
            id: closeButton

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s3
            text: "Cerrar"
            visible: section.exitButtonShown
            onTapped: section.CloseText()
        }
    }
}

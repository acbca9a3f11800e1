pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

VovevManager {
    id: section

    readonly property var pilarPictures: ["casco", "grupo", "trofeo", "medalla", "listo"]
    readonly property var pilarColors: [Theme.primary, Theme.copper, Theme.action, Theme.deep, Theme.info]
    readonly property var pilarIcons: ["visibility", "groups", "trending_up", "school", "verified"]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Modelo de liderazgo"
        subtitle: "El poder de liderar"
        onBack: section.BackToMain()
    }

    Flickable {
        id: verticalScroll

        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.implicitHeight + 2 * Theme.s3
        clip: section.maskOn
        boundsBehavior: Flickable.StopAtBounds

        Connections {
            function onScrollToTop() {
                verticalScroll.contentY = 0;
            }

            target: section
        }

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Image {
                width: parent.width
                height: width * 400 / 1080
                source: Qt.resolvedUrl("../art/liderazgo.svg")
                sourceSize.width: 1080
                sourceSize.height: 400
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.WordWrap
                text: "Elija su rol y toque un pilar para ver las conductas que esperamos de quienes lideran en Talvora."
            }

            Row {
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: (parent.width - Theme.s2) / 2
                    text: "Manual"
                    icon: "menu_book"
                    onTapped: section.OpenURLManual()
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    text: "Fichas"
                    icon: "workspace_premium"
                    onTapped: section.OpenURLFichas()
                }
            }

            Picker {
                width: parent.width
                host: section
                managed: true
                label: section.rolText
                icon: "badge"
                placeholder: "Elija su rol"
                model: section.roleOptions
                currentIndex: section.valorRol
                open: section.isDrop
                arrow: section.arrowShown ? "expand_more" : "expand_less"
                onBoxTapped: section.isDrop ? section.CloseDrop() : section.ChangeArrow()
                onPicked: index => section.SetRolValue(index)
                onDismissed: section.CloseDrop()
            }

            Repeater {
                model: 5

                MenuTile {
                    required property int index
                    readonly property bool loaded: index < section.pilares.length

                    width: column.width
                    color: section.pilarColors[index]
                    icon: section.pilarIcons[index]
                    title: loaded ? section.pilares[index].title : "Pilar " + (index + 1)
                    subtitle: loaded ? section.pilares[index].subtitle : "Cargando…"
                    onTapped: section.CallElements(index)
                }
            }
        }
    }

    // The behaviours of the pillar tapped.
    PanelView {
        z: 2
        panel: section.paneles
        color: Theme.page

        Header {
            id: panelBar

            z: 1
            title: section.subTituloText
            subtitle: section.rolText
            onBack: section.Back()
        }

        Column {
            id: top

            anchors.top: panelBar.bottom
            anchors.topMargin: Theme.s3
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s2

            Row {
                width: parent.width
                spacing: Theme.s3

                Illustration {
                    width: 240
                    height: 240
                    scene: section.headerPicture >= 0 ? section.pilarPictures[section.headerPicture] : "grupo"
                }

                TextLabel {
                    width: parent.width - 240 - Theme.s3
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.descText
                }
            }

            Tabs {
                width: parent.width
                // Qt 6.4's qmllint knows no array method on a list; the engine gives it those of an array.
                model: ["I", "II", "III", "IV"].slice(0, section.pages) // qmllint disable type
                current: section.selectedTab
                onPicked: index => section.SeleccionarBoton(index)
            }
        }

        ListView {
            id: pager

            anchors.top: top.bottom
            anchors.topMargin: Theme.s2
            anchors.bottom: parent.bottom
            width: parent.width
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 250
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: section.pages
            currentIndex: section.currentPage
            onMovementEnded: section.SeleccionarBoton(indexAt(contentX + width / 2, 0))

            delegate: Flickable {
                id: page

                required property int index

                width: pager.width
                height: pager.height
                contentHeight: lines.implicitHeight + 2 * Theme.s3
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: lines

                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.s2

                    TextLabel {
                        width: parent.width
                        role: "title"
                        color: Theme.primary
                        wrapMode: Text.WordWrap
                        text: section.descriptionBot[page.index]
                    }

                    Repeater {
                        model: section.columns[page.index]

                        Card {
                            id: line

                            required property int index
                            required property string modelData

                            width: lines.width

                            TextLabel {
                                x: 25
                                width: parent.width - 25
                                role: "body"
                                wrapMode: Text.WordWrap
                                text: (line.index + 1) + ". " + line.modelData
                            }
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The first screen of the gallery: the year on show with its list of years, the two categories and the grid
/// of months, which a sideways swipe turns to the year before or after.
Item {
    id: root

    required property GaleriaManager section
    readonly property alias drag: drag

    Row {
        id: categories

        anchors.top: yearButton.bottom
        anchors.topMargin: Theme.s3
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.s2

        Repeater {
            model: [{
                    "id": 1,
                    "label": "Fotos",
                    "icon": "photo_camera"
                }, {
                    "id": 0,
                    "label": "Eventos",
                    "icon": "celebration"
                }]

            delegate: CategoryButton {
                required property var modelData

                label: modelData.label
                icon: modelData.icon
                selected: root.section.currentMode === modelData.id
                onTapped: root.section.SetMode(modelData.id)
            }
        }
    }

    ButtonBaseDrag {
        id: drag

        objectName: "meses"
        anchors.top: categories.bottom
        anchors.topMargin: Theme.s4
        anchors.left: parent.left
        anchors.right: parent.right
        height: grid.height

        Flickable {
            anchors.fill: parent
            contentWidth: width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.DragOverBounds
            onContentXChanged: root.section.IsDraggingButtons(-contentX)

            Item {
                width: drag.width
                height: grid.height
                x: root.section.galeriaContentX
                opacity: root.section.monthsAlpha

                Grid {
                    id: grid

                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3
                    spacing: Theme.s2

                    Repeater {
                        model: root.section.meses

                        delegate: GaleriaMesButton {
                            required property int month
                            required property string name
                            required property bool hasGallery
                            required property bool isNew
                            required property color front
                            required property color back

                            // On a short phone the four rows give up height so that the hint below stays on screen.
                            height: Math.min(264, (root.height - drag.y - 2 * Theme.s4 - hint.height - Theme.margin - 3 * grid.spacing) / 4)
                            monthName: name
                            enabled: hasGallery
                            showsNew: isNew
                            frontColor: front
                            backColor: back
                            onTapped: root.section.OpenListGaleria(month)
                        }
                    }
                }
            }
        }
    }

    Item {
        objectName: "cargandoMeses"
        anchors.fill: drag
        visible: opacity > 0
        opacity: root.section.loadingMonthPanel.alpha

        transform: Translate {
            x: root.section.loadingMonthPanel.minX
        }

        Spinner {
            anchors.centerIn: parent
            variant: "modal"
            rotation: root.section.loadingMonthRot
        }
    }

    Row {
        id: hint

        anchors.top: drag.bottom
        anchors.topMargin: Theme.s4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.s1

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "swipe"
            size: Theme.iconField
            color: Theme.muted
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            role: "caption"
            text: "Deslice los meses hacia los lados para cambiar de año"
            color: Theme.muted
        }
    }

    // Behind the year list, a tap anywhere else closes it.
    TapArea {
        width: parent.width
        height: parent.height
        x: root.section.yearCatcherX
        Accessible.name: "Cerrar lista de años"
        onTapped: root.section.ToggleYearScroll()
    }

    TapArea {
        id: yearButton

        objectName: "anio"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.s3
        width: yearRow.width + 2 * Theme.s3
        height: Theme.touch
        Accessible.role: Accessible.Button
        Accessible.name: "Año " + root.section.yearText
        onTapped: root.section.ToggleYearScroll()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusControl
            color: yearButton.pressed ? Theme.line : Theme.surface
            border.width: Theme.border
            border.color: root.section.isYearScrollEnabled ? Theme.action : Theme.line
        }

        Row {
            id: yearRow

            anchors.centerIn: parent
            spacing: Theme.s1

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "event"
                color: Theme.action
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "title"
                text: root.section.yearText
                color: Theme.ink
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.section.isYearScrollEnabled ? "expand_less" : "expand_more"
                color: Theme.ink
            }
        }
    }

    Rectangle {
        objectName: "anios"
        anchors.top: yearButton.bottom
        anchors.topMargin: Theme.s1
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        height: Math.min(years.contentHeight, 6 * Theme.touch) + 2 * Theme.s1
        radius: Theme.radiusCard
        color: Theme.surface
        border.width: Theme.border
        border.color: Theme.line
        visible: opacity > 0
        opacity: root.section.yearScrollAlpha

        transform: Translate {
            x: root.section.yearScrollX
        }

        ListView {
            id: years

            anchors.fill: parent
            anchors.margins: Theme.s1
            clip: true
            model: root.section.years

            delegate: GaleriaYearObj {
                required property int modelData

                width: ListView.view.width
                year: modelData
                current: modelData === Number(root.section.yearText)
                onTapped: root.section.SelectYear(modelData)
            }
        }
    }
}

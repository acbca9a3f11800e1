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
    /// Each month's drawing, January first: Enero: a beach umbrella under the summer sun; Febrero: a sailboat; Marzo: a round tree shedding its first leaves; Abril: falling leaves; Mayo: a rain cloud; Junio: a snow-capped peak; Julio: a snowman; Agosto: a wind turbine; Septiembre: a kite, as flown at the national holidays; Octubre: spring flowers; Noviembre: a cactus under the desert sun; Diciembre: a Christmas tree and its star.
    readonly property var monthDrawings: [{
            "front": "M129.2 67.2 L146 50.4 L165.6 40.6 L185.2 37.8 L204.8 40.6 L224.4 50.4 L241.2 67.2 Z M182.4 64.4 L188 64.4 L188 106.4 L182.4 106.4 Z",
            "light": "M255.2 36.4 A22.4 22.4 0 1 1 300 36.4 A22.4 22.4 0 1 1 255.2 36.4 Z"
        }, {
            "front": "M165.6 8.4 L171.2 8.4 L171.2 95.2 L165.6 95.2 Z M98.4 92.4 L249.6 92.4 L232.8 109.2 L115.2 109.2 Z",
            "light": "M232.8 84 L174 84 L174 16.8 Z M160 28 L160 84 L112.4 84 Z"
        }, {
            "front": "M92.8 47.6 A39.2 39.2 0 1 1 171.2 47.6 A39.2 39.2 0 1 1 92.8 47.6 Z M126.4 72.8 L137.6 72.8 L137.6 109.2 L126.4 109.2 Z",
            "light": "M203.9 43.4 L210 42.1 L215.6 41.8 L220.2 43.1 L223.7 46.4 L226.2 51.4 L228.1 57.4 L228.1 57.4 L222 58.7 L216.4 59 L211.8 57.7 L208.3 54.4 L205.8 49.4 L203.9 43.4 Z M239.2 88.8 L242.2 83.2 L245.5 78.8 L249.5 76.1 L254.3 75.6 L259.7 76.9 L265.6 79.2 L265.6 79.2 L262.6 84.8 L259.3 89.2 L255.3 91.9 L250.5 92.4 L245.1 91.1 L239.2 88.8 Z M79.2 33.5 L83.7 31.1 L88 29.6 L91.8 29.6 L95.2 31.5 L98.1 35 L100.8 39.3 L100.8 39.3 L96.3 41.7 L92 43.2 L88.2 43.2 L84.8 41.3 L81.9 37.8 L79.2 33.5 Z"
        }, {
            "front": "M71.7 37.6 L81.4 36.7 L90.1 37.2 L97.2 40.1 L102.4 45.7 L105.8 53.8 L108.3 63.2 L108.3 63.2 L98.6 64.1 L89.9 63.6 L82.8 60.7 L77.6 55.1 L74.2 47 L71.7 37.6 Z M176.1 40.3 L180.2 31.4 L185 24.1 L191.1 19.4 L198.6 17.8 L207.3 18.8 L216.7 21.3 L216.7 21.3 L212.6 30.2 L207.8 37.5 L201.7 42.2 L194.2 43.8 L185.5 42.8 L176.1 40.3 Z M242 72.6 L250.8 68.4 L259.2 65.9 L266.9 66.2 L273.6 69.8 L279.7 76.2 L285.2 84.2 L285.2 84.2 L276.4 88.4 L268 90.9 L260.3 90.6 L253.6 87 L247.5 80.6 L242 72.6 Z",
            "light": "M62 70 L118 70 L118 73.5 L62 73.5 Z M168.4 50.4 L224.4 50.4 L224.4 53.9 L168.4 53.9 Z"
        }, {
            "front": "M101.9 66.8 L107.2 68.7 L100.5 87.2 L95.2 85.3 Z M135.5 66.8 L140.8 68.7 L134.1 87.2 L128.8 85.3 Z M169.1 66.8 L174.4 68.7 L167.7 87.2 L162.4 85.3 Z M202.7 66.8 L208 68.7 L201.3 87.2 L196 85.3 Z M236.3 66.8 L241.6 68.7 L234.9 87.2 L229.6 85.3 Z M118.2 86.3 L123.5 88.3 L117.8 104.1 L112.5 102.1 Z M151.8 86.3 L157.1 88.3 L151.4 104.1 L146.1 102.1 Z M185.4 86.3 L190.7 88.3 L185 104.1 L179.7 102.1 Z M219 86.3 L224.3 88.3 L218.6 104.1 L213.3 102.1 Z",
            "light": "M106.8 36.4 A25.2 25.2 0 1 1 157.2 36.4 A25.2 25.2 0 1 1 106.8 36.4 Z M146 25.2 A33.6 33.6 0 1 1 213.2 25.2 A33.6 33.6 0 1 1 146 25.2 Z M202 39.2 A22.4 22.4 0 1 1 246.8 39.2 A22.4 22.4 0 1 1 202 39.2 Z M104 36.4 L244 36.4 L244 61.6 L104 61.6 Z"
        }, {
            "front": "M56.4 112 L160 11.2 L272 112 Z",
            "light": "M137.6 33.6 L160 11.2 L182.4 33.6 L171.2 42 L160 30.8 L148.8 42 Z"
        }, {
            "front": "M146 2.8 L174 2.8 L174 25.2 L146 25.2 Z M134.8 22.4 L185.2 22.4 L185.2 28 L134.8 28 Z",
            "light": "M132 84 A28 28 0 1 1 188 84 A28 28 0 1 1 132 84 Z M141.8 44.8 A18.2 18.2 0 1 1 178.2 44.8 A18.2 18.2 0 1 1 141.8 44.8 Z"
        }, {
            "front": "M154.4 36.4 L165.6 36.4 L171.2 109.2 L148.8 109.2 Z",
            "light": "M158.6 -5.6 L161.4 -5.6 L162.8 36.4 L157.2 36.4 Z M197.1 56.2 L195.7 58.6 L158.6 38.8 L161.4 34 Z M124.3 58.6 L122.9 56.2 L158.6 34 L161.4 38.8 Z M153 36.4 A7 7 0 1 1 167 36.4 A7 7 0 1 1 153 36.4 Z"
        }, {
            "front": "M202 2.8 L238.4 39.2 L202 75.6 L165.6 39.2 Z M199.2 75.6 L204.8 75.6 L193.6 100.8 L188 100.8 Z",
            "light": "M168.4 37.8 L235.6 37.8 L235.6 40.6 L168.4 40.6 Z M200.6 5.6 L203.4 5.6 L203.4 72.8 L200.6 72.8 Z M185.2 78.4 L188 78.4 L92.8 112 L90 112 Z"
        }, {
            "front": "M101.2 56 L106.8 56 L106.8 112 L101.2 112 Z M171.2 36.4 L176.8 36.4 L176.8 112 L171.2 112 Z M241.2 64.4 L246.8 64.4 L246.8 112 L241.2 112 Z M97 56 A7 7 0 1 1 111 56 A7 7 0 1 1 97 56 Z M167 36.4 A7 7 0 1 1 181 36.4 A7 7 0 1 1 167 36.4 Z M237 64.4 A7 7 0 1 1 251 64.4 A7 7 0 1 1 237 64.4 Z",
            "light": "M106.8 56 A9.8 9.8 0 1 1 126.4 56 A9.8 9.8 0 1 1 106.8 56 Z M100.5 66.9 A9.8 9.8 0 1 1 120.1 66.9 A9.8 9.8 0 1 1 100.5 66.9 Z M87.9 66.9 A9.8 9.8 0 1 1 107.5 66.9 A9.8 9.8 0 1 1 87.9 66.9 Z M81.6 56 A9.8 9.8 0 1 1 101.2 56 A9.8 9.8 0 1 1 81.6 56 Z M87.9 45.1 A9.8 9.8 0 1 1 107.5 45.1 A9.8 9.8 0 1 1 87.9 45.1 Z M100.5 45.1 A9.8 9.8 0 1 1 120.1 45.1 A9.8 9.8 0 1 1 100.5 45.1 Z M176.8 36.4 A9.8 9.8 0 1 1 196.4 36.4 A9.8 9.8 0 1 1 176.8 36.4 Z M170.5 47.3 A9.8 9.8 0 1 1 190.1 47.3 A9.8 9.8 0 1 1 170.5 47.3 Z M157.9 47.3 A9.8 9.8 0 1 1 177.5 47.3 A9.8 9.8 0 1 1 157.9 47.3 Z M151.6 36.4 A9.8 9.8 0 1 1 171.2 36.4 A9.8 9.8 0 1 1 151.6 36.4 Z M157.9 25.5 A9.8 9.8 0 1 1 177.5 25.5 A9.8 9.8 0 1 1 157.9 25.5 Z M170.5 25.5 A9.8 9.8 0 1 1 190.1 25.5 A9.8 9.8 0 1 1 170.5 25.5 Z M246.8 64.4 A9.8 9.8 0 1 1 266.4 64.4 A9.8 9.8 0 1 1 246.8 64.4 Z M240.5 75.3 A9.8 9.8 0 1 1 260.1 75.3 A9.8 9.8 0 1 1 240.5 75.3 Z M227.9 75.3 A9.8 9.8 0 1 1 247.5 75.3 A9.8 9.8 0 1 1 227.9 75.3 Z M221.6 64.4 A9.8 9.8 0 1 1 241.2 64.4 A9.8 9.8 0 1 1 221.6 64.4 Z M227.9 53.5 A9.8 9.8 0 1 1 247.5 53.5 A9.8 9.8 0 1 1 227.9 53.5 Z M240.5 53.5 A9.8 9.8 0 1 1 260.1 53.5 A9.8 9.8 0 1 1 240.5 53.5 Z"
        }, {
            "front": "M148.8 14 L171.2 14 L171.2 112 L148.8 112 Z M112.4 47.6 L126.4 47.6 L126.4 78.4 L112.4 78.4 Z M112.4 70 L154.4 70 L154.4 81.2 L112.4 81.2 Z M193.6 33.6 L207.6 33.6 L207.6 67.2 L193.6 67.2 Z M168.4 58.8 L207.6 58.8 L207.6 70 L168.4 70 Z M148.8 14 A11.2 11.2 0 1 1 171.2 14 A11.2 11.2 0 1 1 148.8 14 Z M112.4 47.6 A7 7 0 1 1 126.4 47.6 A7 7 0 1 1 112.4 47.6 Z M193.6 33.6 A7 7 0 1 1 207.6 33.6 A7 7 0 1 1 193.6 33.6 Z",
            "light": "M244 36.4 A22.4 22.4 0 1 1 288.8 36.4 A22.4 22.4 0 1 1 244 36.4 Z"
        }, {
            "front": "M160 16.8 L202 58.8 L118 58.8 Z M160 36.4 L216 86.8 L104 86.8 Z M151.6 84 L168.4 84 L168.4 109.2 L151.6 109.2 Z",
            "light": "M160 -2.8 L165.6 8.4 L176.8 8.4 L168.4 15.4 L171.2 26.6 L160 19.6 L148.8 26.6 L151.6 15.4 L143.2 8.4 L154.4 8.4 Z"
        }]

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
                            drawing: root.monthDrawings[month]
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

import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.People

ActividadManager {
    id: section

    calendar: actCalendar

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    ActividadCalendar {
        id: actCalendar
    }

    Item {
        anchors.fill: parent
        opacity: section.calendarAlpha
        visible: opacity > 0

        Header {
            id: bar

            title: "Actividades"
            onBack: section.BackButton()
        }

        // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
        // qmllint disable unqualified
        ListView {
            id: list

            objectName: "actividades"
            anchors.fill: parent
            anchors.topMargin: bar.height
            clip: true
            model: section.botonList
            header: Column {
                width: list.width
                topPadding: Theme.s2
                spacing: Theme.s2

                CalendarView {
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    calendar: actCalendar
                }

                Item {
                    width: parent.width
                    height: Theme.touch
                    visible: section.isListLoading

                    Spinner {
                        anchors.centerIn: parent
                        rotation: section.listLoadingAngle
                    }
                }

                TextLabel {
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    visible: !section.isListLoading && list.count === 0
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    text: "Toque un día marcado para ver sus actividades."
                }
            }

            delegate: ActividadBotonList {
                x: Theme.margin
                width: list.width - 2 * Theme.margin
                onTapped: section.ClickBoton(index)
            }
        }
        // qmllint enable unqualified
    }

    PanelView {
        panel: section.currentActividadRect
        anchors.fill: parent
        color: Theme.page

        Header {
            id: detailBar

            title: "Actividad"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: detailBar.height
            contentHeight: detail.height + Theme.s3 + Theme.margin
            clip: true

            Column {
                id: detail

                y: Theme.s3
                width: parent.width
                spacing: Theme.s2

                Item {
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    height: width / section.bannerRatio

                    Illustration {
                        anchors.fill: parent
                        visible: !section.hasBanner
                        radius: Theme.radiusCard
                        scene: "campamento"
                    }

                    RoundImage {
                        anchors.fill: parent
                        radius: Theme.radiusCard
                        image: section.bannerTex
                    }

                    TextLabel {
                        anchors.centerIn: parent
                        visible: section.loadingText
                        role: "label"
                        color: Theme.surface
                        text: "Cargando imagen…"
                    }
                }

                Column {
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.s2

                    TextLabel {
                        width: parent.width
                        role: "title"
                        wrapMode: Text.Wrap
                        text: section.actTitle
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        wrapMode: Text.Wrap
                        text: section.actDescripcion
                    }

                    ListRow {
                        width: parent.width
                        boxed: true
                        interactive: false
                        icon: "schedule"
                        titleLines: 3
                        title: section.horarioText
                    }

                    ListRow {
                        width: parent.width
                        boxed: true
                        interactive: false
                        icon: "place"
                        titleLines: 3
                        title: section.direccionText
                    }

                    WebPage {
                        width: parent.width
                        height: 600
                        visible: section.enableIFrame && section.iFrameMap !== ""
                        opacity: section.iFrameAlpha
                        url: section.iFrameMap
                    }
                }
            }
        }
    }
}

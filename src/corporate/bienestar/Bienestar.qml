pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Device
import Velunda.Corporate

BienestarQNManager {
    id: section

    // The content panel's group headings, by the group's place.
    readonly property var diverContenidoListTitles: ["Aprende", "Participa", "Pide apoyo"]

    // The first screen: title, introduction and the category tiles.
    PanelView {
        panel: section.mainCanvas
        color: Theme.page

        Header {
            id: bar

            z: 1
            title: "Bienestar"
            subtitle: "Programa de bienestar"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: first.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: first

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Illustration {
                    width: parent.width
                    height: 330
                    radius: Theme.radiusCard
                    source: Qt.resolvedUrl("bienestar.svg")
                }

                TextLabel {
                    width: parent.width
                    role: "title"
                    wrapMode: Text.WordWrap
                    text: section.tituloText
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: section.introText
                }

                Grid {
                    id: grid

                    width: parent.width
                    columns: 2
                    spacing: Theme.cardGap

                    Repeater {
                        model: section.categorias

                        BienestarQNCategoria {
                            required property int index
                            required property string caption
                            required property bool loading
                            required property var picture
                            required property bool active

                            width: (grid.width - grid.spacing) / 2
                            visible: active
                            title: caption
                            image: picture
                            imageLoading: loading
                            onTapped: section.SetCategoria(index)
                        }
                    }
                }
            }
        }
    }

    // Online classes.
    PanelPage {
        panel: section.clasesPanel
        scrollReset: section.clasesScroll
        title: "Clases online"
        onBack: section.BackButton()

        Repeater {
            model: section.clases

            BienestarQNClasesItem {
                width: parent.width
                onTapped: section.OpenCurso(index)
            }
        }
    }

    // A list of links.
    PanelPage {
        panel: section.listaPanel
        scrollReset: section.listaScroll
        title: section.listaTitle
        onBack: section.BackButton()

        EmptyState {
            width: parent.width
            visible: section.lista.activeCount === 0
            scene: "documentos"
            title: "Sin enlaces por ahora"
            text: "Pronto publicaremos material para esta categoría."
        }

        Repeater {
            model: section.lista

            BienestarQNListItem {
                width: parent.width
                onTapped: section.OpenLink(index)
            }
        }
    }

    // Diversity and inclusion: the video and the topic tiles.
    PanelPage {
        panel: section.diversidadPanel
        scrollReset: section.diversidadScroll
        title: "Diversidad e inclusión"
        onBack: section.BackButton()

        Rectangle {
            width: parent.width
            height: width * 9 / 16
            radius: Theme.radiusCard
            color: Theme.deep
            Accessible.role: Accessible.Button
            Accessible.name: "Ver video"
            Accessible.onPressAction: section.EnableDiversidadVideo(true)

            RoundImage {
                anchors.fill: parent
                radius: Theme.radiusCard
                image: section.diversidadVideoTex
                visible: !section.diversidadVideoLoading
            }

            Spinner {
                anchors.centerIn: parent
                visible: section.diversidadVideoLoading
            }

            Rectangle {
                anchors.centerIn: parent
                width: 168
                height: 168
                radius: 84
                color: Qt.rgba(1, 1, 1, 0.9)
                visible: !section.diversidadVideoLoading

                Icon {
                    anchors.centerIn: parent
                    name: "play_arrow"
                    size: 108
                    color: Theme.primary
                }
            }

            TapArea {
                anchors.fill: parent
                onTapped: section.EnableDiversidadVideo(true)
            }
        }

        Repeater {
            model: section.diversidad

            BienestarQNDiversidadItem {
                required property int index
                required property string caption
                required property color tono
                required property bool loading
                required property var picture
                required property bool active

                width: parent.width
                visible: active
                title: caption
                tone: tono
                image: picture
                imageLoading: loading
                onTapped: section.OpenDiversidad(index)
            }
        }
    }

    // A topic's content, grouped under the screen's headings.
    PanelPage {
        panel: section.diverContenidoPanel
        scrollReset: section.diverContenidoScroll
        title: section.diverContenidoTitle
        subtitle: "Diversidad e inclusión"
        onBack: section.BackButton()

        Repeater {
            model: section.diverContenido

            BienestarQNDiversidadContentItem {
                width: parent.width
                headings: section.diverContenidoListTitles
                onTapped: section.OpenContenidoLink(index)
            }
        }
    }

    // The video, in the in-app web view.
    PanelView {
        panel: section.diverVideoPanel
        color: Theme.deep

        Header {
            id: videoBar

            z: 1
            visible: section.videoOrientationID === 0
            title: "Diversidad e inclusión"
            subtitle: "Video"
            onBack: section.BackButton()
        }

        Item {
            id: videoArea_Portrait

            anchors.top: videoBar.bottom
            anchors.topMargin: Theme.s4
            width: parent.width
            height: width * 9 / 16
        }

        Item {
            id: videoArea_Landscape

            anchors.fill: parent
        }

        WebPage {
            readonly property Item area: section.videoOrientationID === 1 ? videoArea_Landscape : videoArea_Portrait

            x: section.iFrameFollows ? area.x : 1080
            y: section.iFrameFollows ? area.y : 0
            width: section.iFrameFollows ? area.width : parent.width
            height: section.iFrameFollows ? area.height : parent.height
            opacity: section.iFrameAlpha
            visible: section.iFrameUrl !== ""
            url: section.iFrameUrl
        }

        TextLabel {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            anchors.top: videoArea_Portrait.bottom
            anchors.topMargin: Theme.s3
            visible: section.videoOrientationID === 0
            role: "body"
            color: Theme.surface
            wrapMode: Text.WordWrap
            text: "Gira el teléfono para ver el video en pantalla completa."
        }
    }
}

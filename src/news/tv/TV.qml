pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Device
import Velunda.News

TVManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 3
        title: "Velunda TV"
        onBack: section.BackButton()
    }

    // The search and the category drop-down.
    Rectangle {
        id: tools

        z: 3
        anchors.top: bar.bottom
        width: parent.width
        height: search.height + drop.height + 3 * Theme.s2
        color: Theme.page

        Field {
            id: search

            x: Theme.margin
            y: Theme.s2
            width: parent.width - 2 * Theme.margin
            icon: "search"
            placeholder: "Buscar videos"
            onEditingFinished: section.SetSearch(text)
        }

        IconButton {
            anchors.right: search.right
            anchors.verticalCenter: search.verticalCenter
            visible: section.canClear
            icon: "close"
            name: "Borrar búsqueda"
            color: Theme.muted
            onTapped: section.ClearSearch()
        }

        Rectangle {
            id: drop

            x: Theme.margin
            anchors.top: search.bottom
            anchors.topMargin: Theme.s2
            width: parent.width - 2 * Theme.margin
            height: Theme.field
            radius: Theme.radiusControl
            color: Theme.primary
            Accessible.role: Accessible.Button
            Accessible.name: section.categorias.categoriaText

            TextLabel {
                anchors.left: parent.left
                anchors.leftMargin: Theme.s3
                anchors.verticalCenter: parent.verticalCenter
                role: "label"
                color: "white"
                text: section.categorias.categoriaText
            }

            Icon {
                anchors.right: parent.right
                anchors.rightMargin: Theme.s3
                anchors.verticalCenter: parent.verticalCenter
                name: section.categorias.isCategoriaListEnabled ? "expand_less" : "expand_more"
                color: "white"
            }

            TapArea {
                anchors.fill: parent
                onTapped: section.categorias.EnableCategoriaList()
            }
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: bar.height + tools.height
        clip: true

        PanelView {
            panel: section.mainPanel

            Flickable {
                anchors.fill: parent
                contentHeight: mainColumn.height + 2 * Theme.s3
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: mainColumn

                    x: Theme.margin
                    y: Theme.s2
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.s3

                    TextLabel {
                        role: "title"
                        text: "Destacado"
                    }

                    TVItem {
                        width: parent.width
                        wide: true
                        thumb: section.destacadoThumb
                        title: section.destacadoTitulo
                        description: section.destacadoDes
                        onTapped: section.SetDestacado()
                    }

                    TextLabel {
                        role: "title"
                        text: "Lo más visto"
                        visible: section.masVistos.count > 0
                    }

                    Grid {
                        columns: 2
                        spacing: Theme.cardGap

                        Repeater {
                            model: section.masVistos

                            TVItem {
                                required property int index
                                required property var model

                                width: (mainColumn.width - Theme.cardGap) / 2
                                title: model.nombre
                                thumb: model.thumb
                                onTapped: section.SetVideo(index, false)
                            }
                        }
                    }
                }
            }
        }

        PanelView {
            panel: section.searchPanel

            GridView {
                id: results

                objectName: "resultados"
                anchors.fill: parent
                anchors.leftMargin: Theme.margin - Theme.cardGap / 2
                anchors.rightMargin: Theme.margin - Theme.cardGap / 2
                topMargin: Theme.s2
                cellWidth: width / 2
                cellHeight: cellWidth * 9 / 16 + 246
                model: section.busqueda
                clip: true

                delegate: Item {
                    id: cell

                    required property int index
                    required property var model

                    width: results.cellWidth
                    height: results.cellHeight

                    TVItem {
                        anchors.fill: parent
                        anchors.margins: Theme.cardGap / 2
                        title: cell.model.nombre
                        thumb: cell.model.thumb
                        onTapped: section.SetVideo(cell.index, true)
                    }
                }
            }

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.s4 * 3
                visible: section.isSearching
            }

            EmptyState {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: !section.isSearching && section.busqueda.count === 0
                icon: "search"
                title: "Sin resultados"
                text: "No encontramos videos para esta búsqueda."
            }
        }

        // The category list slides down from under the bar, over a backdrop that closes it.
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: section.categorias.openness
            visible: opacity > 0

            TapArea {
                anchors.fill: parent
                enabled: section.categorias.isCategoriaListEnabled
                onTapped: section.categorias.EnableCategoriaList()
            }
        }

        Rectangle {
            id: categoryList

            x: Theme.margin
            y: -(1 - section.categorias.openness) * (height + Theme.s2)
            width: parent.width - 2 * Theme.margin
            height: categoryColumn.height + 2 * Theme.s1
            radius: Theme.radiusCard
            color: Theme.surface
            visible: section.categorias.openness > 0

            Column {
                id: categoryColumn

                y: Theme.s1
                width: parent.width

                Repeater {
                    model: section.categorias

                    TVCategoriaButton {
                        width: categoryColumn.width
                        manager: section.categorias
                    }
                }
            }
        }
    }

    PanelView {
        z: 4
        panel: section.videoPanel
        color: Theme.page

        Header {
            id: videoBar

            title: "Velunda TV"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: videoBar.height
            contentHeight: videoColumn.height + 2 * Theme.s3
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: videoColumn

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Rectangle {
                    id: videoArea_Portrait

                    width: parent.width
                    height: Math.round(width * 9 / 16)
                    radius: Theme.radiusCard
                    color: "black"

                    Spinner {
                        anchors.centerIn: parent
                        visible: !section.hasWebView
                    }
                }

                TextLabel {
                    width: parent.width
                    role: "title"
                    text: section.videoTitle
                    wrapMode: Text.WordWrap
                }

                TextLabel {
                    width: parent.width
                    color: Theme.muted
                    text: section.videoDesc
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // The landscape area: the whole screen, over everything else.
    Rectangle {
        id: videoArea_Landscape

        anchors.fill: parent
        z: 5
        color: "black"
        visible: section.hasWebView && section.videoOrientationID === 1
    }

    // The one web view, which moves between the two areas as the device turns and so plays on.
    WebPage {
        parent: section.videoOrientationID === 1 ? videoArea_Landscape : videoArea_Portrait
        anchors.fill: parent
        visible: section.hasWebView
        opacity: section.videoOrientationID === 1 ? 1 : section.videoAlpha
        url: section.hasWebView ? section.url : ""
    }

    Connections {
        function onSearchCleared() {
            search.text = "";
        }

        target: section
    }
}

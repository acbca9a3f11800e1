import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.News

/// The detail panel of a news item, over the list: the text layout (text, reporter's note, full picture, text
/// with pictures) and the video layout, each faded on its own as the user steps to the previous or next item.
PanelView {
    id: root

    required property NoticiasFeed feed
    property string title: "Noticias"

    signal back

    panel: feed.noticiaPanel
    color: Theme.page

    Header {
        id: bar

        z: 1
        title: root.title
        onBack: root.back()

        IconButton {
            icon: "chevron_left"
            name: "Anterior"
            color: Theme.surface
            onTapped: root.feed.ChangeNoticiaOpen(-1)
        }

        IconButton {
            icon: "chevron_right"
            name: "Siguiente"
            color: Theme.surface
            onTapped: root.feed.ChangeNoticiaOpen(1)
        }
    }

    Item {
        id: layers

        anchors.fill: parent
        anchors.topMargin: bar.height

        PanelView {
            panel: root.feed.noticiaContentCanvas

            Flickable {
                id: textScroll

                anchors.fill: parent
                contentHeight: textColumn.height + 2 * Theme.s3
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: textColumn

                    x: Theme.margin
                    y: Theme.s3
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.s3

                    NoticiaHeader {
                        width: parent.width
                        feed: root.feed
                    }

                    Card {
                        width: parent.width
                        visible: root.feed.autorVisible

                        Row {
                            spacing: Theme.s3

                            Avatar {
                                image: root.feed.autorFoto
                                initials: root.feed.autorNombre.charAt(0)
                            }

                            Column {
                                anchors.verticalCenter: parent.verticalCenter

                                TextLabel {
                                    role: "label"
                                    text: root.feed.autorNombre
                                }

                                TextLabel {
                                    role: "caption"
                                    color: Theme.muted
                                    text: root.feed.autorCargo
                                }
                            }
                        }
                    }

                    NoticiaBody {
                        objectName: "cuerpo"
                        width: parent.width
                        feed: root.feed
                        visible: root.feed.bodyVisible
                    }

                    NoticiaPicture {
                        width: parent.width
                        image: root.feed.imagen_cuerpo_full_tex
                        shownHeight: root.feed.fullHeight
                        visible: root.feed.currentFormato === 3 && root.feed.fullHeight > 0
                        name: "Ampliar imagen"
                        onTapped: root.feed.ClickOnBigImage()
                    }

                    NoticiaPicture {
                        width: parent.width
                        image: root.feed.imagen_cuerpo_2_tex
                        shownHeight: root.feed.height2
                        visible: root.feed.height2 > 0
                        name: "Ampliar imagen"
                        onTapped: root.feed.ClickImage(1)
                    }

                    NoticiaPicture {
                        width: parent.width
                        image: root.feed.imagen_cuerpo_3_tex
                        shownHeight: root.feed.height3
                        visible: root.feed.height3 > 0
                        name: "Ampliar imagen"
                        onTapped: root.feed.ClickImage(2)
                    }
                }
            }
        }

        PanelView {
            panel: root.feed.noticiaVideoCanvas

            Flickable {
                id: videoScroll

                anchors.fill: parent
                contentHeight: videoColumn.height + 2 * Theme.s3
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: videoColumn

                    x: Theme.margin
                    y: Theme.s3
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.s3

                    NoticiaHeader {
                        id: videoHeader

                        width: parent.width
                        feed: root.feed
                        mediaHeight: Math.round(width * 9 / 16)

                        Rectangle {
                            id: portraitArea

                            anchors.fill: parent
                            radius: Theme.radiusCard
                            color: "black"
                            visible: root.feed.hasWebView && root.feed.videoOrientationID === 0
                        }
                    }

                    NoticiaBody {
                        objectName: "cuerpoVideo"
                        width: parent.width
                        feed: root.feed
                    }
                }
            }
        }
    }

    // The landscape area: the whole screen, over everything else.
    Rectangle {
        id: landscapeArea

        anchors.fill: parent
        z: 2
        color: "black"
        visible: root.feed.hasWebView && root.feed.videoOrientationID === 1
    }

    // The one web view, which moves between the two areas as the device turns and so plays on.
    WebPage {
        parent: root.feed.videoOrientationID === 1 ? landscapeArea : portraitArea
        anchors.fill: parent
        visible: root.feed.hasWebView
        opacity: root.feed.videoOrientationID === 1 ? 1 : root.feed.videoAlpha
        url: root.feed.hasWebView ? root.feed.videoUrl : ""
    }

    Connections {
        function onScrollReset() {
            textScroll.contentY = 0;
            videoScroll.contentY = 0;
        }

        target: root.feed
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Device
import Velunda.News

ZORManager {
    id: section

    noticias: news

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The start screen.
    Item {
        anchors.fill: parent
        opacity: section.mainAlpha * news.ownerAlpha

        Header {
            id: bar

            title: "ZOR"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: start.height + 2 * Theme.s4
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: start

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                TextLabel {
                    width: parent.width
                    role: "brand"
                    color: Theme.primary
                    text: section.titleText
                    wrapMode: Text.WordWrap
                }

                TextLabel {
                    width: parent.width
                    color: Theme.muted
                    text: section.introText
                    wrapMode: Text.WordWrap
                }

                Grid {
                    columns: 2
                    spacing: Theme.cardGap

                    Repeater {
                        model: section.tiles

                        ZORModeSelector {
                            width: (start.width - Theme.cardGap) / 2
                            manager: section
                        }
                    }
                }

                TextLabel {
                    topPadding: Theme.s2
                    role: "title"
                    text: "Mesa de ayuda"
                    visible: section.contactos.count > 0
                }

                Repeater {
                    model: section.contactos

                    ZORMesaContacto {
                        width: start.width
                        manager: section
                    }
                }
            }
        }
    }

    // The forms, with the video.
    PanelView {
        panel: section.formulariosPanel
        color: Theme.page

        Header {
            id: formsBar

            title: "Formularios"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: formsBar.height
            contentHeight: forms.height + 2 * Theme.s4
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: forms

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Row {
                    width: parent.width
                    spacing: Theme.s3

                    Rectangle {
                        width: 168
                        height: 168
                        radius: Theme.radiusCard
                        color: Theme.action

                        ZORIcon {
                            anchors.fill: parent
                            anchors.margins: Theme.s2
                            url: section.formularioIcon
                        }
                    }

                    TextLabel {
                        width: parent.width - 168 - Theme.s3
                        text: section.formularioInfoTextUp
                        wrapMode: Text.WordWrap
                    }
                }

                Rectangle {
                    width: parent.width
                    height: Math.round(width * 9 / 16)
                    radius: Theme.radiusCard
                    color: Theme.primary
                    Accessible.role: Accessible.Button
                    Accessible.name: "Ver video"

                    RemotePicture {
                        id: videoPicture

                        url: section.formularioVideoImage
                    }

                    RoundImage {
                        anchors.fill: parent
                        image: videoPicture.image
                        radius: Theme.radiusCard
                    }

                    Spinner {
                        anchors.centerIn: parent
                        visible: videoPicture.loading
                    }

                    TapArea {
                        anchors.fill: parent
                        onTapped: section.EnableVideoIframe(true)
                    }
                }

                TextLabel {
                    width: parent.width
                    text: section.formularioInfoTextDown
                    wrapMode: Text.WordWrap
                }

                Repeater {
                    model: section.formularios

                    Rectangle {
                        id: form

                        required property int index
                        required property var model

                        width: forms.width
                        height: Theme.rowTall
                        radius: Theme.radiusCard
                        color: Theme.action
                        Accessible.role: Accessible.Button
                        Accessible.name: model.titulo

                        ZORIcon {
                            id: formIcon

                            x: Theme.s3
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96
                            height: 96
                            url: form.model.icono
                            fallback: "description"
                        }

                        TextLabel {
                            anchors.left: formIcon.right
                            anchors.leftMargin: Theme.s3
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.s3
                            anchors.verticalCenter: parent.verticalCenter
                            role: "button"
                            color: "white"
                            text: form.model.titulo
                            wrapMode: Text.WordWrap
                        }

                        TapArea {
                            anchors.fill: parent
                            onTapped: section.SelectForm(form.index)
                        }
                    }
                }
            }
        }
    }

    ZORPage {
        section: section
        panel: section.formularioIframePanel
        title: section.formularioIframeTitle
        area: ZORManager.FormArea
    }

    PanelView {
        panel: section.formularioVideoIframePanel
        color: Theme.page

        Header {
            id: videoBar

            title: "Video"
            onBack: section.BackButton()
        }

        Rectangle {
            id: videoPortraitArea

            x: Theme.margin
            y: videoBar.height + Theme.s3
            width: parent.width - 2 * Theme.margin
            height: Math.round(width * 9 / 16)
            radius: Theme.radiusCard
            color: "black"
        }
    }

    // The questions: the category grid, a category's answers, or its page.
    PanelView {
        panel: section.faqPanel
        color: Theme.page

        Header {
            id: faqBar

            title: "Preguntas frecuentes"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: faqBar.height
            contentHeight: faqs.height + 2 * Theme.s4
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: faqs

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Row {
                    width: parent.width
                    spacing: Theme.s3

                    Rectangle {
                        width: 168
                        height: 168
                        radius: Theme.radiusCard
                        color: Theme.copperLight

                        ZORIcon {
                            anchors.fill: parent
                            anchors.margins: Theme.s2
                            url: section.faqIcon
                        }
                    }

                    TextLabel {
                        width: parent.width - 168 - Theme.s3
                        height: 168
                        text: "Elige un tema para ver sus preguntas y respuestas."
                        wrapMode: Text.WordWrap
                    }
                }

                Grid {
                    columns: 2
                    spacing: Theme.cardGap

                    Repeater {
                        model: section.faqCategorias

                        ZORFaqSelector {
                            width: (faqs.width - Theme.cardGap) / 2
                            manager: section
                        }
                    }
                }
            }
        }
    }

    PanelView {
        panel: section.faqContenidoPanel
        color: Theme.page

        Header {
            id: answersBar

            title: section.faqContenidoText
            onBack: section.BackButton()
        }

        ZORFaqList {
            anchors.fill: parent
            anchors.topMargin: answersBar.height
            faq: section.faqManager
        }
    }

    ZORPage {
        section: section
        panel: section.faqIframePanel
        title: section.faqContenidoText
        area: ZORManager.FaqPageArea
    }

    ZORPage {
        section: section
        panel: section.dashboardPanel
        title: "Tablero de gestión"
        area: ZORManager.DashboardArea
    }

    ZORNoticias {
        id: news
    }

    // The video's landscape area: the whole screen, over everything else.
    Rectangle {
        id: videoLandscapeArea

        anchors.fill: parent
        z: 5
        color: "black"
        visible: section.webArea === ZORManager.VideoArea && section.videoOrientationID === 1
    }

    // The form video's one web view, which moves between the two areas as the device turns and so plays on.
    WebPage {
        parent: section.videoOrientationID === 1 ? videoLandscapeArea : videoPortraitArea
        anchors.fill: parent
        visible: section.webArea === ZORManager.VideoArea
        opacity: section.videoOrientationID === 1 ? 1 : section.webAlpha
        url: section.webArea === ZORManager.VideoArea ? section.webUrl : ""
    }
}

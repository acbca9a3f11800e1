import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.Corporate

BeneficiosQnManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The menu: always under the lists.
    Item {
        anchors.fill: parent
        opacity: section.mainListAlpha

        Header {
            id: bar

            z: 1
            title: "Beneficios"
            subtitle: "Para ti y tu familia"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: menu.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: menu

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.cardGap

                Illustration {
                    x: (parent.width - width) / 2
                    width: 420
                    height: 420
                    scene: "corazon"
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: "Talvora acompaña tu salud y la de tu familia, y suma convenios con comercios y servicios de la región."
                }

                MenuTile {
                    width: parent.width
                    title: "Salud"
                    subtitle: "Seguros, reembolsos y atención médica"
                    icon: "health_and_safety"
                    onTapped: section.OpenList(0)
                }

                MenuTile {
                    width: parent.width
                    color: Theme.copper
                    title: "Convenios"
                    subtitle: "Descuentos en comercio, educación y deporte"
                    icon: "handshake"
                    onTapped: section.OpenList(1)
                }

                MenuTile {
                    width: parent.width
                    color: Theme.action
                    title: "Formularios"
                    subtitle: "Le enviamos a su correo el que necesite"
                    icon: "description"
                    onTapped: section.OpenFormulario()
                }
            }
        }
    }

    // The lists' container.
    PanelView {
        z: 2
        panel: section.panelsRect
        color: Theme.page

        Header {
            id: listBar

            z: 1
            title: section.listaTitleText
            subtitle: "Beneficios"
            onBack: section.BackButton()
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: listBar.height
            clip: true

            BeneficiosListPanel {
                panel: section.beneficiosListPanel
                rows: section.beneficiosStored
                onPicked: row => section.SendData(row)
            }

            BeneficiosListPanel {
                panel: section.formulariosListPanel
                rows: section.formulariosStored
                forms: true
                onPicked: row => section.SendData(row)
            }
        }
    }

    // A benefit's detail, over the benefits list.
    PanelView {
        z: 3
        panel: section.beneficioPanel
        color: Theme.page

        Header {
            id: infoBar

            z: 1
            title: section.infoTitle
            subtitle: section.listaTitleText
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: infoBar.height
            contentHeight: info.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: info

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Rectangle {
                    width: parent.width
                    height: pic.ready ? Math.min(640, width * pic.imageSize.height / Math.max(1, pic.imageSize.width)) : 480
                    radius: Theme.radiusCard
                    color: Theme.tint
                    visible: section.loadingPic || pic.ready

                    RoundImage {
                        id: pic

                        anchors.fill: parent
                        radius: Theme.radiusCard
                        image: section.infoPic
                    }

                    Spinner {
                        anchors.centerIn: parent
                        visible: section.loadingPic
                    }
                }

                TextLabel {
                    width: parent.width
                    role: "title"
                    wrapMode: Text.WordWrap
                    text: section.infoTitle
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.infoText
                }

                Card {
                    width: parent.width
                    visible: section.masInfoText !== ""

                    Column {
                        width: parent.width
                        spacing: Theme.s2

                        TextLabel {
                            width: parent.width
                            role: "label"
                            color: Theme.primary
                            text: "Más información"
                        }

                        TextLabel {
                            width: parent.width
                            role: "body"
                            wrapMode: Text.WordWrap
                            text: section.masInfoText
                        }
                    }
                }

                Button {
                    width: parent.width
                    text: "Ver documento"
                    icon: "picture_as_pdf"
                    onTapped: section.EnablePDF(true)
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Abrir en el navegador"
                    icon: "open_in_new"
                    onTapped: section.OpenPDF()
                }
            }
        }
    }

    // The document inside the app, over the detail.
    PanelView {
        z: 4
        panel: section.iFramePanel
        color: Theme.page

        Header {
            id: pdfBar

            z: 1
            title: "Documento"
            subtitle: section.infoTitle
            onBack: section.BackButton()
        }

        Spinner {
            anchors.centerIn: parent
            visible: section.iFramePdf === ""
        }

        WebPage {
            anchors.fill: parent
            anchors.topMargin: pdfBar.height
            opacity: section.iFrameAlpha
            visible: section.iFramePdf !== ""
            url: section.iFramePdf
        }
    }

    PanelView {
        z: 5
        panel: section.formIFramePanel
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

CulturaQNManager {
    id: section

    readonly property var valoresIcons: ["health_and_safety", "handshake", "eco", "emoji_objects", "groups", "verified"]

    infoHeight: 340
    form.msgCounterMax: 300

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The main page.
    Item {
        anchors.fill: parent
        opacity: section.mainAlpha

        Header {
            id: bar

            z: 1
            title: "Cultura Talvora"
            subtitle: "Lo que nos une"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: page.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: page

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Illustration {
                    x: (parent.width - width) / 2
                    width: 420
                    height: 420
                    scene: "medalla"
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: section.mainCulturaText
                }

                MenuTile {
                    width: parent.width
                    title: "Nuestros valores"
                    subtitle: "Cómo trabajamos cada día"
                    icon: "diamond"
                    onTapped: section.EnableValor(true)
                }

                MenuTile {
                    width: parent.width
                    color: Theme.copper
                    title: "Envíanos un mensaje"
                    subtitle: "Tu opinión construye nuestra cultura"
                    icon: "edit_note"
                    onTapped: section.EnableMSGPanel(true)
                }

                MenuTile {
                    width: parent.width
                    color: Theme.action
                    title: "Escribir un correo"
                    subtitle: "Al equipo de cultura"
                    icon: "mail"
                    onTapped: section.SendMail()
                }
            }
        }
    }

    // The values.
    PanelView {
        z: 2
        panel: section.valoresRect
        color: Theme.page

        Header {
            id: valoresBar

            z: 1
            title: "Nuestros valores"
            subtitle: "Cultura Talvora"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: valoresBar.height
            contentHeight: valores.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: valores

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.cardGap

                Repeater {
                    model: section.valoresButtons

                    CulturaQNButtons {
                        width: valores.width
                        icon: index < section.valoresIcons.length ? section.valoresIcons[index] : ""
                        onTapped: section.SetValor(index)
                    }
                }

                // Kept below the cards.
                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Toque un valor para leer cómo lo vivimos."
                }
            }
        }
    }

    MensajeFormView {
        z: 3
        form: section.form
        hint: "Cuéntanos qué piensas de nuestra cultura."
    }
}

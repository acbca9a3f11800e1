pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velunda.Design
import Velunda.Core

/// The quantities of one worker or of all of them at once: a header, one row per EPP and the confirm.
SlidePanel {
    id: root

    property var panel
    property string title
    property string subtitle
    property string intro
    property string foto
    property bool persona: false
    property string confirmText: "Confirmar"
    property string skipText: ""

    signal confirmar
    signal omitir

    color: Theme.page
    opacity: panel.abierto ? 1 : 0

    Header {
        id: bar

        width: parent.width
        title: root.persona ? "Cantidades por trabajador" : "Completar para todos"
        onBack: root.omitir()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: content.height
        clip: true

        Column {
            id: content

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            RemotePicture {
                id: picture

                url: root.foto
                size: "126x126"
                cover: true
                round: true
            }

            Row {
                width: parent.width
                spacing: Theme.s3
                visible: root.persona

                Avatar {
                    image: picture.image
                    initials: root.title.charAt(0)
                }
                Column {
                    width: parent.width - 126 - Theme.s3
                    anchors.verticalCenter: parent.verticalCenter

                    TextLabel {
                        width: parent.width
                        role: "title"
                        wrapMode: Text.WordWrap
                        text: root.title
                    }
                    TextLabel {
                        width: parent.width
                        role: "caption"
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: root.subtitle
                    }
                }
            }

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: root.intro
            }

            Card {
                width: parent.width
                height: rows.height + 2 * padding

                Column {
                    id: rows

                    width: parent.width

                    Repeater {
                        model: root.panel.rows.length

                        EppCantidad {
                            required property int index
                            readonly property var modelData: root.panel.rows[index] ?? ({})

                            width: rows.width
                            row: modelData
                            last: index === root.panel.rows.length - 1
                            onMas: root.panel.Increase(index)
                            onMenos: root.panel.Decrease(index)
                            onTallaSiguiente: root.panel.IncreaseTalla(index)
                            onTallaAnterior: root.panel.DecreaseTalla(index)
                        }
                    }
                }
            }
        }
    }

    BottomBar {
        id: foot

        anchors.bottom: parent.bottom
        width: parent.width

        Button {
            Layout.preferredWidth: 360
            visible: root.skipText !== ""
            tone: "outline"
            text: root.skipText
            onTapped: root.omitir()
        }
        Button {
            Layout.fillWidth: true
            enabled: root.panel.confirm
            text: root.confirmText
            icon: "check"
            iconAfter: true
            onTapped: root.confirmar()
        }
    }
}

import QtQuick
import Velunda.Core
import Velunda.Design

/// One tab panel of a month's results: a heading with a drawing or an icon, and up to four values on coloured bands.
PanelView {
    id: root

    property string heading
    property string drawing
    property string icon
    property color banner: "transparent"
    property color secondBanner: banner
    property string firstCaption
    property string firstValue
    property string secondCaption
    property string secondValue
    property string thirdCaption
    property string thirdValue
    property color thirdColor: Theme.ink
    property string fourthCaption
    property string fourthValue
    property string note

    color: Theme.page

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Card {
                width: parent.width
                height: head.implicitHeight + 2 * padding

                Row {
                    id: head

                    width: parent.width
                    spacing: Theme.s3

                    Illustration {
                        width: 240
                        height: 240
                        visible: root.drawing !== ""
                        scene: root.drawing
                    }

                    IconDisc {
                        size: 180
                        visible: root.drawing === "" && root.icon !== ""
                        icon: root.icon
                    }

                    TextLabel {
                        width: parent.width - 240 - Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        role: "title"
                        wrapMode: Text.WordWrap
                        text: root.heading
                    }
                }
            }

            ResultadosValue {
                width: parent.width
                caption: root.firstCaption
                value: root.firstValue
                band: root.banner
            }

            ResultadosValue {
                width: parent.width
                caption: root.secondCaption
                value: root.secondValue
            }

            ResultadosValue {
                width: parent.width
                visible: root.thirdCaption !== ""
                caption: root.thirdCaption
                value: root.thirdValue
                band: root.fourthCaption !== "" ? root.secondBanner : "transparent"
                ink: root.fourthCaption !== "" ? Theme.ink : root.thirdColor
            }

            ResultadosValue {
                width: parent.width
                visible: root.fourthCaption !== ""
                caption: root.fourthCaption
                value: root.fourthValue
            }

            TextLabel {
                width: parent.width
                visible: root.note !== ""
                role: "caption"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: root.note
            }
        }
    }
}

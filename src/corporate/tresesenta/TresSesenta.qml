import QtQuick
import Velunda.Design
import Velunda.Corporate

ThreeSixZeroManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Modelo 360"
        subtitle: "Ostrana"
        onBack: section.BackButton()
    }

    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
    // qmllint disable unqualified
    ListView {
        id: list

        anchors.fill: parent
        anchors.topMargin: bar.height
        model: section.pilarButtons
        spacing: Theme.cardGap
        bottomMargin: Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        header: Column {
            width: ListView.view.width
            spacing: Theme.s3
            topPadding: Theme.s3
            bottomPadding: Theme.s3
            // The text comes with the reply and the header grows by it: the list keeps its first card in place,
            // which would push the picture up under the bar, so the list goes back to its top.
            onHeightChanged: list.positionViewAtBeginning()

            Illustration {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: 420
                radius: Theme.radiusCard
                source: Qt.resolvedUrl("../art/trescientossesenta.svg")
            }

            TextLabel {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                role: "body"
                wrapMode: Text.WordWrap
                text: section.mainText
            }
        }
        footer: Item {
            width: ListView.view.width
            height: Theme.s4
        }
        delegate: Item {
            id: card

            required property int index
            required property string preTitulo
            required property string titulo
            required property string descripcion
            required property string buttonColor
            required property string contentColor
            required property bool isActive
            required property real infoHeight
            required property bool active

            width: ListView.view.width
            height: active ? plate.height + content.height : 0
            visible: active

            Rectangle {
                id: content

                x: Theme.margin
                y: plate.height - Theme.radiusCard
                width: parent.width - 2 * Theme.margin
                height: card.infoHeight + Theme.radiusCard
                radius: Theme.radiusCard
                color: card.contentColor
                clip: true
                visible: card.infoHeight > 0

                TextLabel {
                    x: Theme.cardPadding
                    y: Theme.radiusCard + Theme.s3
                    width: parent.width - 2 * Theme.cardPadding
                    role: "body"
                    color: Theme.ink
                    wrapMode: Text.WordWrap
                    text: card.descripcion
                }
            }

            Rectangle {
                id: plate

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: 228
                radius: Theme.radiusCard
                color: card.buttonColor
                Accessible.role: Accessible.Button
                Accessible.name: card.titulo
                Accessible.onPressAction: section.SetPilar(card.index)

                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.cardPadding
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    TextLabel {
                        role: "caption"
                        color: Theme.surface
                        opacity: 0.85
                        text: card.preTitulo
                    }

                    TextLabel {
                        width: parent.width
                        role: "title"
                        color: Theme.surface
                        wrapMode: Text.WordWrap
                        text: card.titulo
                    }
                }

                Icon {
                    id: arrow

                    anchors.right: parent.right
                    anchors.rightMargin: Theme.cardPadding
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.isActive ? "expand_less" : "expand_more"
                    color: Theme.surface
                }

                TapArea {
                    anchors.fill: parent
                    onTapped: section.SetPilar(card.index)
                }
            }
        }
    }
    // qmllint enable unqualified
}

import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.News

/// The accordion list drawn in the look of the app: questions on light rows that open their answers in place,
/// headers in the accent colour on white.
ListView {
    id: list

    required property ZORFaqManager faq

    model: faq
    clip: true
    spacing: Theme.s1
    topMargin: Theme.s3
    bottomMargin: Theme.s4
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    boundsBehavior: Flickable.StopAtBounds
    Connections {
        target: list.faq

        function onFillsChanged() {
            list.positionViewAtBeginning();
        }
    }

    delegate: Column {
        id: row

        required property int index
        required property string titulo
        required property string html
        required property bool header
        required property bool first
        required property bool activo
        required property real answerHeight
        required property string picture
        required property var pictureImage
        required property real pictureHeight
        required property bool loading

        width: list.width - list.leftMargin - list.rightMargin

        Rectangle {
            width: parent.width
            height: Math.max(Theme.accordion, title.implicitHeight + 2 * Theme.s3)
            radius: row.header ? 0 : Theme.radiusCard
            color: row.header ? Theme.surface : row.activo ? Theme.tint : Theme.surface
            border.width: row.header ? 0 : Theme.border
            border.color: row.activo ? Theme.action : Theme.line
            Accessible.role: Accessible.Button
            Accessible.name: row.titulo

            TextLabel {
                id: title

                anchors.left: parent.left
                anchors.leftMargin: Theme.s3
                anchors.right: arrow.left
                anchors.rightMargin: Theme.s2
                anchors.verticalCenter: parent.verticalCenter
                role: row.header ? "title" : "label"
                font.pixelSize: row.header ? 45 : Theme.size.label
                text: row.titulo
                color: row.header ? "#00BECA" : row.activo ? Theme.action : Theme.muted
                wrapMode: Text.WordWrap
            }

            Icon {
                id: arrow

                anchors.right: parent.right
                anchors.rightMargin: Theme.s3
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.header
                name: row.activo ? "expand_less" : "expand_more"
                color: row.activo ? Theme.action : Theme.outline
            }

            TapArea {
                anchors.fill: parent
                enabled: !row.header
                onTapped: list.faq.Toggle(row.index)
            }
        }

        Item {
            width: parent.width
            height: row.answerHeight
            clip: true
            visible: height > 0

            TextLabel {
                id: answer

                x: Theme.s3
                y: Theme.s1
                width: parent.width - 2 * Theme.s3
                text: row.html
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.2
                onImplicitHeightChanged: list.faq.SetMeasured(row.index, implicitHeight + Theme.s2)
                Component.onCompleted: list.faq.SetMeasured(row.index, implicitHeight + Theme.s2)

                TapHandler {
                    onTapped: eventPoint => list.faq.OpenLink(row.index, answer.linkAt(eventPoint.position.x, eventPoint.position.y))
                }
            }

            RoundImage {
                anchors.horizontalCenter: parent.horizontalCenter
                y: answer.y + answer.implicitHeight + Theme.s2
                width: Math.min(970, parent.width)
                height: row.pictureHeight * width / 970
                visible: row.picture !== ""
                image: row.pictureImage
                radius: Theme.radiusPlate

                Spinner {
                    anchors.centerIn: parent
                    visible: row.loading
                }
            }
        }
    }
}

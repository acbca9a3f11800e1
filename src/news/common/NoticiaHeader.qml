import QtQuick
import Velunda.Design
import Velunda.News

/// The top of an open news item: its picture (or what stands in its place) with the date and reporter plates,
/// and the title on a plate as wide as the title.
Column {
    id: root

    required property NoticiasFeed feed
    default property alias media: area.data
    property int mediaHeight: Theme.news - Theme.newsPlate

    spacing: 0

    Item {
        id: area

        width: parent.width
        height: root.mediaHeight

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.tint
        }

        RoundImage {
            anchors.fill: parent
            radius: Theme.radiusCard
            image: root.feed.header
        }

        DatePlate {
            x: Theme.s2
            y: Theme.s2
            visible: root.feed.dia !== ""
            text: root.feed.dia + " " + root.feed.mes
        }

        DatePlate {
            x: Theme.s2
            y: parent.height - height - Theme.s2
            visible: root.feed.isReportero
            icon: "record_voice_over"
            text: "Reportero"
        }
    }

    Rectangle {
        width: Math.min(root.width, title.implicitWidth + 2 * Theme.s3)
        height: Math.max(Theme.newsPlate, title.implicitHeight + 2 * Theme.s2)
        color: Theme.primary
        radius: Theme.radiusPlate

        TextLabel {
            id: title

            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * Theme.s3)
            role: "rowTitle"
            textFormat: Text.RichText
            text: root.feed.titulo
            color: Theme.surface
            wrapMode: Text.WordWrap
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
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

        ZORFaqItem {
            width: parent.width
            faq: list.faq
            index: row.index
            titulo: row.titulo
            header: row.header
            activo: row.activo
        }

        ZORFaqDetalleItem {
            width: parent.width
            faq: list.faq
            index: row.index
            html: row.html
            answerHeight: row.answerHeight
            picture: row.picture
            pictureImage: row.pictureImage
            pictureHeight: row.pictureHeight
            loading: row.loading
        }
    }
}

import QtQuick
import Velunda.Design
import Velunda.News

/// An answer of the accordion: its text with links and, below, its picture; it opens to its measured height.
Item {
    id: row

    required property ZORFaqManager faq
    required property int index
    required property string html
    required property real answerHeight
    required property string picture
    required property var pictureImage
    required property real pictureHeight
    required property bool loading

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
        onImplicitHeightChanged: row.faq.SetMeasured(row.index, implicitHeight + Theme.s2)
        Component.onCompleted: row.faq.SetMeasured(row.index, implicitHeight + Theme.s2)

        TapHandler {
            onTapped: eventPoint => row.faq.OpenLink(row.index, answer.linkAt(eventPoint.position.x, eventPoint.position.y))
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

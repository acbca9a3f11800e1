import QtQuick
import Velunda.Design
import Velunda.News

/// A question of the accordion, or a category header; a tap opens or closes its answer.
Rectangle {
    id: row

    required property ZORFaqManager faq
    required property int index
    required property string titulo
    required property bool header
    required property bool activo

    height: Math.max(Theme.accordion, title.implicitHeight + 2 * Theme.s3)
    // A category header is a dark plate: its accent title needs one to be read.
    radius: row.header ? Theme.radiusPlate : Theme.radiusCard
    color: row.header ? Theme.primary : row.activo ? Theme.tint : Theme.surface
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
        onTapped: row.faq.Toggle(row.index)
    }
}

import QtQuick
import Velunda.Design
import Velunda.News

/// A question category of the questions panel, on its own colours; a tap opens its answers or its page.
Rectangle {
    id: category

    required property ZORManager manager

    required property int index
    required property var model

    height: 240
    radius: Theme.radiusCard
    color: model.fondo
    Accessible.role: Accessible.Button
    Accessible.name: model.titulo

    TextLabel {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.s3
        horizontalAlignment: Text.AlignHCenter
        role: "label"
        color: category.model.letra
        text: category.model.titulo
        wrapMode: Text.WordWrap
    }

    TapArea {
        anchors.fill: parent
        onTapped: category.manager.SelectFAQ(category.index)
    }
}

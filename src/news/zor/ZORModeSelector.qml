import QtQuick
import Velunda.Design
import Velunda.News

/// A tile of the start screen: its icon and caption on its own colours; a tap opens its mode.
Rectangle {
    id: tile

    required property ZORManager manager

    required property int index
    required property var model

    height: 360
    radius: Theme.radiusCard
    color: model.fondo
    Accessible.role: Accessible.Button
    Accessible.name: model.titulo

    ZORIcon {
        x: Theme.s3
        y: Theme.s3
        width: parent.width - 2 * Theme.s3
        height: parent.height - caption.height - 3 * Theme.s3
        url: tile.model.icono
        fallback: "article"
    }

    TextLabel {
        id: caption

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s3
        x: Theme.s3
        width: parent.width - 2 * Theme.s3
        role: "label"
        color: tile.model.letra
        text: tile.model.titulo
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }

    TapArea {
        anchors.fill: parent
        onTapped: tile.manager.SelectTile(tile.index)
    }
}

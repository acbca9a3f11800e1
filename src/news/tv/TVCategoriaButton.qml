import QtQuick
import Velunda.Design
import Velunda.News

/// A category of the sliding list; the chosen one is tinted.
Rectangle {
    id: button

    required property TVCategoriaManager manager

    required property int index
    required property string nombre
    required property bool chosen

    height: Theme.row
    color: chosen ? Theme.tint : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: nombre

    TextLabel {
        anchors.left: parent.left
        anchors.leftMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        role: "label"
        color: button.chosen ? Theme.action : Theme.ink
        text: button.nombre
    }

    TapArea {
        anchors.fill: parent
        onTapped: button.manager.SetCategoria(button.index)
    }
}

import QtQuick
import Pruebas

PruebaManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: "white"

        Text {
            anchors.centerIn: parent
            text: section.shown
            textFormat: Text.PlainText
            font.pixelSize: 60
        }
    }
}

import QtQuick
import Pruebas

FilasManager {
    id: section

    ListView {
        anchors.fill: parent
        model: section.filas

        delegate: Text {
            required property var modelData
            required property bool active

            visible: active
            height: active ? 120 : 0
            text: modelData.titulo
            textFormat: Text.PlainText
            font.pixelSize: 48
        }
    }
}

import QtQuick
import Pruebas

CargaManager {
    Rectangle {
        anchors.fill: parent
        color: "white"
    }
}

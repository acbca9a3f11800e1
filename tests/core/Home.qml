import QtQuick
import Pruebas

HomeStub {
    objectName: "home"
    anchors.fill: parent
}

import QtQuick
import Velunda.Design
import LoginPruebas

HomeReady {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    TextLabel {
        anchors.centerIn: parent
        role: "title"
        text: "Inicio"
    }
}

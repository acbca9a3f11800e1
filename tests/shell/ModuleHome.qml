import QtQuick
import Velunda.Design
import LoginPruebas

ModuleHome {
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

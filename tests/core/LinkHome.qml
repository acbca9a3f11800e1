import QtQuick
import Velunda.Design
import Pruebas

LinkHome {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        width: parent.width
        title: "Inicio"
        canGoBack: false
    }
}

import QtQuick
import Velunda.Design
import PruebasHome

HomeProbeManager {
    id: section

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        width: parent.width
        title: "Sección de prueba"
        onBack: section.BackButton()
    }
}

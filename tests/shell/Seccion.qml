import QtQuick
import Velunda.Design
import PruebasHome

HomeProbeManager {
    id: section

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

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

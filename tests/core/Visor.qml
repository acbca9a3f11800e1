import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Device

// A picture viewer and a fixed-address page side by side.
Rectangle {
    anchors.fill: parent
    color: Theme.deep

    ZoomPicture {
        objectName: "visor"
        width: parent.width
        height: 1080
        imagen: Qt.resolvedUrl("qrc:/Velunda/Design/art/mina.svg")
    }

    IframeViewer {
        id: viewer

        objectName: "pagina"
        y: 1080
        width: parent.width
        height: parent.height - 1080
        url: "http://127.0.0.1:1/media/comun/reglamento-interno.html"

        Rectangle {
            anchors.fill: parent
            color: "white"
            visible: viewer.page.toString() !== ""

            WebPage {
                anchors.fill: parent
                url: viewer.page
                opacity: viewer.pageOpacity
            }
        }
    }
}

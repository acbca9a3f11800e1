import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core

// A module that is a web page: the title over the page, which appears once the section has slid in.
GenericIFrameManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        id: iFrameParent

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        WebPage {
            anchors.fill: parent
            url: section.page
            opacity: section.pageOpacity
        }

        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: section.noPage
            scene: "documentos"
            title: "Sin contenido"
            text: "Esta sección no tiene una página que mostrar."
        }
    }

    Header {
        id: header

        width: parent.width
        title: section.titleText
        onBack: section.BackButton()
    }
}

import QtQuick
import Velunda.Design
import Velunda.Social

GaleriaManager {
    id: section

    galeriaDrag: browser.drag

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Galería"
        onBack: section.BackButton()
    }

    GaleriaBrowser {
        id: browser

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        section: section
    }

    GaleriaListaView {
        section: section
    }

    GaleriaGridView {
        section: section
    }

    GaleriaVisorView {
        section: section
        visor: section.visor
    }

    GalleryDownloadImage {
    }
}

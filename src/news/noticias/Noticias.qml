import QtQuick
import Velunda.Design
import Velunda.News

NoticiasManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Noticias"
        onBack: section.BackButton()
    }

    NoticiasList {
        objectName: "noticias"
        anchors.fill: parent
        anchors.topMargin: bar.height
        feed: section.feed
    }

    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: section.feed.hasLoadedStartNoticias && section.feed.lista.count === 0
        scene: "documentos"
        title: "Aún no hay noticias"
        text: "Las noticias de Talvora aparecerán aquí."
    }

    NoticiaDetail {
        feed: section.feed
        onBack: section.BackButton()
    }

    NoticiasPicViewerView {
        viewer: section.feed.picViewer
    }
}

import QtQuick
import Velunda.Design
import Velunda.News

PreguntasFrecuentesManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Preguntas frecuentes"
        onBack: section.backToMain()
    }

    ZORFaqList {
        objectName: "preguntas"
        anchors.fill: parent
        anchors.topMargin: bar.height
        faq: section.faqManager
    }

    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: section.isLoaded && section.faqManager.count === 0
        scene: "documentos"
        title: "Aún no hay preguntas"
        text: "Las preguntas frecuentes de Talvora aparecerán aquí."
    }
}

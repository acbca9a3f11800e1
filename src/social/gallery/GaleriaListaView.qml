pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The galleries of a month, each with its photo count and the "Nuevo" mark until it has been opened.
PanelView {
    id: root

    required property GaleriaManager section

    panel: section.listGalleryPanel
    color: Theme.page

    Header {
        id: bar

        title: root.section.listGalleryMonth
        onBack: root.section.BackButton()
    }

    ListView {
        objectName: "galerias"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: Theme.s3
        bottomMargin: Theme.s3
        spacing: Theme.cardGap
        clip: true
        model: root.section.listas

        delegate: ListRow {
            required property int index
            required property string galeriaTitle
            required property string counter
            required property bool isNew

            x: Theme.margin
            width: ListView.view.width - 2 * Theme.margin
            boxed: true
            icon: "photo_library"
            title: galeriaTitle
            subtitle: isNew ? counter + " · Nuevo" : counter
            subtitleColor: isNew ? Theme.copper : Theme.muted
            mark: isNew
            chevron: true
            onTapped: root.section.SetGallery(index)
        }
    }

    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: root.section.listas.count === 0
        scene: "documentos"
        title: "Sin galerías este mes"
        text: "Las fotos de las actividades de Talvora aparecerán aquí."
    }
}

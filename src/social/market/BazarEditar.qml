import QtQuick
import Velunda.Design
import Velunda.Social

/// The edit form, faded in over the user's publications.
SlidePanel {
    id: root

    required property BazarManager section
    required property var iconos

    anchors.fill: parent
    color: Theme.page
    opacity: section.editAlpha
    // Each article's form opens at its top.
    onShownChanged: if (shown)
        scroll.contentY = 0

    Item {
        anchors.fill: parent
        scale: root.section.editScale

        Header {
            id: bar

            title: "Editar artículo"
            onBack: root.section.BackButton()
        }

        Flickable {
            id: scroll

            objectName: "editar"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: fields.height + 2 * Theme.s4
            clip: true

            BazarFormularioView {
                id: fields

                y: Theme.s4
                form: root.section.bazarEdit
                iconos: root.iconos

                Button {
                    width: parent.width
                    text: root.section.bazarEdit.loaded ? "Guardar cambios" : "Cargando artículo…"
                    icon: "check"
                    enabled: root.section.bazarEdit.loaded && !root.section.bazarEdit.isSaving
                    onTapped: root.section.bazarEdit.EditArticle()
                }
            }
        }
    }
}

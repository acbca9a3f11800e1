import QtQuick
import Velunda.Design
import Velunda.Social

/// The panel that slides over the section with the publish form or the user's publications.
SlidePanel {
    id: root

    required property BazarManager section
    required property var iconos

    anchors.fill: parent
    color: Theme.page
    // A fresh form and the publications open at their top.
    onShownChanged: if (shown)
        form.contentY = 0

    Header {
        id: bar

        title: root.section.addStatusContent === 0 ? "Publicar artículo" : "Mis publicaciones"
        onBack: root.section.BackButton()
    }

    Flickable {
        id: form

        objectName: "publicar"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.section.addStatusContent === 0
        contentHeight: publish.height + 2 * Theme.s4
        clip: true

        BazarFormularioView {
            id: publish

            y: Theme.s4
            form: root.section.bazarPublish
            iconos: root.iconos

            Button {
                width: parent.width
                text: "Publicar"
                icon: "sell"
                onTapped: root.section.bazarPublish.PublicarArticulo()
            }
        }
    }

    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
    // qmllint disable unqualified
    ListView {
        id: list

        objectName: "publicaciones"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        visible: root.section.addStatusContent === 1
        spacing: Theme.cardGap
        clip: true
        model: root.section.statusList
        delegate: BazarStatusItem {
            width: list.width
            section: root.section
        }
        footer: Item {
            height: Theme.s4
        }
    }
    // qmllint enable unqualified
}

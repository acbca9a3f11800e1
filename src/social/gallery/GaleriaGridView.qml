import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The thumbnails of a gallery, three to a row; each turns its loading ring until its picture has come.
PanelView {
    id: root

    required property GaleriaManager section

    panel: section.currentGalleryPanel
    color: Theme.page

    Header {
        id: bar

        title: root.section.listGalleryMonth
        subtitle: "Galería"
        onBack: root.section.BackButton()
    }

    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
    // qmllint disable unqualified
    GridView {
        id: grid

        objectName: "miniaturas"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: (parent.width - 3 * 312 - 2 * Theme.s2) / 2
        width: 3 * cellWidth
        cellWidth: 312 + Theme.s2
        cellHeight: 312 + Theme.s2
        clip: true
        model: root.section.fotos
        // The gallery's name in full, however long, above its photos.
        header: Column {
            width: grid.width - Theme.s2
            topPadding: Theme.s3
            bottomPadding: Theme.s3
            spacing: 4

            TextLabel {
                width: parent.width
                role: "title"
                wrapMode: Text.WordWrap
                text: root.section.galleryTitleText
                Accessible.role: Accessible.Heading
            }

            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                visible: root.section.fotos.count > 0
                text: root.section.listas.CounterText(root.section.fotos.count)
            }
        }

        delegate: TapArea {
            id: cell

            required property int index
            required property var thumbnail
            required property bool isloading

            width: 312
            height: 312
            Accessible.role: Accessible.Button
            Accessible.name: "Foto " + (index + 1)
            onTapped: root.section.OpenMedia(index)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusPlate
                color: Theme.tint
            }

            RoundImage {
                anchors.fill: parent
                radius: Theme.radiusPlate
                image: cell.thumbnail
                visible: !cell.isloading
            }

            Spinner {
                anchors.centerIn: parent
                visible: cell.isloading
                rotation: root.section.fotos.spin
            }
        }
    }

    // qmllint enable unqualified
    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: root.section.fotos.count === 0
        scene: "documentos"
        title: "Esta galería aún no tiene fotos"
        text: "Vuelva pronto: las fotos se suben después de cada actividad."
    }
}

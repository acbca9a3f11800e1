import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Social

/// Where a form's photo comes from: the camera or the gallery.
Item {
    id: root

    required property BazarManager section

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes + 0.2

        Item {
            anchors.fill: parent
            visible: root.section.photoShown
            opacity: root.section.photoAlpha

            Scrim {
                onTapped: root.section.ClosePanelPhoto()
            }

            Rectangle {
                id: sheet

                anchors.bottom: parent.bottom
                anchors.bottomMargin: root.section.photoContentY - 128
                width: parent.width
                height: column.height + 2 * Theme.s4
                radius: Theme.radiusPopUp
                color: Theme.surface

                TapArea {
                    anchors.fill: parent
                    blocking: true
                }

                Column {
                    id: column

                    x: Theme.margin
                    y: Theme.s4
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.s2

                    TextLabel {
                        role: "rowTitle"
                        text: "Agregar foto"
                    }

                    Button {
                        width: parent.width
                        icon: "photo_camera"
                        text: "Tomar foto"
                        onTapped: root.section.SetPhotoMode(0)
                    }

                    Button {
                        width: parent.width
                        icon: "photo_library"
                        tone: "outline"
                        text: "Elegir de la galería"
                        onTapped: root.section.SetPhotoMode(1)
                    }

                    Link {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Cancelar"
                        onTapped: root.section.ClosePanelPhoto()
                    }
                }
            }
        }
    }
}

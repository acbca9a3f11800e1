import QtQuick
import Velunda.Core
import Velunda.Design

/// A catalogue cell: the cover, the title and the price; a spinner while the cover loads.
Item {
    id: root

    required property int index
    required property string nombre
    required property string precio
    required property string portada
    readonly property int posicionVista: index

    signal tapped

    Accessible.role: Accessible.Button
    Accessible.name: nombre

    RemotePicture {
        id: coverPic

        url: root.portada
        // Qt 6.4's qmllint takes Qt.size() for a QSizeF; the engine turns it into the QSize wanted here.
        size: Qt.size(picture.width, picture.height) // qmllint disable type
        cover: true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.s1
        radius: Theme.radiusCard
        color: tap.pressed ? Theme.tint : Theme.surface
        border.width: Theme.border
        border.color: Theme.line

        Rectangle {
            id: frame

            x: Theme.border
            y: Theme.border
            width: parent.width - 2 * Theme.border
            height: width
            radius: Theme.radiusCard - Theme.border
            color: Theme.tint

            RoundImage {
                id: picture

                anchors.fill: parent
                radius: parent.radius
                image: coverPic.image
                visible: ready
            }

            Icon {
                anchors.centerIn: parent
                visible: !coverPic.loading && !picture.ready
                name: "image"
                size: 96
                color: Theme.outline
            }

            Spinner {
                anchors.centerIn: parent
                visible: coverPic.loading
                RotationAnimator on rotation  {
                    running: coverPic.loading
                    from: 0
                    to: 360
                    duration: 720
                    loops: Animation.Infinite
                }
            }
        }

        Column {
            anchors.top: frame.bottom
            anchors.topMargin: Theme.s2
            x: Theme.s2
            width: parent.width - 2 * Theme.s2
            spacing: Theme.s1 / 2

            TextLabel {
                width: parent.width
                role: "label"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: 38
                lineHeight: 48
                text: root.nombre
            }

            TextLabel {
                width: parent.width
                role: "label"
                color: Theme.copper
                text: root.precio
            }
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

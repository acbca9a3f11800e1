pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Device

// A phone-shaped picker over the pictures that the desktop gallery offers.
Rectangle {
    id: root

    readonly property var gallery: Device.gallery

    color: "#f4f4f4"

    TapHandler {
    }

    Rectangle {
        id: header

        width: parent.width
        height: 160
        color: "#262626"

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 48
            width: cancel.x - 96
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 52
            text: root.gallery.title
            textFormat: Text.PlainText
        }

        Text {
            id: cancel

            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 48
            color: "white"
            font.pixelSize: 44
            text: "Cancelar"
            Accessible.role: Accessible.Button
            Accessible.name: text

            TapHandler {
                // The picker goes with the pick: let the tap end first.
                onTapped: Qt.callLater(root.gallery.cancel)
            }
        }
    }

    GridView {
        id: grid

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: width / 3
        cellHeight: cellWidth
        model: root.gallery.pictures

        delegate: Item {
            id: cell

            required property string modelData

            width: grid.cellWidth
            height: grid.cellHeight
            Accessible.role: Accessible.Button
            Accessible.name: modelData

            Image {
                anchors.fill: parent
                anchors.margins: 6
                asynchronous: true
                cache: false
                fillMode: Image.PreserveAspectCrop
                source: cell.modelData
                sourceSize.width: 360
                sourceSize.height: 360
            }

            TapHandler {
                onTapped: Qt.callLater(root.gallery.choose, cell.modelData)
            }
        }
    }
}

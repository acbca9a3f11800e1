import QtQuick
import Velunda.Design
import Velunda.Core

/// A tile's or a button's icon from an address, on a white disc that fades in once the icon has arrived; without
/// an address, or when it cannot be had, the `fallback` glyph stands on the disc (none when empty).
Item {
    id: root

    property string url
    property string fallback

    RemotePicture {
        id: picture

        url: root.url
    }

    RoundImage {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        image: picture.image
        opacity: ready ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutSine
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        color: "white"
        visible: root.fallback !== "" && (root.url === "" || picture.failed)

        Icon {
            anchors.centerIn: parent
            name: root.fallback
            size: Math.round(parent.width * 0.55)
            color: Theme.action
        }
    }
}

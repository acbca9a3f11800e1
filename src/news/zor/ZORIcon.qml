import QtQuick
import Velunda.Design
import Velunda.Core

/// A tile's or a button's icon from an address: it fades in once it has arrived, or at once when there is none.
Item {
    id: root

    property string url

    RemotePicture {
        id: picture

        url: root.url
    }

    RoundImage {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: 0
        image: picture.image
        opacity: ready ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutSine
            }
        }
    }
}

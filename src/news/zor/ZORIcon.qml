import QtQuick
import Velunda.Design
import Velunda.Core

/// A tile's or a button's icon from an address, on a white disc that fades in once the icon has arrived.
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
        image: picture.image
        opacity: ready ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutSine
            }
        }
    }
}

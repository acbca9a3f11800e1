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
        width: picture.image.width > 0 ? Math.min(parent.width, parent.height * picture.image.width / picture.image.height) : parent.width
        height: picture.image.width > 0 ? width * picture.image.height / picture.image.width : parent.height
        image: picture.image
        opacity: picture.image.width > 0 ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutSine
            }
        }
    }
}

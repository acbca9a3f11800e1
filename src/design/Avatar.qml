import QtQuick
import Velunda.Design

/// A person's round picture, or their initials on a tint disc while there is none.
Item {
    id: root

    property url source
    property alias image: picture.image
    /// The picture has arrived (the initials are shown until it does).
    readonly property alias ready: picture.ready
    property string initials
    property int size: 126

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    RoundRect {
        anchors.fill: parent
        radius: width / 2
        color: Theme.tint
        visible: !picture.ready

        TextLabel {
            anchors.centerIn: parent
            role: "label"
            text: root.initials
            color: Theme.primary
            font.pixelSize: Math.round(root.size * 0.36)
            lineHeight: font.pixelSize + Theme.lineGap
        }
    }

    RoundImage {
        id: picture

        anchors.fill: parent
        source: root.source
    }
}

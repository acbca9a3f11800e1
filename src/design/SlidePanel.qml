import QtQuick
import Velunda.Design

/// A full-size panel that its owner shows and hides by moving it (`offsetX`, `offsetY`) and fading it.
///
/// It is never created or destroyed on the way; while faded out it draws nothing and takes no touches,
/// while shown it keeps touches from the screen below.
Item {
    id: root

    default property alias content: body.data
    property real offsetX: 0
    property real offsetY: 0
    property color color: "transparent"
    readonly property bool shown: opacity > 0

    anchors.fill: parent
    visible: shown

    transform: Translate {
        x: root.offsetX
        y: root.offsetY
    }

    TapArea {
        anchors.fill: parent
        blocking: true
    }

    Rectangle {
        anchors.fill: parent
        color: root.color
    }

    Item {
        id: body

        anchors.fill: parent
    }
}

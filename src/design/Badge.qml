import QtQuick
import Velunda.Design

/// A copper count or word on a pill, 60 high; hidden while its text is empty.
RoundRect {
    id: root

    property string text
    // The pill's height; a badge on a shrunken tile takes the tile's size here rather than by a scale, so that the
    // pill and its text are drawn at their own size, whole and with their margins.
    property real size: Theme.badge

    visible: text !== ""
    implicitWidth: Math.max(size, Math.ceil(label.implicitWidth) + Math.round(Theme.s2 * size / Theme.badge))
    implicitHeight: size
    radius: height / 2
    color: Theme.copper
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextLabel {
        id: label

        anchors.centerIn: parent
        role: "chip"
        font.pixelSize: Math.round(Theme.size.chip * root.size / Theme.badge)
        text: root.text
        color: Theme.surface
        lineHeight: root.size
    }
}

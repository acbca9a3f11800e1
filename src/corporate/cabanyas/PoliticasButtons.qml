import QtQuick
import Velunda.Design

/// A policy entry of the cabins guide: its title, and below it the text that opens to the height it is given.
Rectangle {
    id: root

    property string title
    property string text
    property bool isActive: false
    property real openHeight: 0

    signal tapped

    readonly property int headHeight: 168

    height: headHeight + openHeight
    radius: Theme.radiusCard
    color: Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    clip: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    TextLabel {
        x: Theme.s3
        width: parent.width - 2 * Theme.s3 - Theme.icon
        height: root.headHeight
        verticalAlignment: Text.AlignVCenter
        role: "rowTitle"
        text: root.title
    }

    Icon {
        x: parent.width - width - Theme.s3
        y: (root.headHeight - height) / 2
        name: root.isActive ? "expand_less" : "expand_more"
        color: Theme.primary
    }

    TapArea {
        width: parent.width
        height: root.headHeight
        onTapped: root.tapped()
    }

    TextLabel {
        x: Theme.s3
        y: root.headHeight
        width: parent.width - 2 * Theme.s3
        role: "body"
        wrapMode: Text.WordWrap
        text: root.text
    }
}

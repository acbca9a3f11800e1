import QtQuick
import Velunda.Design

/// A white card with a thin border, radius 36 and padding 36; tappable when `interactive`.
RoundRect {
    id: root

    default property alias content: body.data
    property bool interactive: false
    property int padding: Theme.cardPadding
    readonly property bool pressed: tap.pressed
    readonly property alias body: body

    signal tapped

    implicitWidth: body.implicitWidth + 2 * padding
    implicitHeight: body.implicitHeight + 2 * padding
    radius: Theme.radiusCard
    color: pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: Theme.line

    TapArea {
        id: tap

        anchors.fill: parent
        visible: root.interactive
        onTapped: root.tapped()
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: root.padding
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}

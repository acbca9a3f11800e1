import QtQuick
import Velunda.Design

/// One member of the committee, on the stripe colour of its place in the group.
Rectangle {
    id: root

    required property string nombre
    /// 0 or 1, alternating down the group.
    required property int colorIndex

    height: Theme.row
    radius: Theme.radiusPlate
    color: colorIndex === 0 ? Theme.surface : Theme.tint

    TextLabel {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.cardPadding
        width: parent.width - 2 * Theme.cardPadding
        role: "body"
        elide: Text.ElideRight
        text: root.nombre
    }
}

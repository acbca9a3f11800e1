import QtQuick
import Velunda.Design

/// A square tick box, filled when `checked`.
Rectangle {
    id: root

    property bool checked: false

    width: 84
    height: 84
    radius: Theme.radiusPlate
    color: checked ? Theme.primary : Theme.surface
    border.width: Theme.border
    border.color: checked ? Theme.primary : Theme.outline

    Icon {
        anchors.centerIn: parent
        visible: root.checked
        name: "check"
        size: 60
        color: Theme.surface
    }
}

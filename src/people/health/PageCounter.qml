import QtQuick
import Velunda.Design

/// The marker of one page of the paged form: locked until reached, numbered while shown, checked once done;
/// a tap on a reached page opens it.
Rectangle {
    id: root

    /// 0 locked, 1 the page shown, 2 done.
    required property int modelData
    required property int index

    signal tapped(int page)

    width: Theme.touch
    height: Theme.touch
    radius: width / 2
    color: modelData === 1 ? Theme.copper : modelData === 2 ? Theme.primary : Theme.surface
    border.width: Theme.border
    border.color: modelData === 0 ? Theme.line : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: "Paso " + (index + 1)

    Icon {
        anchors.centerIn: parent
        visible: root.modelData !== 1
        name: root.modelData === 2 ? "check" : "lock"
        color: root.modelData === 2 ? Theme.surface : Theme.disabledInk
    }

    TextLabel {
        anchors.centerIn: parent
        visible: root.modelData === 1
        role: "rowTitle"
        color: Theme.surface
        text: root.index + 1
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.tapped(root.index)
    }
}

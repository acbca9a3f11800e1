import QtQuick
import Velunda.Design

/// The button of one step of the form: its number and name; copper while shown, filled once reached, greyed
/// until then.
Rectangle {
    id: root

    required property int index
    required property string modelData
    property bool reached: false
    property bool current: false

    signal tapped(int step)

    height: Theme.touch
    radius: Theme.radiusControl
    color: current ? Theme.copper : reached ? Theme.primary : Theme.disabledFill
    Accessible.role: Accessible.Button
    Accessible.name: "Paso " + (index + 1)
    Accessible.description: modelData

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.s1

        TextLabel {
            width: parent.width
            role: "label"
            horizontalAlignment: Text.AlignHCenter
            color: root.reached ? Theme.surface : Theme.disabledInk
            text: root.index + 1
        }

        TextLabel {
            width: parent.width
            role: "caption"
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            color: root.reached ? Theme.surface : Theme.disabledInk
            text: root.modelData
        }
    }

    TapArea {
        anchors.fill: parent
        enabled: root.reached
        onTapped: root.tapped(root.index)
    }
}

import QtQuick
import Velunda.Design

/// An underlined text that acts, in the action colour, with a touch area at least 144 high.
Item {
    id: root

    property string text
    property string role: "body"
    property int horizontalAlignment: Text.AlignHCenter
    readonly property bool pressed: tap.pressed

    signal tapped

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(Theme.touch, label.implicitHeight)
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: root.tapped()

    TextLabel {
        id: label

        anchors.fill: parent
        role: root.role
        text: root.text
        color: !root.enabled ? Theme.disabledInk : root.pressed ? Theme.deep : Theme.action
        font.underline: true
        horizontalAlignment: root.horizontalAlignment
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}

import QtQuick
import Velunda.Design

/// One text row of an incident, with a bullet and a left margin when its list has more than one.
Item {
    id: root

    required property string texto
    required property bool bullet

    height: text.height

    Rectangle {
        visible: root.bullet
        y: Theme.s2 - 6
        width: 12
        height: 12
        radius: 6
        color: Theme.copper
    }

    TextLabel {
        id: text

        x: root.bullet ? 66 : 0
        width: parent.width - x
        role: "body"
        wrapMode: Text.Wrap
        text: root.texto
    }
}

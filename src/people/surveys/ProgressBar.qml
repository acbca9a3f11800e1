import QtQuick
import Velunda.Design
import Velunda.People

/// The survey's progress: a bar 908 wide that fills as questions are reached, and its percentage, which moves
/// into the filled part once there is one.
Rectangle {
    id: root

    required property EncuestaManager manager

    width: 908
    height: 60
    radius: height / 2
    color: Theme.tint

    Rectangle {
        id: fill

        width: root.width * root.manager.progress
        height: parent.height
        radius: height / 2
        color: Theme.primary
    }

    TextLabel {
        anchors.centerIn: root.manager.progressInside && fill.width >= implicitWidth + 2 * Theme.s2 ? fill : root
        role: "chip"
        color: root.manager.progressInside && fill.width >= implicitWidth + 2 * Theme.s2 ? Theme.accent : Theme.primary
        text: root.manager.progressText
    }
}

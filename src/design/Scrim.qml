import QtQuick
import Velunda.Design

/// A full-size veil of 60 % deep that takes every touch while it shows; a tap on it reports `tapped()`.
Rectangle {
    id: root

    signal tapped

    anchors.fill: parent
    color: Theme.scrim
    visible: opacity > 0

    TapArea {
        anchors.fill: parent
        blocking: true
        onTapped: root.tapped()
    }
}

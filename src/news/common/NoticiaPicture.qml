import QtQuick
import Velunda.Design

/// A picture of a news body at the width of the text; a tap opens it in the viewer.
RoundImage {
    id: root

    /// The height at the reference width of 996.
    property real shownHeight
    property string name

    signal tapped

    height: shownHeight * width / 996
    radius: Theme.radiusCard
    Accessible.role: Accessible.Button
    Accessible.name: name

    TapArea {
        anchors.fill: parent
        onTapped: root.tapped()
    }
}

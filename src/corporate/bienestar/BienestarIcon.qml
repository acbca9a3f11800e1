import QtQuick
import Velunda.Design

/// A downloaded icon of the wellbeing rows on its plate: it fades in when it arrives, a spinner shows while it
/// comes, and a failed one leaves the plate empty.
Rectangle {
    id: root

    property var image
    property bool loading: false
    property int inset: 12

    RoundImage {
        anchors.fill: parent
        anchors.margins: root.inset
        image: root.image
        opacity: ready ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutSine
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.loading
    }
}

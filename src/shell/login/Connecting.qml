import QtQuick
import Velunda.Design
import Velunda.Shell

// The "Conectando..." indicator: a turning ring that becomes a tick.
Column {
    id: root

    required property LoginScreenLoading loading
    property color ink: Theme.ink

    spacing: Theme.s2
    opacity: loading.alpha
    visible: opacity > 0

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 132
        height: 132

        Spinner {
            anchors.centerIn: parent
            variant: "modal"
            visible: root.loading.circleShown
            rotation: -root.loading.angle
        }

        Icon {
            anchors.centerIn: parent
            visible: root.loading.successShown
            name: "check_circle"
            size: 132
            color: Theme.ok
        }
    }

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.loading.loadingText
        color: root.ink
    }
}

import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The announcement of a new committee medal, over everything: the medal swings in, waits for a touch, and
/// leaves.
Rectangle {
    id: root

    required property ScMedallasComite medalla
    readonly property string estado: medalla.estado

    anchors.fill: parent
    color: Qt.rgba(Theme.deep.r, Theme.deep.g, Theme.deep.b, 0.94)
    opacity: medalla.alpha
    visible: medalla.active && opacity > 0.01

    TapArea {
        anchors.fill: parent
        blocking: root.medalla.blocksInput
        onPressedChanged: pressed ? root.medalla.Tocado() : undefined
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s4

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            height: 600

            // Drawn at its full size once, so that it stays sharp while it grows and turns.
            Image {
                id: medal

                anchors.fill: parent
                source: "qrc:/Velunda/Design/art/medalla.svg"
                sourceSize.width: 600
                sourceSize.height: 600
                smooth: true
                antialiasing: true
                Accessible.ignored: true
                scale: root.estado === "" ? 0.2 : root.estado === "MedallaOro_out" ? 0.4 : 1
                rotation: root.estado === "MedallaOro_in" ? 360 : 0

                Behavior on scale  {
                    NumberAnimation {
                        duration: root.estado === "MedallaOro_out" ? 800 : 1500
                        easing.type: root.estado === "MedallaOro_out" ? Easing.InBack : Easing.OutBack
                    }
                }

                Behavior on rotation  {
                    NumberAnimation {
                        duration: 1500
                        easing.type: Easing.OutCubic
                    }
                }

                SequentialAnimation on y  {
                    running: root.estado === "MedallaOro_mid"
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: -24
                        duration: 700
                        easing.type: Easing.InOutSine
                    }

                    NumberAnimation {
                        to: 0
                        duration: 700
                        easing.type: Easing.InOutSine
                    }
                }
            }

            ParticleBurst {
                id: burst

                anchors.centerIn: parent
                width: 1
                height: 1
                reach: 420
                count: 24
            }

            Connections {
                function onEstadoChanged() {
                    if (root.estado === "MedallaOro_in")
                        burst.burst();
                }

                target: root.medalla
            }
        }

        TextLabel {
            width: parent.width
            role: "title"
            color: Theme.surface
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "¡Ganaste una medalla del comité!"
        }

        TextLabel {
            width: parent.width
            role: "body"
            color: Theme.tint
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Tus compañeros reconocen cómo vives nuestros valores en la faena."
        }

        TextLabel {
            width: parent.width
            role: "label"
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
            opacity: root.medalla.isPlay ? 1 : 0
            text: "Toca para continuar"
        }
    }
}

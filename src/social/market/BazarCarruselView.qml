pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Social

/// The detail's pictures in a frame one step wide: two slots that slide in turns, arrows and page dots.
Item {
    id: root

    required property BazarCarrusel carrusel

    signal step(int add)

    width: 968
    height: 726 + (dots.visible ? dots.height + Theme.s2 : 0)

    Rectangle {
        id: frame

        width: 968
        height: 726
        radius: Theme.radiusCard
        color: Theme.tint
        clip: true

        Column {
            anchors.centerIn: parent
            visible: root.carrusel.count === 0 && !root.carrusel.isLoadingPics
            spacing: Theme.s2

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "image"
                size: 168
                color: Theme.outline
            }

            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                role: "body"
                color: Theme.muted
                text: "Este artículo no tiene fotos"
            }
        }

        RoundImage {
            x: root.carrusel.slot0X
            width: parent.width
            height: parent.height
            radius: Theme.radiusCard
            visible: root.carrusel.slot0Shown
            image: root.carrusel.slot0
        }

        RoundImage {
            x: root.carrusel.slot1X
            width: parent.width
            height: parent.height
            radius: Theme.radiusCard
            visible: root.carrusel.slot1Shown
            image: root.carrusel.slot1
        }

        Spinner {
            anchors.centerIn: parent
            visible: root.carrusel.isLoadingPics
            variant: "modal"
            RotationAnimator on rotation  {
                running: root.carrusel.isLoadingPics
                from: 0
                to: 360
                duration: 720
                loops: Animation.Infinite
            }
        }

        Repeater {
            model: [-1, 1]

            Rectangle {
                required property int modelData

                anchors.verticalCenter: parent.verticalCenter
                x: modelData < 0 ? Theme.s2 : frame.width - width - Theme.s2
                width: Theme.touch
                height: Theme.touch
                radius: width / 2
                visible: root.carrusel.arrows
                color: Qt.rgba(1, 1, 1, 0.85)

                IconButton {
                    anchors.centerIn: parent
                    icon: parent.modelData < 0 ? "chevron_left" : "chevron_right"
                    name: parent.modelData < 0 ? "Foto anterior" : "Foto siguiente"
                    color: Theme.primary
                    onTapped: root.step(parent.modelData)
                }
            }
        }
    }

    PageDots {
        id: dots

        anchors.top: frame.bottom
        anchors.topMargin: Theme.s2
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.carrusel.count > 1
        count: root.carrusel.count
        current: root.carrusel.current
    }
}

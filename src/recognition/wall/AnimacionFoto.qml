pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// While a recognition's photo is on its way: a truck on the haul road, clouds drifting, speed lines and a
/// turning wheel.
Rectangle {
    id: root

    property bool running: visible

    color: Theme.tint
    clip: true

    Repeater {
        model: 2

        Rectangle {
            id: nube

            required property int index
            readonly property real startX: index === 0 ? root.width * 0.7 : root.width * 0.3

            y: 48 + index * 72
            width: 150 - index * 30
            height: 48 - index * 8
            radius: height / 2
            color: Theme.surface

            NumberAnimation on x  {
                running: root.running
                loops: Animation.Infinite
                from: nube.startX
                to: -220
                duration: nube.index === 0 ? 5000 : 4000
            }
        }
    }

    Rectangle {
        id: ground

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.28
        radius: root.radius
        color: Theme.copperLight

        Rectangle {
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    Item {
        id: camion

        width: 300
        height: 170
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.2

        // The truck bobs and tilts on its back wheels while the animation runs.
        transform: [
            Scale {
                origin.x: camion.width / 2
                origin.y: camion.height

                SequentialAnimation on yScale  {
                    running: root.running
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: 1.1
                        duration: 200
                    }

                    NumberAnimation {
                        to: 1
                        duration: 200
                    }
                }
            },
            Rotation {
                origin.x: camion.width / 2
                origin.y: camion.height

                SequentialAnimation on angle  {
                    running: root.running
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: -2.47
                        duration: 500
                    }

                    NumberAnimation {
                        to: 0
                        duration: 500
                    }
                }
            }
        ]

        // The dump body with its load, the cab and the wheels.
        Rectangle {
            x: 0
            y: 30
            width: 190
            height: 90
            radius: 12
            color: "#F5B82E"
        }

        Rectangle {
            x: 20
            y: 10
            width: 150
            height: 34
            radius: 17
            color: "#A64A17"
        }

        Rectangle {
            x: 196
            y: 56
            width: 96
            height: 64
            radius: 12
            color: "#F5B82E"

            Rectangle {
                x: 46
                y: 12
                width: 36
                height: 26
                radius: 6
                color: Theme.tint
            }
        }

        Repeater {
            model: [60, 240]

            Rectangle {
                id: rueda

                required property int modelData

                x: modelData - width / 2
                y: 110
                width: 60
                height: 60
                radius: 30
                color: Theme.ink

                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 8
                    color: Theme.surface
                }

                RotationAnimation on rotation  {
                    running: root.running
                    loops: Animation.Infinite
                    from: 0
                    to: -360
                    duration: 2000
                }
            }
        }
    }

    Column {
        anchors.right: camion.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: camion.verticalCenter
        spacing: 18

        Repeater {
            model: [0.7, 0.6, 0.4, 0.3]

            Rectangle {
                id: linea

                required property real modelData

                anchors.right: parent.right
                width: 90
                height: 8
                radius: 4
                color: Theme.surface
                transformOrigin: Item.Right

                SequentialAnimation on scale  {
                    running: root.running
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: 0.8
                        duration: linea.modelData * 1000
                    }

                    NumberAnimation {
                        to: 1
                        duration: linea.modelData * 1000
                    }
                }
            }
        }
    }
}

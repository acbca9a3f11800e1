import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Device
import Velunda.Core

// The app's camera: a bar with the close button above the live picture, and the capture button below it.
CameraTest {
    id: camera

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes + 0.3

        PanelView {
            panel: camera.panel
            color: "black"

            OnDemand {
                wanted: camera.panel.isActive
                // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
                // qmllint disable unqualified
                sourceComponent: Item {
                    // The live picture lies between the two bars, so that all the camera sees, the sample
                    // camera's time stamp at its foot too, stays in sight beside the buttons.
                    CameraPreview {
                        objectName: "vistaCamara"
                        anchors.top: topBar.bottom
                        anchors.bottom: controls.top
                        width: parent.width
                        visible: camera.camAvailible
                    }

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.s3
                        visible: !camera.camAvailible

                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "no_photography"
                            size: 2 * Theme.iconTile
                            color: Theme.accent
                        }

                        TextLabel {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            role: "rowTitle"
                            text: "No se encontró ninguna cámara"
                            color: Theme.surface
                        }

                        TextLabel {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            role: "body"
                            wrapMode: Text.WordWrap
                            text: "Cierre la cámara y elija una foto de su galería."
                            color: Theme.tint
                        }
                    }

                    Item {
                        id: topBar

                        width: parent.width
                        height: Theme.header

                        IconButton {
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.s2
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "close"
                            name: "Cerrar"
                            color: Theme.surface
                            onTapped: camera.ExitCamara()
                        }

                        TextLabel {
                            anchors.centerIn: parent
                            role: "rowTitle"
                            text: "Tomar foto"
                            color: Theme.surface
                        }
                    }

                    Item {
                        id: controls

                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2 * Theme.tile - Theme.s4

                        Item {
                            id: shutter

                            anchors.centerIn: parent
                            width: 2 * Theme.touch
                            height: width
                            enabled: camera.camAvailible && !camera.capturing
                            opacity: enabled ? 1 : 0.4
                            Accessible.role: Accessible.Button
                            Accessible.name: "Capturar"
                            Accessible.onPressAction: camera.SaveImage()

                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 2 * Theme.focusBorder
                                border.color: Theme.surface
                            }

                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width - 6 * Theme.focusBorder
                                height: width
                                radius: width / 2
                                color: shutterTap.pressed ? Theme.tint : Theme.surface
                            }

                            TapArea {
                                id: shutterTap

                                anchors.fill: parent
                                onTapped: camera.SaveImage()
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}

import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Core

// The cropper: the picture under a frame of fixed proportions, moved with a finger, zoomed with two or the
// wheel, turned a quarter at a time, then confirmed or given up.
CustomCropper {
    id: screen

    anchors.fill: parent
    ratio: 1
    ovalSelection: false
    autoZoom: true

    Overlay {
        level: Overlay.AboveScenes + 0.5

        PanelView {
            panel: screen.panel
            color: Theme.deep

            OnDemand {
                wanted: screen.isOpen
                // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
                // qmllint disable unqualified
                sourceComponent: Item {
                    TextLabel {
                        id: title

                        y: Theme.s4
                        width: parent.width
                        height: Theme.header - Theme.s4
                        horizontalAlignment: Text.AlignHCenter
                        role: "title"
                        text: "Recorte su foto"
                        color: Theme.surface
                    }

                    TextLabel {
                        id: hint

                        anchors.top: title.bottom
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "body"
                        text: "Arrastre la foto y acérquela para encuadrarla"
                        color: Theme.accent
                    }

                    CropView {
                        anchors.top: hint.bottom
                        anchors.topMargin: Theme.s2
                        anchors.bottom: bar.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        cropper: screen
                    }

                    Row {
                        id: bar

                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.s4
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.s2

                        Button {
                            width: 360
                            tone: "outline"
                            text: "Cancelar"
                            onTapped: screen.Cancel()
                        }

                        Rectangle {
                            width: Theme.button
                            height: Theme.button
                            radius: Theme.radiusControl
                            color: Theme.primary

                            IconButton {
                                anchors.centerIn: parent
                                icon: "rotate_right"
                                name: "Girar"
                                color: Theme.surface
                                onTapped: screen.Rotate()
                            }
                        }

                        Button {
                            width: 420
                            tone: "copper"
                            icon: "check"
                            text: "Usar foto"
                            onTapped: screen.Confirm()
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}

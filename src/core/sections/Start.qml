import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Core

// The first scene, and the one that signing out returns to: the device's bars, and the pieces that every later
// scene reaches: the scene loader with its spinner, the loading indicator, the warning pop-up, analytics and push.
Item {
    id: start

    MarginsManager {
        id: margins

        anchors.fill: parent
        forceDevice: false
        forceDeviceID: 0

        Overlay {
            level: Overlay.AboveScenes + 10
            visible: margins.barsShown

            Rectangle {
                width: parent.width
                height: margins.topBarHeight
                color: "black"
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: margins.bottomBarHeight
                color: "black"
            }
        }
    }

    SnapshotManager {
        appName: "Velunda"
    }

    SceneLoader {
        id: loader

        anchors.fill: parent

        Overlay {
            level: loader.spinnerLevel
            visible: loader.isShown

            Rectangle {
                anchors.fill: parent
                color: Theme.deep
            }

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Spinner {
                anchors.centerIn: parent
                variant: "scene"
                rotation: -loader.spinAngle
            }
        }
    }

    GenericLoading {
        id: loading

        anchors.fill: parent

        Overlay {
            level: Overlay.AboveScenes + 1

            PanelView {
                panel: loading.panel
                color: Theme.scrim

                Spinner {
                    anchors.centerIn: parent
                    variant: "modal"
                    rotation: -loading.spin
                }
            }
        }
    }

    GenericPanelWarning {
        id: warning

        anchors.fill: parent
        textSize: Theme.size["rowTitle"]

        Overlay {
            level: Overlay.AboveScenes + 2

            PanelView {
                panel: warning.panel

                PopUp {
                    text: warning.richText ? warning.warningHtml : warning.warningText
                    textFormat: warning.richText ? Text.RichText : Text.PlainText
                    boxScale: warning.boxScale
                    icon: warning.isGoodNews ? "check" : "warning"
                    iconFill: warning.isGoodNews ? Theme.okFill : Theme.warnFill
                    iconInk: warning.isGoodNews ? Theme.ok : Theme.warn
                    onScrimTapped: warning.ForceClose()

                    Button {
                        text: "Aceptar"
                        width: parent.width
                        onTapped: warning.ForceClose()
                    }
                }
            }
        }
    }

    CameraScreen {
        id: cameraScreen
    }
    CropperScreen {
        id: cropperScreen
    }
    PhotoPicker {
        internalCamera: cameraScreen
        cropper: cropperScreen
    }
    ChatInputViewer {
    }
    AnalyticsSettings {
    }
    AnalyticsManager {
    }
    PushServiceManager {
    }
    PushNoticeLayer {
    }
}

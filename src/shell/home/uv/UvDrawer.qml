pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Shell

/// The UV drawer: a handle at the bottom of the home screen that pulls up today's UV index and the week's
/// forecast. Place it over the whole home screen; it stands at the bottom edge.
UvManager {
    id: uv

    /// The band colours, "Bajo" to "Extremo".
    readonly property var coloresUv: ["#3A8F5C", "#B07D00", "#E07B24", "#AB231B", "#6B3FA0"]

    anchors.fill: parent
    openHeight: Math.min(Math.max(body.implicitHeight, 720), height - uvDrag.height - Theme.header)
    panelDrag: uvDrag

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0.6 * uv.veil.alpha
        visible: opacity > 0

        TapArea {
            anchors.fill: parent
            enabled: uvDrag.isEnabled
            blocking: true
            onTapped: uv.Toggle()
        }
    }

    // The drawer's travel: as far as it rises when open.
    Item {
        id: travel

        anchors.bottom: parent.bottom
        width: parent.width
        height: uv.openHeight
    }

    // The handle rides on the drawer's top edge; a drag up past a third of the way opens the drawer, a drag down
    // past a third closes it.
    PanelDrag {
        id: uvDrag

        anchors.horizontalCenter: parent.horizontalCenter
        y: uv.height - height - position
        width: handle.implicitWidth
        height: handle.implicitHeight
        axis: PanelDrag.Y
        mainCanvas: travel
        currentDragPanel: uv.canvas
        overlayCanvas: uv.veil
        dropThreshold: 1 / 3

        DrawerHandle {
            id: handle

            anchors.fill: parent
            text: uv.handleText
            icon: "wb_sunny"
            open: uvDrag.isEnabled
            onTapped: uv.Toggle()

            DragHandler {
                target: null
                xAxis.enabled: false
                onTranslationChanged: uvDrag.DragAlong(translation)
                onActiveChanged: if (!active)
                    uvDrag.Release()
            }
        }
    }

    // The drawer's body, which follows the handle.
    Rectangle {
        y: uv.height - uv.canvas.minY
        width: parent.width
        height: uv.openHeight
        color: Theme.surface
        opacity: uv.canvas.alpha
        clip: true

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        // On a short screen the week runs past the drawer: it scrolls.
        Flickable {
            anchors.fill: parent
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: body

                width: parent.width
                opacity: uv.infoAlpha
                topPadding: Theme.s4
                bottomPadding: Theme.s4
                spacing: Theme.s1

                Row {
                    x: Theme.margin
                    spacing: Theme.s3

                    RoundRect {
                        width: 216
                        height: 216
                        radius: 108
                        color: uv.coloresUv[uv.uvBand]

                        TextLabel {
                            anchors.centerIn: parent
                            role: "brand"
                            text: uv.uvIndex_text
                            color: Theme.surface
                        }
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.s1

                        TextLabel {
                            role: "label"
                            color: Theme.muted
                            text: "Índice UV de hoy"
                        }

                        TextLabel {
                            role: "title"
                            text: uv.uvStatus_text
                            color: uv.coloresUv[uv.uvBand]
                        }

                        TextLabel {
                            role: "caption"
                            color: Theme.muted
                            text: "En tu ubicación actual"
                        }
                    }
                }

                Rectangle {
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    height: Theme.border
                    color: Theme.line
                }

                TextLabel {
                    x: Theme.margin
                    role: "label"
                    text: "Próximos días"
                }

                Repeater {
                    model: uv.days

                    delegate: Item {
                        id: day

                        required property var modelData

                        x: Theme.margin
                        width: body.width - 2 * Theme.margin
                        height: 150

                        Column {
                            anchors.left: parent.left
                            anchors.right: dot.left
                            anchors.rightMargin: Theme.s3
                            anchors.verticalCenter: parent.verticalCenter

                            TextLabel {
                                width: parent.width
                                role: "body"
                                text: day.modelData.dia
                                elide: Text.ElideRight
                            }

                            TextLabel {
                                width: parent.width
                                role: "caption"
                                text: day.modelData.uvStatus_text
                                color: uv.coloresUv[day.modelData.band]
                            }
                        }

                        RoundRect {
                            id: dot

                            anchors.right: temperature.left
                            anchors.rightMargin: Theme.s3
                            anchors.verticalCenter: parent.verticalCenter
                            width: 84
                            height: 84
                            radius: 42
                            color: uv.coloresUv[day.modelData.band]

                            TextLabel {
                                anchors.centerIn: parent
                                role: "label"
                                text: day.modelData.uvIndex_text
                                color: Theme.surface
                            }
                        }

                        TextLabel {
                            id: temperature

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 210
                            horizontalAlignment: Text.AlignRight
                            role: "body"
                            color: Theme.muted
                            text: day.modelData.temperatura_text
                        }

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: Theme.border
                            color: Theme.line
                        }
                    }
                }
            }
        }

        Column {
            anchors.centerIn: parent
            opacity: uv.loadingAlpha
            visible: opacity > 0
            spacing: Theme.s3

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "modal"

                RotationAnimation on rotation  {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: uv.loadingAlpha > 0 && uv.canvas.alpha > 0
                }
            }

            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                role: "body"
                color: Theme.muted
                text: "Buscando el índice UV de tu ubicación…"
            }
        }
    }
}
